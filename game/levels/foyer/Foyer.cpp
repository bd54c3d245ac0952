/*
 * Builds the foyer's script graph from tables when a Foyer is constructed: a Declaration binds
 * scene objects, declares variables and properties, adds nodes and method steps, and links them by
 * label. Numbers tie the tables together: an object label picks a scene name, a text number picks
 * a string, and a row's position in a node table becomes the number in the node's label. Inserting
 * a row in the middle therefore renumbers the nodes after it and shifts the links that name them.
 * While nodes are declared, the component kinds they need are noted, and the last step fills these
 * in for bindings without one.
 */
#include "game/levels/foyer/Foyer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"
#include "engine/vscript/SetStringNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/levels/foyer/FoyerDeclaration.h"
#include "game/nodes/ClearFlashHudNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/FlashHudNode.h"
#include "game/nodes/FocusOnFaceInstantNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;
using engine::Variant;
using engine::VariantList;
using foyer_labels::Named;
using foyer_labels::Numbered;
using foyer_labels::O;
using foyer_labels::T;

// The object carrying the fade animation source and the post effects: the game scene's, whose
// source the controller flashes.
constexpr const char* kFadeCamera = kCameraEffects;
constexpr const char* kControllerObject = LevelSkeleton::kControllerObject;

// Scene object names by label, from 2 to 230; labels that share a name hold one object.
constexpr const char* kObjectNames[] = {
    kFadeCamera,         "FOY_Prop003",       "FOY_Prop004",         "FOY_Prop005",
    "FOY_Prop006",       "FOY_Prop007",       "FOY_Solved008",       "FOY_Receiver009",
    "FOY_Cube010",       "FOY_Cube010",       "FOY_Prop012",         "FOY_Prop013",
    "FOY_Receiver009",   "FOY_Prop015",       "FOY_Prop016",         "FOY_Prop017",
    "FOY_Rotator018",    "FOY_Prop016",       "FOY_Slider020",       "FOY_Slider021",
    "FOY_Slider021",     "FOY_Slider020",     "FOY_Prop015",         "FOY_Button025",
    "FOY_Button026",     "FOY_Prop027",       "FOY_Receiver028",     "FOY_Receiver009",
    "FOY_Receiver028",   "FOY_Receiver028",   "FOY_Prop032",         "FOY_Prop033",
    "FOY_Cube010",       "FOY_Prop033",       "FOY_Prop036",         "FOY_Prop037",
    "FOY_Prop038",       "FOY_Prop039",       "FOY_Receiver009",     "FOY_Receiver009",
    "FOY_Receiver028",   "FOY_Receiver028",   kFoyerCrankCutscene,   kFinalItemKey,
    kFinalItemKey,       "FOY_Prop047",       "FOY_Prop048",         "FOY_Prop049",
    "FOY_Prop033",       "FOY_Prop016",       "FOY_Prop039",         "FOY_Cube010",
    "FOY_Prop033",       "FOY_Button025",     "FOY_Prop056",         "FOY_Prop056",
    "FOY_Button026",     "FOY_Prop056",       "FOY_Prop056",         "FOY_Face061",
    "FOY_Face062",       "FOY_Face061",       "FOY_Prop064",         "FOY_Prop065",
    "FOY_Face066",       kControllerObject,   kFinalItemKey,         "FOY_Prop069",
    "FOY_Prop070",       "FOY_Prop071",       "FOY_Prop015",         kFoyerInventoryHost,
    "FOY_Cube010",       "FOY_Cube010",       kFoyerMedallionSocket, kFoyerMedallionSocket,
    kHubMedallionSocket, kHubMedallionSocket, "FOY_Prop080",         "FOY_Prop080",
    "FOY_Prop082",       "FOY_Prop083",       "FOY_Prop083",         "FOY_Prop085",
    "FOY_Prop016",       "FOY_Prop016",       "FOY_Prop016",         "FOY_Face061",
    "FOY_Prop013",       "FOY_Prop091",       "FOY_Prop017",         "FOY_Prop093",
    "FOY_Face062",       "FOY_Prop036",       "FOY_Prop096",         "FOY_Prop037",
    "FOY_Prop098",       "FOY_Prop093",       "FOY_Prop091",         "FOY_Prop096",
    "FOY_Prop098",       "FOY_Prop070",       "FOY_Pickup104",       "FOY_Pickup104",
    "FOY_Prop106",       "FOY_Prop107",       "FOY_Prop032",         "FOY_Prop109",
    "FOY_Prop110",       "FOY_Pickup111",     "FOY_Prop016",         "FOY_Prop033",
    "FOY_Prop012",       "FOY_Prop016",       "FOY_Pickup111",       "FOY_Face062",
    "FOY_Prop016",       "FOY_Prop032",       "FOY_Prop032",         "FOY_Pickup121",
    "FOY_Pickup121",     "FOY_Prop123",       "FOY_Pickup111",       "FOY_Pickup111",
    "FOY_Cube010",       "FOY_Pickup121",     "FOY_Prop016",         "FOY_Prop129",
    "FOY_Prop130",       "FOY_Button131",     "FOY_Button132",       "FOY_Button131",
    "FOY_Button132",     "FOY_Prop135",       "FOY_Prop136",         "FOY_Rotator018",
    "FOY_Prop138",       "FOY_Prop138",       "FOY_Prop016",         "FOY_Slider021",
    "FOY_Prop016",       "FOY_Prop143",       "FOY_Rotator144",      "FOY_Prop016",
    "FOY_Rotator146",    "FOY_Rotator144",    "FOY_Rotator146",      "FOY_Prop056",
    "FOY_Prop056",       "FOY_Prop056",       "FOY_Prop056",         "FOY_Prop129",
    "FOY_Prop129",       "FOY_Button131",     "FOY_Button132",       "FOY_Prop056",
    "FOY_Prop056",       "FOY_Prop056",       "FOY_Prop056",         "FOY_Button161",
    "FOY_Button162",     "FOY_Prop163",       "FOY_Prop163",         "FOY_Prop056",
    "FOY_Prop056",       "FOY_Prop056",       "FOY_Prop056",         "FOY_Button169",
    "FOY_Button170",     "FOY_Prop171",       "FOY_Prop171",         "FOY_Prop056",
    "FOY_Prop056",       "FOY_Prop056",       "FOY_Prop056",         "FOY_Button177",
    "FOY_Button178",     "FOY_Prop179",       "FOY_Prop179",         "FOY_Prop181",
    "FOY_Prop143",       "FOY_Solved183",     "FOY_Face184",         "FOY_Prop185",
    "FOY_Prop032",       "FOY_Prop056",       "FOY_Prop056",         "FOY_Prop189",
    "FOY_Prop056",       "FOY_Prop189",       "FOY_Prop056",         "FOY_Button193",
    "FOY_Button194",     kFadeCamera,         "FOY_Face066",         "FOY_Prop197",
    kControllerObject,   kControllerObject,   "FOY_Prop181",         "FOY_Rotator018",
    "FOY_Prop064",       "FOY_Prop203",       "FOY_Prop204",         "FOY_Prop065",
    "FOY_Prop129",       "FOY_Button193",     "FOY_Prop189",         "FOY_Prop138",
    "FOY_Button025",     "FOY_Button161",     "FOY_Button169",       "FOY_Button178",
    "FOY_Prop203",       "FOY_Prop204",       "FOY_Prop048",         "FOY_Prop049",
    "FOY_Prop049",       "FOY_Prop048",       "FOY_Button131",       "FOY_Prop204",
    "FOY_Prop203",       "FOY_Prop223",       "FOY_Prop224",         "FOY_Prop225",
    "FOY_Prop226",       "FOY_Prop227",       "FOY_Prop228",         "FOY_Prop032",
    kControllerObject,
};
// Labels 2 to 230 need 230 - 2 + 1 = 229 names. A name added or dropped stops the build here, but
// two swapped names pass and would bind both labels to the wrong objects.
static_assert(sizeof(kObjectNames) / sizeof(kObjectNames[0]) ==
              Foyer::kLastObject - Foyer::kFirstObject + 1);

// Level-data texts 1 to 56; the foyer has no 11.
constexpr const char* kTexts[] = {
    nullptr,
    kMedallionFittedState,  // 1: the state both medallions give their items
    kHubMedallionItem,      // 2
    kFoyerMedallionItem,    // 3
    "FOY_CubeOpen",         // 4: clips from here on as noted
    "FOY_FirstItemPlaced",  // 5: checkpoints 5-8
    "FOY_Opened",
    "FOY_SecondItemPlaced",
    "FOY_CubeSolved",
    "FOY_DoorSwing",         // 9
    "FOY_GateTilt",          // 10
    nullptr,                 // 11
    "FOY_MSG_NEEDS_POLISH",  // 12: messages
    "FOY_HINT_FACE",         // 13: hint texts, titled by 14
    "FOY_HINT_TITLE",        // 14
    "FOY_PanelSlide",        // 15
    "FOY_ButtonPairA",       // 16
    "FOY_ButtonPairB",       // 17
    "FOY_FirstFlashSeen",    // 18
    "FOY_SecondFlashSeen",   // 19
    "FOY_HINT_MEDALLION",    // 20
    "FOY_RotatorA",          // 21
    "FOY_RotatorB",          // 22
    "FOY_RotatorC",          // 23
    "FOY_FadeToHub",         // 24: the fade animation name
    "FOY_DrawerOpen",        // 25
    "FOY_StagesDone",        // 26
    "FOY_MSG_MIRROR",        // 27
    "FOY_HINT_EXAMINE",      // 28
    "FOY_RevealDone",        // 29
    "FOY_ShelfLift",         // 30
    kFoyerScene,             // 31: the foyer's sub-level
    "FOY_StageOne",          // 32
    "FOY_StageTwo",          // 33
    "FOY_StageThree",        // 34
    "FOY_StageFour",         // 35
    "FOY_PairOneA",          // 36
    "FOY_PairOneB",          // 37
    "FOY_PairTwoA",          // 38
    "FOY_PairTwoB",          // 39
    "FOY_PairThreeA",        // 40
    "FOY_PairThreeB",        // 41
    "FOY_PairFourA",         // 42
    "FOY_PairFourB",         // 43
    "foyer open",            // 44: developer commands
    "foyer forward",         // 45
    "FOY_MSG_STAGES",        // 46
    "FOY_MSG_FINAL",         // 47
    "FOY_MessagesRead",      // 48
    "FOY_PairFiveA",         // 49
    "FOY_PairFiveB",         // 50
    "FOY_FinalRevealed",     // 51
    "FOY_FinalFaceSet",      // 52
    "foyer bloom",           // 53
    kFoyerScene,             // 54: the final item's hint, in this scene
    kFinalItemRelease,       // 55
    "LightFlicker",          // 56: the component switched on four objects
};
// Entry 0 is a null filler, so a text's number is its index: 56 texts take 57 entries. The gap at
// 11 has to stay, or each later text moves down by one.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == Foyer::kTextCount + 1);

// The kinds of the labels whose events the graph hears.
enum class Heard {
  // The label's object is bound, but none of its events are heard.
  kNone,
  kButton,
  kRotator,
  kCube,
  kPickup,
  kFace,
  kInventory,
  // Hears the solved event alone, through PuzzleItemSolvedEvent, whatever puzzle item raises it.
  kSolved,
  // Hears an inventory item being dropped on the object.
  kReceiver
};
// Searches the rows in order and takes the first match, so a label belongs in one row only. Label
// 9 gives kReceiver, label 8 gives kSolved, and label 3, listed nowhere, gives kNone. The table is
// built on the first call and kept.
Heard HeardOn(int o) {
  static const std::vector<std::pair<Heard, std::vector<int>>> kHeard = {
      {Heard::kButton,
       {55, 58, 155, 156, 161, 162, 169, 170, 177, 178, 193, 194, 207, 210, 211, 212, 213, 220}},
      {Heard::kRotator, {18, 144, 146}},
      {Heard::kCube, {11, 34}},
      {Heard::kPickup, {46, 105, 116, 122}},
      {Heard::kFace, {66, 89, 94, 184}},
      {Heard::kInventory, {73}},
      {Heard::kSolved, {8, 183}},
      {Heard::kReceiver, {9, 31, 40, 43}},
  };
  for (const auto& [heard, labels] : kHeard)
    for (int label : labels)
      if (label == o) return heard;
  return Heard::kNone;
}

// Component kinds of objects the graph only reads or calls (for skeleton scenes).
const char* KindOf(int o) {
  switch (o) {
    case 20:
    case 21:
    case 22:
    case 23:
      return "PuzzleItemSlider";
    case 2:
      return "FadeAnimationEventSource";
    // Label 195 names the same object as label 2, so that one camera object carries both the fade
    // source and the post effects.
    case 195:
      return "QMPostFXStack";
    case 185:
      return "Face";
    case 61:
    case 62:
    case 63:
    case 117:
      return "GogglesReactiveBase";
    case 44:
    case 69:
    case 71:
    case 197:
      return "Cutscene";
    case 50:
    case 52:
      return "VisibilityController";
    case 223:
    case 224:
    case 225:
    case 226:
      return "LightFlicker";
    default:
      return nullptr;
  }
}

// The kind of the object whose events a label hears.
const char* HeardKind(Heard heard) {
  // kButton and kSolved share a kind: a label that hears just the solved event still reports a
  // button as its component.
  switch (heard) {
    case Heard::kButton:
    case Heard::kSolved:
      return "PuzzleItemButton";
    case Heard::kRotator:
      return "PuzzleItemRotateBetweenPoints";
    case Heard::kCube:
      return "PuzzleItemSpinningCube";
    case Heard::kPickup:
      return "InventoryItemPickup";
    case Heard::kFace:
      return "Face";
    case Heard::kInventory:
      return "InventoryManager";
    case Heard::kReceiver:
      return "PuzzleItemReceiveInventory";
    case Heard::kNone:
      break;
  }
  return nullptr;
}

}  // namespace

// Ties a label to its scene object by name, subscribes to the events HeardOn() lists for it, then
// records the component kind. O8, for example, is bound to FOY_Solved008 with
// PuzzleItemSolvedEvent and the kind PuzzleItemButton. Some labels leave here without a kind, and
// Kinds() deals with those at the end.
void Foyer::Declaration::Bind(int o) {
  auto binding = g_.Bind(O(o), Foyer::ObjectName(o));
  switch (HeardOn(o)) {
    case Heard::kButton:
      binding.Events<PuzzleItemButton>();
      break;
    case Heard::kRotator:
      binding.Events<PuzzleItemRotateBetweenPoints>();
      break;
    case Heard::kCube:
      binding.Events<PuzzleItemSpinningCube>();
      break;
    case Heard::kPickup:
      binding.Events<InventoryItemPickup>();
      break;
    case Heard::kFace:
      binding.Events<Face>();
      break;
    case Heard::kInventory:
      binding.Events<InventoryManager>();
      break;
    case Heard::kSolved:
      binding.Events<PuzzleItemSolvedEvent>();
      break;
    case Heard::kReceiver:
      binding.Events<InventoryDroppedOnReceiverEvent>();
      break;
    case Heard::kNone:
      break;
  }
  // The kind behind the events goes first; KindOf() is asked only for labels that hear nothing.
  if (const char* kind = HeardKind(HeardOn(o))) {
    binding.Kind(kind);
  } else if (const char* kind = KindOf(o)) {
    binding.Kind(kind);
  }
}

// A label without a kind of its own takes the kind its nodes need (a face, a visibility
// controller), except that a puzzle item it needs is the one another label of its object
// already has: one object carries one puzzle item.
void Foyer::Declaration::Kinds() {
  // Works in two passes. The first collects, by object name, the kinds Bind() has set, and the
  // second fills the empty ones. Kinds given in the second pass are not added to by_name, so they
  // do not spread to other labels of the same object.
  engine::GraphTable& table = g_.EnsureTable();
  std::map<std::string, std::string> by_name;
  // Stops before label 230, the controller's shared binding, which Objects() makes apart from the
  // others. If two labels of one object have different kinds, emplace keeps that of the lower
  // label.
  for (int o = Foyer::kFirstObject; o < Foyer::kLastObject; ++o)
    if (const engine::GraphTable::Binding* b = table.FindBinding(O(o)); b && !b->kind.empty())
      by_name.emplace(Foyer::ObjectName(o), b->kind);
  for (int o = Foyer::kFirstObject; o < Foyer::kLastObject; ++o) {
    engine::GraphTable::Binding* b = table.FindBinding(O(o));
    // A kind that is already set stays, whatever the nodes need: O62 keeps GogglesReactiveBase
    // although Lock02 notes a Face for it.
    if (b == nullptr || !b->kind.empty()) continue;
    auto needed = needed_.find(o);
    auto shared = by_name.find(Foyer::ObjectName(o));
    // A need other than PuzzleItem wins over the object's known kind: O127 is wanted as a
    // VisibilityController and gets that, though O122 hears the same object as an
    // InventoryItemPickup. A plain PuzzleItem need gives way to the known kind: O137 takes
    // PuzzleItemRotateBetweenPoints from O18, as both are FOY_Rotator018. With neither a need nor
    // a known kind, the binding stays without one.
    if (needed != needed_.end() &&
        (shared == by_name.end() || std::string(needed->second) != "PuzzleItem")) {
      b->kind = needed->second;
    } else if (shared != by_name.end()) {
      b->kind = shared->second;
    }
  }
}

// Chains steps from each node's Out to the next step's socket, which is In unless the step names
// another. {"Vis06.Turn Off", "Cutscene03"} links Vis06.Out to Cutscene03.In. The first step gets
// no incoming link, so its own socket has to be linked by whoever starts the chain, and a chain
// that goes on from a socket other than Out needs a link of its own.
void Foyer::Declaration::Run(std::initializer_list<std::string> steps) {
  std::string previous;
  for (const std::string& step : steps) {
    std::string to = step;
    if (to.find('.') == std::string::npos) to += ".In";
    if (!previous.empty()) g_.Link(previous + ".Out", to);
    previous = to.substr(0, to.find('.'));
  }
}

// The hook-up's order: O2, the shared pass, the node inputs O3-O7, then O8 on with the face
// variable O229 after O185.
void Foyer::Declaration::Objects() {
  Bind(2);
  g_.SharedEventsHere();
  // Of the controller's events only the area-left one is heard.
  g_.BindShared(O(230), Foyer::ObjectName(230)).Events<CindralController>({"Sub Level Unloaded"});
  // Three bindings on the one script master object, Master01 to Master03; Wiring() gives each its
  // own debugCommand variable and string comparison.
  for (int k = 1; k <= 3; ++k)
    g_.BindShared(Numbered("Master", k), engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>();
  for (int o = 3; o <= 185; ++o) Bind(o);
  Bind(229);
  for (int o = 186; o <= 228; ++o) Bind(o);
}

void Foyer::Declaration::Variables() {
  // A stands for the foyer medallion and B for the hub medallion, and both must be in the same
  // state. The Place nodes pick their pair by this letter, so the two names must not change
  // places.
  g_.Var("correctItemNameA", std::string(T(3)));
  g_.Var("correctItemNameB", std::string(T(2)));
  g_.Var("correctItemStateA", std::string(T(1)));
  g_.Var("correctItemStateB", std::string(T(1)));
  for (int k = 1; k <= 4; ++k) g_.Var(Named("droppedItemName", k), std::string());
  for (int k = 1; k <= 3; ++k) g_.Var(Named("debugCommand", k), std::string());
  for (const char* flag :
       {"rotatorRaised1",    "rotatorRaised2",    "rotatorRaised3",    "pairSolved1a",
        "pairSolved1b",      "pairSolved2a",      "pairSolved2b",      "pairSolved3a",
        "pairSolved3b",      "pairSolved4a",      "pairSolved4b",      "pairSolved5a",
        "pairSolved5b",      "pairSolved6a",      "pairSolved6b",      "examineHintShowing",
        "pair1PuzzleSolved", "pair2PuzzleSolved", "pair6PuzzleSolved", "finalPuzzleSolved"}) {
    auto var = g_.Var(flag, false);
    // A rotator's raised flag is kept with its saved angle, or a restored raised rotator
    // lowers without its clip.
    if (std::string_view(flag).starts_with("rotatorRaised")) var.Expose(flag);
  }
  // These two flags are exposed under their own names, as the raised flags are; the other flags
  // above stay inside the graph.
  g_.Var(Foyer::kFaceTextPending, false).Expose(Foyer::kFaceTextPending);
  g_.Var(Foyer::kMessageFaceShown, false).Expose(Foyer::kMessageFaceShown);
}

// Declares AnimNN, where k is the number, target an object label and clip a text number. Each of
// these clips is saved. Wiring() picks up what follows a clip from the node's Finished socket.
void Foyer::Declaration::Anim(int k, int target, int clip, float speed, bool stop_other,
                              bool block) {
  std::string label = Numbered("Anim", k);
  g_.Node<PlaySavedAnimationNode>(label)
      .Set("Animation", T(clip))
      .Set("Speed Factor", speed)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", stop_other)
      .Set("Block Input While Playing", block)
      .Set("Should Save", true);
  Targets(label, {target});
}

// Declares StateNN, which puts all its targets into one state. Passing "PuzzleItem" notes the kind
// for Kinds(), so a target takes the more exact kind of its object where another label has one.
void Foyer::Declaration::State(int k, int state, std::initializer_list<int> targets) {
  std::string label = Numbered("State", k);
  g_.Node<SetPuzzleStateNode>(label).Set("State", state);
  Targets(label, targets, "PuzzleItem");
}

void Foyer::Declaration::Nodes() {
  // Saved animations: target, clip, speed (negative plays back from the end), whether other
  // clips stop, whether input is blocked while it plays.
  struct AnimRow {
    int target, clip;
    float speed;
    bool stop_other, block;
  };
  // A row's position is its number: the first is Anim01 and the last, the 44th, is Anim44. The
  // rows with clips 16, 17, 36 to 43, 49 and 50 all play on the one object FOY_Prop056, so they
  // leave other clips running; otherwise one button's clip would cut off another's. Their return
  // rows have speed -10, ten times as fast as the way out, and do not hold up input.
  const AnimRow kAnims[] = {
      {8, 4, 1, true, true},        {16, 9, 1, true, true},       {19, 10, 1, true, true},
      {19, 10, -1, true, true},     {51, 15, 1, true, true},      {56, 16, 1, false, false},
      {57, 16, -10, false, false},  {59, 17, 1, false, false},    {60, 17, -10, false, false},
      {81, 21, 1, true, false},     {84, 22, 1, true, false},     {85, 23, 1, true, false},
      {86, 25, 1, true, true},      {87, 15, 1, true, true},      {88, 15, -1, true, true},
      {112, 25, -1, true, true},    {115, 25, 1, true, true},     {118, 30, 1, true, true},
      {128, 32, 1, true, true},     {140, 33, 1, true, true},     {142, 34, -1, true, true},
      {142, 34, 1, true, true},     {145, 35, 1, true, true},     {145, 35, -1, true, true},
      {150, 36, 1, false, false},   {149, 37, -10, false, false}, {151, 36, -10, false, false},
      {152, 37, 1, false, false},   {157, 38, 1, false, false},   {158, 39, 1, false, false},
      {160, 39, -10, false, false}, {159, 38, -10, false, false}, {168, 40, 1, false, false},
      {165, 40, -10, false, false}, {167, 41, 1, false, false},   {166, 41, -10, false, false},
      {176, 42, 1, false, false},   {173, 42, -10, false, false}, {175, 43, 1, false, false},
      {174, 43, -10, false, false}, {190, 49, -10, false, false}, {187, 49, 1, false, false},
      {188, 50, -10, false, false}, {192, 50, 1, false, false},
  };
  int k = 0;
  for (const AnimRow& a : kAnims) Anim(++k, a.target, a.clip, a.speed, a.stop_other, a.block);

  // Number 3 is left out, so the labels go from CmpBool02 to CmpBool04.
  for (int c = 1; c <= 27; ++c)
    if (c != 3) g_.Node<engine::CompareBoolNode>(Numbered("CmpBool", c));

  // Delays 1 and 3 to 22, all blocking input.
  const std::pair<int, float> kDelays[] = {
      {1, 0.7f},  {3, 0.7f},  {4, 0.5f},  {5, 0.4f},  {6, 0.4f},  {7, 0.5f},  {8, 0.1f},
      {9, 0.4f},  {10, 0.4f}, {11, 1.0f}, {12, 1.0f}, {13, 0.5f}, {14, 0.5f}, {15, 0.4f},
      {16, 0.4f}, {17, 1.0f}, {18, 1.0f}, {19, 0.5f}, {20, 0.5f}, {21, 0.5f}, {22, 2.5f},
  };
  for (const auto& [n, seconds] : kDelays)
    g_.Node<WaitNode>(Numbered("Delay", n))
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);

  // State01 follows the end of Anim01, so FOY_Pickup104 changes state only after the cube's
  // opening clip has played.
  State(1, 2, {104});
  State(2, 2, {10});
  State(3, 0, {13, 17, 100, 99});
  State(4, 2, {45});
  State(5, 0, {25, 26});
  State(6, 2, {14, 28});
  State(7, 2, {129, 130, 132, 131});
  // States 8, 9, 13 and 14 each end one accepted medallion drop, setting the receiver and the
  // socket together. State09 and State13 take FOY_Receiver009, State08 and State14
  // FOY_Receiver028; 8 and 9 go with the foyer medallion's socket, 13 and 14 with the hub's.
  State(8, 0, {30, 77});
  State(9, 0, {29, 76});
  State(10, 2, {111});
  State(11, 0, {36, 37, 75, 101, 102});
  State(12, 2, {121});
  State(13, 0, {41, 78});
  State(14, 0, {42, 79});
  // Follows the FOY_StageOne clip and sets FOY_Rotator018 and FOY_Prop181. State18 does the same
  // for the next stage after FOY_StageTwo, with two rotators and FOY_Prop143.
  State(15, 2, {137, 181});
  State(16, 0, {133, 135, 134, 136});
  State(17, 0, {141, 200, 201});
  State(18, 2, {147, 148, 182});

  // One node per row, Vis01 to Vis14, which switches all the objects of its row together. Vis09
  // with Vis10, and Vis11 with Vis12, are opposites: Wiring() turns the second off when the first
  // goes on, and the other way round.
  const std::vector<std::vector<int>> kVisibility = {
      {12},         {27, 33}, {35, 38}, {39, 127}, {47, 68}, {52, 50}, {53, 54},
      {80, 83, 82}, {90, 92}, {91, 93}, {97, 95},  {96, 98}, {113},    {114},
  };
  k = 0;
  for (const std::vector<int>& targets : kVisibility) {
    std::string label = Numbered("Vis", ++k);
    g_.Node<ToggleVisibilityNode>(label);
    for (int o : targets) {
      g_.Link(O(o), label + ".Target");
      // The kind is noted here and used by Kinds(), which runs after all nodes are declared.
      Needs(o, "VisibilityController");
    }
  }

  for (int s = 1; s <= 12; ++s) g_.Node<engine::SetBoolNode>(Numbered("SetBool", s));

  // Each row is a text number and the dev-save flag, in label order from Save01. Save05 is thus
  // FOY_FirstFlashSeen, reached when Anim16 ends, and Save09 is FOY_MessagesRead, reached when
  // Focus05 ends.
  const std::pair<int, bool> kSaves[] = {{5, false},  {6, false},  {7, false}, {8, true},
                                         {18, false}, {19, true},  {26, true}, {29, true},
                                         {48, true},  {51, false}, {52, false}};
  k = 0;
  for (const auto& [text, dev] : kSaves)
    g_.Node<SaveProgressAndCheckpointNode>(Numbered("Save", ++k))
        .Set("Checkpoint Name", T(text))
        .Set("Plus Dev Save", dev);

  // Lock01 to Lock11. Labels differ where faces do not: Lock05 locks O203, and Unlock05 below
  // frees O214, yet both are FOY_Prop203; Lock06 and Unlock06 share FOY_Prop204 in the same way.
  // Lock03 covers those two faces and two more at once.
  const std::vector<std::vector<int>> kLocks = {
      {24},  {62, 65}, {48, 49, 221, 222}, {63, 64}, {203}, {204}, {216}, {217}, {219},
      {218}, {228}};
  k = 0;
  for (const std::vector<int>& targets : kLocks) {
    std::string label = Numbered("Lock", ++k);
    g_.Node<LockFaceNode>(label);
    for (int o : targets) {
      g_.Link(O(o), label + ".Target");
      Needs(o, "Face");
    }
  }
  // Unlock02 frees FOY_Face061 with FOY_Prop064, the two faces that Lock04 locks; Unlock04 frees
  // FOY_Face062 with FOY_Prop065, the two that Lock02 locks.
  const std::vector<std::vector<int>> kUnlocks = {{15},  {61, 202}, {103}, {117, 205},
                                                  {214}, {215},     {227}};
  k = 0;
  for (const std::vector<int>& targets : kUnlocks) {
    std::string label = Numbered("Unlock", ++k);
    g_.Node<UnlockFaceNode>(label);
    for (int o : targets) {
      g_.Link(O(o), label + ".Target");
      Needs(o, "Face");
    }
  }

  for (int f = 1; f <= 2; ++f) g_.Node<ScreenFlashNode>(Numbered("Flash", f)).Set("Duration", 0.6f);
  // Points out the foyer medallion alone: its item name is set and the other parts of the HUD are
  // left out.
  g_.Node<FlashHudNode>("FlashHud01")
      .Set("Item Name", std::string(T(3)))
      .Set("InvBack", false)
      .Set("Goggles", false)
      .Set("Lens", std::string())
      .Set("Hints", false)
      .Set("Exit Level Button", false);
  g_.Node<FireLightingBlowoutEffect>("Blowout01")
      .Set("Red", 0.0f)
      .Set("Green", 0.0f)
      .Set("Blue", 0.0f)
      .Set("Alpha", 1.0f)
      .Set("Fade In Time", 1.0f)
      .Set("Fade Out Time", 1.0f);
  // Holds the fade clip's name; the link to fadeAnimationName further down writes it into the
  // camera's FadeAnimationEventSource when the node runs.
  g_.Node<engine::SetStringNode>("SetString01")
      .Set("Value", std::string(T(24)))
      .Set("To Upper Case", false)
      .Set("To Lower Case", false)
      .Set("Trim Whitespace", false);

  // Message boxes 2 to 6: text, dismiss delay.
  const std::pair<int, float> kMessages[] = {
      {12, 1.5f}, {12, 1.5f}, {27, 2.0f}, {46, 2.0f}, {47, 2.0f}};
  // The loop counts up before it makes a label, so a start of 1 makes the first row Message02.
  // Rows one and two share a text but not what follows: when Message02 is dismissed the medallion
  // hint text is shown, while Message03 has no such link in Wiring().
  k = 1;
  for (const auto& [text, dismiss] : kMessages)
    g_.Node<ShowMessageNode>(Numbered("Message", ++k))
        .Set("Text", std::string(T(text)))
        .Set("Delay", 0.0f)
        .Set("Position", 0)
        .Set("Dismiss Delay", dismiss);

  // Hint availability: target, available, cross-scene scene and names.
  g_.Node<SetHintAvailableNode>("Hint01").Set("Available", false).Set("Reset Hint Timer", true);
  Targets("Hint01", {74}, "HintLink");
  g_.Node<SetHintAvailableNode>("Hint02")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(T(31)))
      .Set("Cross Scene: Target Name", VariantList{std::string()})
      .Set("Reset Hint Timer", true);
  Targets("Hint02", {123}, "HintLink");
  g_.Node<SetHintAvailableNode>("Hint03").Set("Available", true).Set("Reset Hint Timer", true);
  Targets("Hint03", {124}, "HintLink");
  g_.Node<SetHintAvailableNode>("Hint04").Set("Available", false).Set("Reset Hint Timer", true);
  Targets("Hint04", {125}, "HintLink");
  g_.Node<SetHintAvailableNode>("Hint05").Set("Available", true).Set("Reset Hint Timer", true);
  Targets("Hint05", {126}, "HintLink");
  // No object is linked to this node; it names its hint by scene and object name, the final item's
  // lock in the foyer scene.
  g_.Node<SetHintAvailableNode>("Hint06")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(T(54)))
      .Set("Cross Scene: Target Name", VariantList{std::string(T(55))})
      .Set("Reset Hint Timer", true);

  // Faces moved to: face, speed, transition point (0: none).
  const int kFocus[][3] = {{32, 1, 3}, {108, 1, 4}, {119, 1, 6}, {120, 1, 7}, {186, 10, 0}};
  k = 0;
  for (const auto& f : kFocus) {
    std::string label = Numbered("Focus", ++k);
    g_.Node<FocusOnFaceNode>(label)
        .Set("Speed Factor", f[1] == 1 ? 0.01f : 0.1f)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
    g_.Link(O(f[0]), label + ".Face");
    Needs(f[0], "Face");
    // Label 0 means no transition point, so the socket is left unlinked, as for Focus05.
    if (f[2] != 0) g_.Link(O(f[2]), label + ".Transition Transform");
  }

  // Show Text 1 and 4 hide the hint text; 2, 3 and 5 show one.
  const int kShown[] = {0, 13, 20, 0, 28};
  k = 0;
  for (int text : kShown) {
    auto node = g_.Node<ShowTextNode>(Numbered("Text", ++k));
    node.Set("Randomise", false).Set("Override default duration", true).Set("Duration", 0.0f);
    // Text number 0 leaves Text and Title unset, and that is what makes the node hide the hint
    // text instead of showing one.
    if (text != 0)
      node.Set("Text", VariantList{std::string(T(text))})
          .Set("Title", VariantList{std::string(T(14))});
  }

  // Drops: each receiver label tests its own dropped item against the items the medallions set.
  const int kPlaceVisible[] = {109, 110, 107, 106};
  k = 0;
  for (int visible : kPlaceVisible) {
    ++k;
    std::string label = Numbered("Place", k);
    g_.Node<PlaceInventoryItemNode>(label).Set("RemoveFromInventory", true);
    g_.Link(Named("droppedItemName", k), label + ".Object");
    // Place01 and Place02 test for A, the foyer medallion, and Place03 and Place04 for B, the hub
    // medallion. The right item in the wrong state leaves by IncorrectState, which shows the
    // message that it needs polish.
    const char* pair = k <= 2 ? "A" : "B";
    g_.Link(std::string("correctItemName") + pair, label + ".CorrectObject");
    g_.Link(std::string("correctItemState") + pair, label + ".CorrectState");
    g_.Link(O(visible), label + ".ObjectToMakeVisible");
    Needs(visible, "VisibilityController");
  }

  // Slider gravity on (1) and off (0).
  const float kGravity[] = {1.0f, 1.0f, 0.0f, 0.0f};
  k = 0;
  for (float value : kGravity) {
    ++k;
    g_.Node<engine::SetFloatNode>(Numbered("SetFloat", k)).Set("Value", value);
    g_.Link(Numbered("SetFloat", k) + ".Target", Named("sliderGravity", k));
  }
  g_.Link("SetString01.Target", "fadeAnimationName");

  // The eyepiece switched off: 1, 3 and 4 (only 4 with its sound).
  for (int n : {1, 3, 4})
    g_.Node<ToggleGogglesNode>(Numbered("Goggles", n))
        .Set("Enabled", false)
        .Set("Play Audio", n == 4);

  // Each row is a cutscene and the face it ends on, from Cutscene01 to Cutscene04.
  const int kCutscenes[][2] = {{44, 5}, {69, 70}, {71, 72}, {197, 196}};
  k = 0;
  for (const auto& c : kCutscenes) {
    std::string label = Numbered("Cutscene", ++k);
    g_.Node<TriggerCutsceneNode>(label);
    g_.Link(O(c[0]), label + ".Cutscene");
    g_.Link(O(c[1]), label + ".EndFace");
    Needs(c[1], "Face");
  }

  // Text 44 goes to CmpString01, 45 to CmpString02 and 53 to CmpString03; each compares its own
  // debugCommand variable with its text.
  const int kCommands[] = {44, 45, 53};
  k = 0;
  for (int text : kCommands) {
    ++k;
    std::string label = Numbered("CmpString", k);
    g_.Node<engine::CompareStringNode>(label).Set("B", std::string(T(text)));
    g_.Link(Named("debugCommand", k), label + ".A");
  }

  // FocusInstant01 and FocusInstant02 jump to FOY_Prop203 and FOY_Prop204, the faces that Unlock05
  // and Unlock06 free.
  for (int f = 1; f <= 2; ++f) {
    const int face = f == 1 ? 214 : 215;
    g_.Node<FocusOnFaceInstantNode>(Numbered("FocusInstant", f));
    g_.Link(O(face), Numbered("FocusInstant", f) + ".Face");
    Needs(face, "Face");
  }
  g_.Node<ClearFlashHudNode>("ClearHud01");
  g_.Node<SetHintSetNode>("HintSet01").Set("Set", 1).Set("Reset Hint Timer", true);
  Targets("HintSet01", {126}, "HintLink");
  g_.Node<engine::ToggleComponentNode>("ToggleComp01")
      .Set("Component Name", VariantList{std::string(T(56))});
  Targets("ToggleComp01", {223, 224, 225, 226});
}

// Steps that call a component of a looked-up object; a missing component skips the call.
void Foyer::Declaration::Methods() {
  // s.Text(0) reads the level name set at the end of this statement, the foyer's scene name.
  g_.Method<CindralController>(
        "UnlockSubLevel01", O(67),
        [](CindralController& c, const SocketValues& s) { c.UnlockSubLevel(s.Text(0)); })
      .Set("Level Name", std::string(T(31)));
  // SetHudVisible is static, so the controller found through the label is not used in the call; it
  // only decides whether the step runs.
  g_.Method<CindralController>(
      "SetHudVisible01", O(199),
      [](CindralController&, const SocketValues&) { CindralController::SetHudVisible(true); });
  g_.Method<CindralController>(
      "SetHudVisible02", O(198),
      [](CindralController&, const SocketValues&) { CindralController::SetHudVisible(false); });
  g_.Method<QMPostFXStack>("SetFeatures01", O(195), [](QMPostFXStack& stack, const SocketValues&) {
    stack.SetFeatures(true, false, false, false, false);  // bloom alone
  });
  // The face's parent becomes the face of the object read as O229 (none when it has none).
  g_.Method<Face>("SetParentFace01", O(185), [](Face& face, const SocketValues& s) {
      engine::GameObject* holder = s.Object(0);
      face.SetParentFace(holder != nullptr ? holder->GetComponent<Face>() : nullptr);
    }).Set("Parent Face", Variant());
  // O229 is FOY_Prop032, the face that the Focus nodes move to. The empty value set above is what
  // the step would use without this link.
  g_.Link(O(229), "SetParentFace01.Parent Face");
  // The numbers cross over: ReactiveOnEnable01 and ReactiveOnDisable02 act on FOY_Face061,
  // ReactiveOnEnable02 and ReactiveOnDisable01 on FOY_Face062.
  g_.Method<GogglesReactiveBase>("ReactiveOnEnable01", O(61),
                                 [](GogglesReactiveBase& r, const SocketValues&) { r.Listen(); });
  g_.Method<GogglesReactiveBase>("ReactiveOnEnable02", O(117),
                                 [](GogglesReactiveBase& r, const SocketValues&) { r.Listen(); });
  g_.Method<GogglesReactiveBase>(
      "ReactiveOnDisable01", O(62),
      [](GogglesReactiveBase& r, const SocketValues&) { r.StopListening(); });
  g_.Method<GogglesReactiveBase>(
      "ReactiveOnDisable02", O(63),
      [](GogglesReactiveBase& r, const SocketValues&) { r.StopListening(); });

  // Puzzle items read into the pair flags.
  const std::pair<int, const char*> kReads[] = {
      {138, "pairSolved1b"},      {139, "pairSolved1a"},      {154, "pairSolved2a"},
      {153, "pairSolved2b"},      {163, "pairSolved3b"},      {164, "pairSolved3a"},
      {172, "pairSolved4a"},      {171, "pairSolved4b"},      {179, "pairSolved5a"},
      {180, "pairSolved5b"},      {189, "pairSolved6b"},      {191, "pairSolved6a"},
      {206, "pair2PuzzleSolved"}, {208, "pair6PuzzleSolved"}, {209, "pair1PuzzleSolved"},
      {143, "finalPuzzleSolved"},
  };
  int k = 0;
  for (const auto& [o, flag] : kReads) {
    std::string label = Numbered("IsSolved", ++k);
    g_.Method<PuzzleItem>(label, O(o),
                          [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
    Needs(o, "PuzzleItem");
    g_.Link(label + ".Result", flag);
  }
}

void Foyer::Declaration::Properties() {
  // The order is that of the SetFloat nodes, not of the labels: sliderGravity1 is O21 and
  // sliderGravity2 is O20. Sorting this list would switch gravity on the wrong slider.
  const int kSliders[] = {21, 20, 22, 23};
  int k = 0;
  for (int o : kSliders)
    g_.Property<PuzzleItemSlider, float>(Named("sliderGravity", ++k), O(o),
                                         &PuzzleItemSlider::GravityScale,
                                         &PuzzleItemSlider::SetGravityScale);
  g_.Property<FadeAnimationEventSource, const std::string&>("fadeAnimationName", O(2),
                                                            &FadeAnimationEventSource::ClipName,
                                                            &FadeAnimationEventSource::SetClipName);
}

// Where the shared events, the node events and the delay ends lead: each is the head of a
// reaction that continues from the node it reaches.
void Foyer::Declaration::Wiring() {
  // Leaving any area hides the hint text.
  g_.Link(O(230) + ".Sub Level Unloaded", "Text01.In");
  // One developer command runs commands 1, 2 and 3 in turn, each with its own copy of the text.
  for (int k = 1; k <= 3; ++k) {
    std::string master = Numbered("Master", k);
    g_.Link(master + ".Button Name", Named("debugCommand", k));
    g_.Link(master + ".On Button Pressed", Numbered("CmpString", k) + ".In");
  }
  // The second command joins the normal course of the level: the end of Anim05 also turns Vis06
  // off, and from there both ways run through Cutscene03 to State07.
  g_.Link("CmpString02.Same", "Vis06.Turn Off");
  g_.Link("Vis06.Out", "Cutscene03.In");
  g_.Link("CmpString03.Same", "SetFeatures01.In");
  g_.Link("SetFeatures01.Out", "Cutscene04.In");

  // The links from Vis09 to Vis10 and from Vis11 to Vis12 go one way, so switching the second of a
  // pair does not come back to the first. The eyepiece goes off at Flash Opaque, while the flash
  // covers the screen. Messages follow one another: dismissing Message05 starts Delay21, half a
  // second later Message06 appears, and its dismissal sets the parent face.
  const std::pair<const char*, const char*> kNodeEvents[] = {
      {"Anim01.Finished", "State01.In"},          {"Anim02.Finished", "Lock05.In"},
      {"Anim03.Finished", "SetFloat02.In"},       {"Anim04.Finished", "SetFloat01.In"},
      {"Anim05.Finished", "Vis06.Turn Off"},      {"Anim13.Finished", "Vis02.Turn Off"},
      {"Anim14.Finished", "Delay07.In"},          {"Anim15.Finished", "Save06.In"},
      {"Anim16.Finished", "Save05.In"},           {"Anim17.Finished", "Vis14.Turn Off"},
      {"Anim18.Finished", "Lock06.In"},           {"Anim19.Finished", "State15.In"},
      {"Anim20.Finished", "State18.In"},          {"Place01.Correct", "State09.In"},
      {"Place01.IncorrectState", "Message02.In"}, {"Place02.Correct", "State08.In"},
      {"Place02.IncorrectState", "Message02.In"}, {"Place03.Correct", "State13.In"},
      {"Place03.IncorrectState", "Message03.In"}, {"Place04.Correct", "State14.In"},
      {"Place04.IncorrectState", "Message03.In"}, {"Vis09.Turned On", "Vis10.Turn Off"},
      {"Vis09.Turned Off", "Vis10.Turn On"},      {"Vis11.Turned On", "Vis12.Turn Off"},
      {"Vis11.Turned Off", "Vis12.Turn On"},      {"Flash01.Flash Opaque", "Goggles01.In"},
      {"Flash02.Flash Opaque", "Goggles03.In"},   {"Focus05.Finished", "Save09.In"},
      {"Message02.On Dismissed", "Text03.In"},    {"Message04.On Dismissed", "Text05.In"},
      {"Message05.On Dismissed", "Delay21.In"},   {"Message06.On Dismissed", "SetParentFace01.In"},
      {"Cutscene02.Finished", "State05.In"},      {"Cutscene03.Finished", "State07.In"},
  };
  for (const auto& [from, to] : kNodeEvents) g_.Link(from, to);

  // Delay ends; where two follow, the first runs to its own wait before the second starts.
  const std::pair<int, std::vector<const char*>> kDelayEnds[] = {
      {1, {"Flash01.In"}},
      {3, {"Flash02.In"}},
      {4, {"Vis05.Turn On"}},
      {5, {"Anim13.In"}},
      {6, {"Anim14.In"}},
      {7, {"Vis03.Turn Off"}},
      {8, {"Anim01.In"}},
      {9, {"Anim02.In", "Delay12.In"}},
      {10, {"Anim02.In", "Delay11.In"}},
      {11, {"Focus02.In"}},
      {12, {"Focus01.In"}},
      {13, {"Anim16.In"}},
      {14, {"Message04.In"}},
      {15, {"Delay17.In", "Anim18.In"}},
      {16, {"Anim18.In", "Delay18.In"}},
      {17, {"Focus03.In"}},
      {18, {"Focus04.In"}},
      {19, {"Anim19.In"}},
      {20, {"Anim20.In"}},
      {21, {"Message06.In"}},
  };
  // The order inside a row is the order in which the links are made. Delay09, for example, ends
  // after 0.4 seconds, starts Anim02 and then Delay12, and Focus01 follows one second later, 1.4
  // seconds after the start. Swapping two entries would change which one runs first.
  for (const auto& [delay, continuations] : kDelayEnds)
    for (const char* to : continuations) g_.Link(Numbered("Delay", delay) + ".After Delay", to);
}

// Null outside 2 to 230. Label 2 is entry 0 and label 230 is entry 228. The callers above stay
// inside the range, which matters in Kinds(), where the result becomes a string key.
const char* Foyer::ObjectName(int label) {
  if (label < kFirstObject || label > kLastObject) return nullptr;
  return kObjectNames[label - kFirstObject];
}

// Null outside 1 to 56, and also for 11, which is in range but has no text.
const char* Foyer::Text(int number) {
  if (number < 1 || number > kTextCount) return nullptr;
  return kTexts[number];
}

// Only formats the number; unlike ObjectName() it does not check that the label exists.
std::string Foyer::ObjectLabel(int label) {
  return engine::NumberedLabel("O", label);
}

// The order declares names ahead of the links that use them: Nodes() links to droppedItemName from
// Variables() and to sliderGravity from Properties(), Methods() links its results to flags, and
// Wiring() leads to sockets of nodes and method steps. Kinds() comes last because it needs the
// bindings from Objects() and the needs noted by the sections in between.
Foyer::Foyer() {
  Declaration d(*this);
  d.Objects();
  d.Variables();
  d.Properties();
  d.Nodes();
  d.Methods();
  d.Wiring();
  d.Reactions();
  d.FirstItem();
  d.RotatorsAndPairs();
  d.Stages();
  d.Flashes();
  d.SecondItem();
  d.ClipEnds();
  d.Reveals();
  d.Kinds();
}

// Each component makes a graph of its own and passes ownership to the base class.
FoyerComponent::FoyerComponent() : engine::GraphComponent(std::make_unique<Foyer>()) {}

// Pausing the application changes nothing in the graph, whichever way the flag goes, and neither
// does quitting.
void FoyerComponent::OnApplicationPause(bool) {}
void FoyerComponent::OnApplicationQuit() {}

}  // namespace cindral::levels
