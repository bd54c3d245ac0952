/*
 * Declares the art room's puzzle flow as a graph: scene objects send events, nodes and method
 * steps act on them, and links carry control and values between them. The constructor runs one
 * declaration pass after another, and the last joins what the others set up into sequences. Most
 * labels are strings built from a row's position in a table, so tables and wiring must change
 * together. Values travel through graph variables, such as an item's name from a drop to the check
 * on it. The component wraps the graph and gives outside code access to its switch flag.
 */
#include "game/levels/artroom/ArtRoom.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/artroom/ArtRoomObjects.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/GetIntFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;
using engine::VariantList;
using namespace artroom;

// Labels start at 1 and the current face has the last one. ObjectName() takes its upper bound from
// the count and Objects() stops its loop at this label, so a new object has to go before it.
static_assert(kCurrentFace == ArtRoom::kObjectCount);

// Level data besides the names.
constexpr const char* kCommands[] = {"art dials a", "art dials bc"};
constexpr const char* kFirstReceiverItem = "ART_Chisel";
constexpr const char* kSecondReceiverItem = "ART_Handle";
constexpr const char* kExitEvent = kArtRoomExitEvent;
// The hints the third reward and the side reward make available by scene and name. Both lead on
// in the room: the varnish to the sketchbook, whose solve offers the charcoal's hint, and the
// charcoal to the easel's lock, which its dismissal wakes.
constexpr const char* kRewardHintScene = kArtRoomScene;
constexpr const char* kThirdRewardHint = "ART_Sketchbook";
constexpr const char* kSideRewardHintTarget = kArtRoomFinalPuzzle;

// The five restores: dial, blackboard object and variable, default segment.
struct Restore {
  int dial;
  const char* object;
  const char* variable;
  int fallback;
};
// Row order is shared with kLoaded and with the first five dials of kTurned, since Wiring() joins
// them by number. A row moved alone would turn one dial to another's segment.
constexpr Restore kRestores[] = {
    {kRestoreA1, kVaneBoard, kArtRoomLinkObject, 4}, {kRestoreC2, kDialBoard, kDialC2Segment, 2},
    {kRestoreC3, kDialBoard, kDialC3Segment, 7},     {kRestoreC4, kDialBoard, kDialC4Segment, 5},
    {kRestoreC1, kDialBoard, kDialC1Segment, 6},
};
constexpr int kLoaded[] = {kLoaded1, kLoaded2, kLoaded3, kLoaded4, kLoaded5};

// Saved animations in the frame's order: target, clip, speed, wrap mode, whether other clips
// stop, whether input is blocked, whether the end is saved.
struct AnimRow {
  int target;
  const char* clip;
  // The sign gives the direction and the size the pace: at 1000 a one-second clip is over in a
  // millisecond, which serves as a jump to its end, and -1000 as a jump back to its start.
  float speed;
  int wrap;
  // The idle and spin rows pass false for stop_other, so Anim09 can start on the switch mechanism
  // right after Anim08 without asking for the first clip to stop.
  bool stop_other, block, save;
};
constexpr const char* kOpening = "ART_SwitchOpen";
// The row's position makes the label, so the fourth row is Anim04. A row put in the middle
// renumbers those after it, and the labels in Wiring() have to follow. The other node tables work
// the same way.
constexpr AnimRow kAnims[] = {
    {kFirstMechanism, "ART_GearsTurn", 1, 0, true, true, true},
    {kSwitchMechanism, kOpening, 1, 0, true, true, true},
    {kSwitchMechanism, kOpening, 1000, 0, true, false, true},
    {kSwitchMechanism, kOpening, -1000, 0, true, false, true},
    {kThirdMechanismAnim, "ART_DrawerOpen", 1, 0, true, true, true},
    {kFirstRewardAnim, "ART_ChiselRise", 1, 0, true, false, true},
    {kRevealedPropAnim, "ART_BustTurn", 1, 0, true, false, false},
    {kSwitchMechanism, "ART_SwitchIdle1", 1, 2, false, false, true},
    {kSwitchMechanism, "ART_SwitchIdle2", 1, 2, false, false, true},
    {kSecondMechanismAnim, "ART_PulleyLift", 1, 0, true, true, true},
    {kLoop1Anim, "ART_Mobile1Spin", 1, 2, false, false, true},
    {kLoop2, "ART_Mobile2Spin", 1, 2, false, false, true},
    {kAnimA2, "ART_DialA2Turn", -1, 0, true, true, true},
};

constexpr float kDelays[] = {0.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f};

constexpr const char* kCheckpoints[] = {
    "ART_ChiselRevealed", "ART_ChiselTaken",  "ART_ChiselPlaced", "ART_WheelSolved",
    "ART_CanvasSolved",   "ART_VarnishTaken", "ART_JarOpened",    "ART_CharcoalTaken",
};

std::string O(int o) { return ArtRoom::ObjectLabel(o); }
// For families that stay below ten, as in Hint9; TwoDigits serves the longer ones, as in Anim04.
// Wiring() spells many of these labels out, so a family that changes helper changes names there
// too.
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string TwoDigits(const char* prefix, int n) { return engine::NumberedLabel(prefix, n, 2); }
// The order follows the ten consecutive labels from kAccA1 on, so index 3, solutionB2, belongs to
// the object kAccA1 + 3.
const char* kSolutions[] = {"solutionA1", "solutionA2", "solutionB1", "solutionB2", "solutionB3",
                            "solutionB4", "solutionC1", "solutionC2", "solutionC3", "solutionC4"};

}  // namespace

// Holds the declaration passes apart from the graph they fill. An instance lives only while the
// constructor runs, and as a nested class it has ArtRoom's own access rights.
class ArtRoom::Declaration {
 public:
  explicit Declaration(ArtRoom& g) : g_(g) {}

  void Variables();
  void Objects();
  void Properties();
  void Nodes();
  void Methods();
  void Wiring();

 private:
  void Bind(int o);
  // One link per object, so a node with several objects gets several links into the same Target
  // socket.
  void Targets(const std::string& node, std::initializer_list<int> objects) {
    for (int o : objects) g_.Link(O(o), node + ".Target");
  }
  void Chain(std::initializer_list<std::string> steps);

  ArtRoom& g_;
};

// Slots that carry event arguments to the nodes that test them, and dial segments from the
// blackboard to the dials. The switch flag alone is exposed; it starts false, so by default an
// unsolved switch closes.
void ArtRoom::Declaration::Variables() {
  g_.Var(kKeepSwitchOpen, false).Expose(kKeepSwitchOpen);
  for (int k = 1; k <= 5; ++k) g_.Var(Numbered("loadedLevel", k), std::string());
  for (int k = 1; k <= 2; ++k) g_.Var(Numbered("droppedItem", k), std::string());
  for (int k = 1; k <= 2; ++k) g_.Var(Numbered("command", k), std::string());
  for (int k = 1; k <= 5; ++k) g_.Var(Numbered("dialSegment", k), 0);
}

// Binds one label to its scene object and adds the events or the kind that go with it. An object
// without a name is logged and left unbound, and the pass goes on with the others.
void ArtRoom::Declaration::Bind(int o) {
  const char* name = NameOf(o);
  if (name == nullptr) {
    engine::Log::Error("ArtRoom: object " + O(o) + " has no name");
    return;
  }
  auto binding = g_.Bind(O(o), name);
  switch (o) {
    case kLoaded1:
    case kLoaded2:
    case kLoaded3:
    case kLoaded4:
    case kLoaded5:
      binding.Events<CindralController>({"Sub Level Loaded"});
      break;
    case kPlacedPart:
    case kSecondStage:
    case kRevealedPuzzle:
    case kThirdStage:
    case kSidePuzzle:
      binding.Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
      break;
    case kFirstReceiver:
    case kSecondReceiver:
      binding.Events<InventoryDroppedOnReceiverEvent>().Kind("PuzzleItemReceiveInventory");
      break;
    case kSwitch:
    case kBlockingPart:
      binding.Events<PuzzleItem>().Kind("PuzzleItemButton");
      break;
    case kSealedItem:
    case kSideReward:
    case kFirstReward:
    case kThirdReward:
      binding.Events<InventoryItemPickup>();
      break;
    default:
      if (const char* kind = KindOf(o)) binding.Kind(kind);
      break;
  }
}

// The controller, the ten dials, the shared pass, then the rest with the current face last.
void ArtRoom::Declaration::Objects() {
  for (int o = kFaceQuery; o <= kAccC4; ++o) Bind(o);
  g_.SharedEventsHere();
  for (int o = kCommand1; o <= kCommand2; ++o)
    g_.BindShared(O(o), engine::kScriptMasterObject).Events<DebugCommandEventNode>();
  for (int o = kLoaded1; o < kCurrentFace; ++o) Bind(o);
  // Has no scene name: CurrentFace1 supplies the face at run time, and the two Objects comparisons
  // read it from here.
  g_.BindUnnamed(O(kCurrentFace));
}

// Each dial's solution segment, read by the developer shortcuts.
void ArtRoom::Declaration::Properties() {
  for (int k = 0; k < 10; ++k)
    g_.Property<PuzzleItemRotateSegments, int>(kSolutions[k], O(kAccA1 + k),
                                               &PuzzleItemRotateSegments::SolutionSegment,
                                               &PuzzleItemRotateSegments::SetSolutionSegment);
}

// Creates the nodes table by table, with their settings and the links that carry values. Control
// links are left to Wiring(), so a node made here does nothing until something there leads into
// it.
void ArtRoom::Declaration::Nodes() {
  int k = 0;
  for (const AnimRow& a : kAnims) {
    std::string label = TwoDigits("Anim", ++k);
    g_.Node<PlaySavedAnimationNode>(label)
        .Set("Animation", std::string(a.clip))
        .Set("Speed Factor", a.speed)
        .Set("Wrap Mode", a.wrap)
        .Set("Stop Other Animation", a.stop_other)
        .Set("Block Input While Playing", a.block)
        .Set("Should Save", a.save);
    Targets(label, {a.target});
  }

  // Puzzle states: state, targets.
  const std::pair<int, std::vector<int>> kStates[] = {
      {2, {kRevealedActive}},
      {0, {kRevealedOff}},
      {0, {kStateB1, kStateB2, kStateB3, kStateB4, kDialBankPart, kStateA2, kLinkedPuzzle}},
      {2, {kFirstRewardShown}},
      {2, {kPlacedPartActive}},
      {0, {kFirstReceiverOff}},
      {2, {kSecondStageActive}},
      {0, {kCompanion, kBlockingOff}},
      {2, {kThirdRewardActive}},
      // The jar, opened (collected), is left locked, not active: collected once, it is never
      // collected again, and its next touch is the way out.
      {1, {kSealedActive}},
      {0, {kSecondReceiverOff}},
      {2, {}},  // the linked puzzle of the doll's house, by name
      // The side reward taken wakes the easel's lock, which starts asleep; the jar sleeps on
      // until the final item behind the lock is collected (that item's graph wakes it).
      {2, {kFinalPuzzleActive}},
  };
  k = 0;
  for (const auto& [state, targets] : kStates) {
    std::string label = TwoDigits("State", ++k);
    auto node = g_.Node<SetPuzzleStateNode>(label).Set("State", state);
    // State12 is the one row that acts in another scene, so it has no local targets and gets a
    // scene and a name instead. The test goes by position: a row added above it moves this number
    // too.
    if (k == 12) {
      node.Set("Cross Scene: Scene Name", std::string(kHubScene))
          .Set("Cross Scene: Target Name", VariantList{std::string(kArtRoomLinkedPuzzle)});
    } else {
      node.Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{});
    }
    for (int o : targets) g_.Link(O(o), label + ".Target");
  }

  // Whether a row shows or hides is decided by the socket Wiring() enters: Vis01 and Vis02 hold
  // the same objects, the first entered at Turn On and the second at Turn Off.
  const std::vector<std::vector<int>> kVisibility = {
      {kReveal1, kRevealedShown, kReveal2},
      {kReveal1, kRevealedShown, kReveal2},
      {kPreFlash1, kPreFlash2, kReveal1Hidden, kRevealedHidden},
      {kPostFlash},
      {kFirstRewardShown},
      {kRevealedPropShown},
      {kBlockingHidden},
      {kThirdMechanismShown},
      {kLoop1Hidden, kSecondMechanismHidden},
      {kPostFlash2},
      {kExitProp},
  };
  k = 0;
  for (const std::vector<int>& targets : kVisibility) {
    std::string label = TwoDigits("Vis", ++k);
    g_.Node<ToggleVisibilityNode>(label);
    for (int o : targets) g_.Link(O(o), label + ".Target");
  }

  k = 0;
  // The pauses block input, so that taps do not disturb a sequence while it waits.
  for (float seconds : kDelays)
    g_.Node<WaitNode>(TwoDigits("Delay", ++k))
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);

  // Hints: local targets, available; 7 and 9 name theirs by scene and name.
  const std::pair<std::vector<int>, bool> kHints[] = {
      {{kRevealedHint}, true},
      {{kPanelFaceHint}, true},
      {{kRevealedHintOff, kPanelFaceHintOff}, false},
      {{kFirstReceiverHint}, true},
      {{kThirdStageHint}, true},
      {{kStageFaceHint}, true},
      {{}, true},
      {{kSideRewardHint}, true},
      {{}, true},
  };
  k = 0;
  for (const auto& [targets, available] : kHints) {
    std::string label = Numbered("Hint", ++k);
    auto node = g_.Node<SetHintAvailableNode>(label)
                    .Set("Available", available)
                    .Set("Reset Hint Timer", true);
    // Hint7 leads to the sketchbook and Hint9 to the easel's lock, both named by scene and object;
    // the other rows get null here and use their linked targets. Again the numbers are positions.
    const char* cross = k == 7 ? kThirdRewardHint : k == 9 ? kSideRewardHintTarget : nullptr;
    if (cross != nullptr) {
      node.Set("Cross Scene: Scene Name", std::string(kRewardHintScene))
          .Set("Cross Scene: Target Name", VariantList{std::string(cross)});
    } else {
      node.Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", VariantList{});
    }
    for (int o : targets) g_.Link(O(o), label + ".Target");
  }

  k = 0;
  for (const char* checkpoint : kCheckpoints)
    g_.Node<SaveProgressAndCheckpointNode>(Numbered("Save", ++k))
        .Set("Checkpoint Name", std::string(checkpoint));

  // Rows 3, 4 and 5 contain the faces that Focus2, Focus3 and Focus4 move to. Wiring() runs each
  // of these unlocks before its focus, so that the face is open when the camera sets off.
  const std::vector<std::vector<int>> kUnlocks = {
      {kRevealFaceUnlock},
      {kRevealedFace},
      {kReceiverFaceFocus},
      {kPlacedFaceFocus},
      {kSide1Unlock, kSide2Unlock, kStageFaceFocus},
      {kAfterFace},
      {kExitFace},
  };
  k = 0;
  for (const std::vector<int>& targets : kUnlocks) {
    std::string label = Numbered("Unlock", ++k);
    g_.Node<UnlockFaceNode>(label);
    for (int o : targets) g_.Link(O(o), label + ".Target");
  }

  // Compare String 1-5: the loaded area against the art room's; 6 and 7 the commands.
  for (k = 1; k <= 5; ++k) {
    std::string label = Numbered("String", k);
    // Wiring() follows only Same, so the loading of another area restores nothing.
    g_.Node<engine::CompareStringNode>(label).Set("B", std::string(kArtRoomScene));
    g_.Link(Numbered("loadedLevel", k), label + ".A");
  }
  for (k = 6; k <= 7; ++k) {
    std::string label = Numbered("String", k);
    // For k = 6 this takes the first command and the variable command1, for k = 7 the second and
    // command2.
    g_.Node<engine::CompareStringNode>(label).Set("B", std::string(kCommands[k - 6]));
    g_.Link(Numbered("command", k - 5), label + ".A");
  }

  // Lock3 and Lock4 close the receiver's face and then the placed part's, each before the camera
  // moves on to the next face.
  const std::vector<std::vector<int>> kLocks = {
      {kPanelFaceLock, kPanelSideFace},          {kApproachFace},  {kReceiverFaceLock},
      {kSide2Lock, kSide1Lock, kPlacedFaceLock}, {kStageFaceLock},
  };
  k = 0;
  for (const std::vector<int>& targets : kLocks) {
    std::string label = Numbered("Lock", ++k);
    g_.Node<LockFaceNode>(label);
    for (int o : targets) g_.Link(O(o), label + ".Target");
  }

  k = 0;
  for (const Restore& r : kRestores) {
    std::string label = Numbered("GetInt", ++k);
    g_.Node<GetIntFromBlackboardNode>(label)
        .Set("Object Name Reference", std::string(r.object))
        .Set("Variable Name", std::string(r.variable))
        .Set("Default Value", r.fallback);
    g_.Link(label + ".Value", Numbered("dialSegment", k));
  }

  // Camera moves: face, transition point (0: none), speed.
  const std::tuple<int, int, float> kFocus[] = {
      {kSwitchFaceFocus, kSwitchTransition, 0.15f},
      {kReceiverFaceFocus, 0, 1.5f},
      {kPlacedFaceFocus, 0, 0.4f},
      {kStageFaceFocus, 0, 0.4f},
  };
  k = 0;
  for (const auto& [face, transition, speed] : kFocus) {
    std::string label = Numbered("Focus", ++k);
    g_.Node<FocusOnFaceNode>(label)
        .Set("Speed Factor", speed)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
    g_.Link(O(face), label + ".Face");
    // Zero is free to mean no point because labels start at 1; the socket then stays unlinked.
    if (transition != 0) g_.Link(O(transition), label + ".Transition Transform");
  }

  const int kCutscenes[][2] = {{kFirstCutscene, kRevealFaceEnd},
                               {kSecondCutscene, kSecondCutsceneEnd},
                               {kExitCutscene, kExitCutsceneEnd}};
  k = 0;
  for (const auto& c : kCutscenes) {
    std::string label = Numbered("Cutscene", ++k);
    g_.Node<TriggerCutsceneNode>(label);
    g_.Link(O(c[0]), label + ".Cutscene");
    g_.Link(O(c[1]), label + ".EndFace");
  }

  for (k = 1; k <= 2; ++k)
    g_.Node<ToggleGogglesNode>(Numbered("Goggles", k))
        .Set("Enabled", false)
        .Set("Play Audio", false);
  for (k = 1; k <= 2; ++k) g_.Node<ScreenFlashNode>(Numbered("Flash", k)).Set("Duration", 0.4f);
  for (k = 1; k <= 2; ++k) g_.Node<SaveProgressNode>(Numbered("Progress", k));

  const std::pair<const char*, int> kPlaces[] = {{kFirstReceiverItem, kPlacedPartShown},
                                                 {kSecondReceiverItem, kSecondReceiverShown}};
  k = 0;
  for (const auto& [item, shown] : kPlaces) {
    std::string label = Numbered("Place", ++k);
    g_.Node<PlaceInventoryItemNode>(label)
        .Set("CorrectObject", std::string(item))
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
    g_.Link(Numbered("droppedItem", k), label + ".Object");
    g_.Link(O(shown), label + ".ObjectToMakeVisible");
  }

  // The current face against the overview face, then against the switch face.
  for (k = 1; k <= 2; ++k) {
    std::string label = Numbered("Objects", k);
    g_.Node<engine::CompareGameObjectsNode>(label)
        .Set("Compare By Tag", false)
        .Set("Compare By Name", false)
        .Set("Report Null", true);
    // Both compare the same slot. Objects2 is entered only when Objects1 reports a difference, so
    // together they tell three cases apart: the overview, the switch's face and elsewhere.
    g_.Link(O(kCurrentFace), label + ".A");
    g_.Link(O(k == 1 ? kOverviewFace : kSwitchFaceCompare), label + ".B");
  }

  g_.Node<SetBlackboardBoolNode>("SetBoard1")
      .Set("Object Name Reference", std::string(kArtRoomDropDoneObject))
      .Set("Variable Name", std::string(kArtRoomDropDoneVariable))
      .Set("Value", true);
  g_.Node<GetBoolFromBlackboardNode>("GetBool1")
      .Set("Object Name Reference", std::string(kArtRoomLinkObject))
      .Set("Variable Name", std::string(kArtRoomLinkVariable));
  g_.Node<SendCrossSceneEventNode>("Send1").Set("Event Name", std::string(kExitEvent));
  g_.Node<engine::CompareBoolNode>("Bool1");
  g_.Link(kKeepSwitchOpen, "Bool1.Bool");
}

// The graph's calls on components of looked-up objects; a missing component skips the call.
void ArtRoom::Declaration::Methods() {
  // The dials turned: the five restores, then the shortcuts (A2 and A1; the B and C dials).
  const int kTurned[] = {kRestoreA1, kRestoreC2, kRestoreC3, kRestoreC4, kRestoreC1,
                         kDevA2,     kDevA1,     kDevB1,     kDevB2,     kDevB3,
                         kDevB4,     kDevC2,     kDevC3,     kDevC4,     kDevC1};
  int k = 0;
  // Steps 1 to 5 follow kRestores and steps 6 to 15 follow kShortcuts in Wiring(), dial for dial.
  // The 0 set here is only a starting value; Wiring() links each step's Segment to a variable or a
  // solution.
  for (int dial : kTurned)
    g_.Method<PuzzleItemRotateSegments>(
          TwoDigits("Segment", ++k), O(dial),
          [](PuzzleItemRotateSegments& d, const SocketValues& s) { d.SetSegment(s.Int(0)); })
        .Set("Segment", 0);
  const std::pair<int, bool> kHud[] = {{kHudHideReveal, false},
                                       {kHudShowReveal, true},
                                       {kHudHideSealed, false},
                                       {kHudShowSealed, true},
                                       {kExitHud, false}};
  k = 0;
  for (const auto& [o, shown] : kHud) {
    // A structured binding cannot be captured by a lambda in C++17, so it is copied into a plain
    // variable first.
    bool visible = shown;
    g_.Method<CindralController>(Numbered("Hud", ++k), O(o),
                                 [visible](CindralController&, const SocketValues&) {
                                   CindralController::SetHudVisible(visible);
                                 });
  }
  // The returned face becomes the step's Result, which Wiring() links to the unnamed object for
  // the comparisons.
  g_.Method<CindralController>("CurrentFace1", O(kFaceQuery),
                               [](CindralController& c, const SocketValues&) {
                                 return static_cast<engine::Object*>(c.CurrentFaceObject());
                               });
  g_.Method<CindralController>(
        "UnlockArea1", O(kExitHud),
        [](CindralController& c, const SocketValues& s) { c.UnlockSubLevel(s.Text(0)); })
      .Set("Level Name", std::string(kArtRoomScene));
  g_.Method<CindralController>(
      "ExitArea1", O(kExitLeave),
      [](CindralController& c, const SocketValues&) { c.ExitSubLevelImmediate(); });
  g_.Method<PuzzleItemReceiveInventory>(
      "SolveOnDrop1", O(kSecondReceiverOff),
      [](PuzzleItemReceiveInventory& receiver, const SocketValues&) { receiver.SolveOnDrop(); });
  g_.Method<PuzzleItem>("SetSolvedFlag1", O(kDropSolvedMarker),
                        [](PuzzleItem& item, const SocketValues&) { item.SetSolvedFlag(); });
}

// A run of steps, each going on from the one before through its Out.
void ArtRoom::Declaration::Chain(std::initializer_list<std::string> steps) {
  // Points into the list, whose strings live until the call ends. The first step has no
  // predecessor and gets no link, so the caller has to lead into it.
  const std::string* previous = nullptr;
  for (const std::string& step : steps) {
    if (previous != nullptr) {
      // Cuts the socket off to get the node: after "Vis01.Turn On" comes a link from "Vis01.Out"
      // to the next step.
      std::size_t dot = previous->find('.');
      g_.Link(previous->substr(0, dot) + ".Out", step);
    }
    previous = &step;
  }
}

// Joins events, nodes and methods into sequences. Two ways of going on recur: Out leads directly
// to the next step, while Finished, After Delay and Flash Opaque hold the rest back until that
// moment has come.
void ArtRoom::Declaration::Wiring() {
  // The area loaded: five dial restores, each heard on its own subscription.
  for (int k = 1; k <= 5; ++k) {
    std::string source = O(kLoaded[k - 1]);
    g_.Link(source + ".Sub Level Name", Numbered("loadedLevel", k));
    g_.Link(source + ".Sub Level Loaded", Numbered("String", k) + ".In");
    g_.Link(Numbered("String", k) + ".Same", Numbered("GetInt", k) + ".In");
    g_.Link(Numbered("GetInt", k) + ".Out", TwoDigits("Segment", k) + ".In");
    // For k = 3 the load runs String3, GetInt3 and Segment03; the segment comes from dialSegment3,
    // which GetInt3 has just filled, with 7 as its default.
    g_.Link(Numbered("dialSegment", k), TwoDigits("Segment", k) + ".Segment");
  }

  // The switch solved: what it reveals, then the opening shown by where the camera is.
  g_.Link(O(kSwitch) + ".On Solved", "Vis01.Turn On");
  Chain({"Vis01.Turn On", "State01.In", "CurrentFace1.In", "Objects1.In"});
  g_.Link("CurrentFace1.Result", O(kCurrentFace));
  // From the overview come a half-second pause, the camera's move to the switch and then the
  // opening. Already at the switch's face, the move is left out.
  g_.Link("Objects1.Same", "Delay02.In");
  g_.Link("Delay02.After Delay", "Focus1.In");
  g_.Link("Focus1.Finished", "Anim02.In");
  g_.Link("Objects1.Different", "Objects2.In");
  g_.Link("Objects2.Same", "Delay03.In");
  g_.Link("Delay03.After Delay", "Anim02.In");
  // From any other face the clip jumps to its end. Its Finished goes straight to the idle clips
  // and passes by Hint1 and Hint2.
  g_.Link("Objects2.Different", "Anim03.In");
  g_.Link("Anim02.Finished", "Hint1.In");
  Chain({"Hint1.In", "Hint2.In", "Anim08.In"});
  g_.Link("Anim03.Finished", "Anim08.In");
  Chain({"Anim08.In", "Anim09.In", "Progress1.In"});
  // Unsolved, unless the flag holds it: closed at once, hidden, disabled, hints withdrawn.
  g_.Link(O(kSwitch) + ".On UnSolved", "Bool1.In");
  // True has no link, so while the flag is set an unsolve changes nothing.
  g_.Link("Bool1.False", "Anim04.In");
  Chain({"Anim04.In", "Vis02.Turn Off", "State02.In", "Hint3.In", "Progress2.In"});

  // The revealed puzzle: the dial bank closes, the flash, props swapped while it covers, the
  // first cutscene behind a hidden HUD, then the first reward and the revealed prop.
  g_.Link(O(kRevealedPuzzle) + ".On Solved", "State03.In");
  Chain({"State03.In", "Anim13.In", "Delay04.In"});
  g_.Link("Delay04.After Delay", "Flash1.In");
  // The swap waits for the opaque moment; done earlier, the props would be seen to change.
  g_.Link("Flash1.Flash Opaque", "Goggles1.In");
  Chain({"Goggles1.In", "Vis03.Turn Off", "Vis04.Turn On", "Delay05.In"});
  g_.Link("Delay05.After Delay", "Lock1.In");
  Chain({"Lock1.In", "Hud1.In", "Cutscene1.In"});
  g_.Link("Cutscene1.Finished", "Hud2.In");
  Chain({"Hud2.In", "Unlock1.In", "State04.In", "Vis05.Turn On", "Anim06.In", "Save1.In"});
  // A second branch from Unlock1: its Out leads both to State04 above and to Unlock2 here.
  Chain({"Unlock1.In", "Unlock2.In", "Vis06.Turn On", "Anim07.In"});

  // The first reward taken; the first receiver filled; the placed part; the second stage.
  g_.Link(O(kFirstReward) + ".On Message Dimissed", "Hint4.In");
  Chain({"Hint4.In", "Save2.In"});
  const int kReceivers[] = {kFirstReceiver, kSecondReceiver};
  for (int k = 1; k <= 2; ++k) {
    std::string receiver = O(kReceivers[k - 1]);
    // All three names a drop can report go into one variable, but only a valid drop goes on to the
    // Place node, so the other kinds start nothing.
    for (const char* argument : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      g_.Link(receiver + "." + argument, Numbered("droppedItem", k));
    g_.Link(receiver + ".Valid Item Dropped", Numbered("Place", k) + ".In");
  }
  g_.Link("Place1.Correct", "State05.In");
  Chain({"State05.In", "State06.In", "Lock2.In", "Unlock3.In", "Focus2.In"});
  g_.Link("Focus2.Finished", "Anim12.In");
  Chain({"Anim12.In", "Anim11.In", "Save3.In"});
  g_.Link(O(kPlacedPart) + ".On Solved", "Delay01.In");
  g_.Link("Delay01.After Delay", "Lock3.In");
  Chain({"Lock3.In", "Unlock4.In", "Focus3.In"});
  // Unlock4 also leads to Focus3 above, so the gears start half a second after the face opens
  // without waiting for the camera. Their end wakes the second stage.
  g_.Link("Unlock4.Out", "Delay08.In");
  g_.Link("Delay08.After Delay", "Anim01.In");
  g_.Link("Anim01.Finished", "State07.In");
  g_.Link(O(kSecondStage) + ".On Solved", "Delay10.In");
  g_.Link("Delay10.After Delay", "Anim10.In");
  g_.Link("Delay10.After Delay", "Lock4.In");
  Chain({"Lock4.In", "Unlock5.In", "Focus4.In"});
  g_.Link("Focus4.Finished", "Hint5.In");
  Chain({"Hint5.In", "Hint6.In", "Save4.In"});

  // The third stage and its reward.
  g_.Link(O(kThirdStage) + ".On Solved", "State08.In");
  Chain({"State08.In", "Vis07.Turn Off", "Vis08.Turn On", "Delay09.In"});
  g_.Link("Delay09.After Delay", "Anim05.In");
  // The reward wakes only when the drawer's clip has ended, so it cannot be taken while the drawer
  // still moves.
  g_.Link("Anim05.Finished", "State09.In");
  Chain({"State09.In", "Save5.In"});
  // The socket's name is spelled Dimissed, and a link has to match it to the letter.
  g_.Link(O(kThirdReward) + ".On Message Dimissed", "Hint7.In");
  Chain({"Hint7.In", "Save6.In"});

  // The sealed item solved (collected): flash, props swapped, the second cutscene, faces, the
  // item locked and a save.
  g_.Link(O(kSealedItem) + ".On Solved", "Delay06.In");
  g_.Link("Delay06.After Delay", "Flash2.In");
  g_.Link("Flash2.Flash Opaque", "Goggles2.In");
  Chain({"Goggles2.In", "Vis09.Turn Off", "Vis10.Turn On", "Delay07.In"});
  g_.Link("Delay07.After Delay", "Hud3.In");
  Chain({"Hud3.In", "Cutscene2.In"});
  g_.Link("Cutscene2.Finished", "Hud4.In");
  // The jar is locked only after the cutscene; from then on a touch counts as LockedTouch and
  // leads out.
  Chain({"Hud4.In", "Lock5.In", "Unlock6.In", "State10.In", "Save7.In"});
  // Touched while locked: the way out, through the exit cutscene.
  g_.Link(O(kSealedItem) + ".LockedTouch", "Hud5.In");
  Chain({"Hud5.In", "UnlockArea1.In", "Vis11.Turn On", "Unlock7.In", "Cutscene3.In"});
  g_.Link("Cutscene3.Finished", "Send1.In");
  Chain({"Send1.In", "ExitArea1.In"});

  // The second receiver: placed, solved, the drop written for the doll's house, and its link
  // read back; the side puzzle and its reward, whose dismissal wakes the final puzzle.
  g_.Link("Place2.Correct", "State11.In");
  // The blackboard entry is written before GetBool1 reads the link, so the drop is recorded
  // whether or not the linked puzzle is then woken.
  Chain({"State11.In", "SolveOnDrop1.In", "SetBoard1.In", "SetSolvedFlag1.In", "GetBool1.In"});
  g_.Link("GetBool1.True", "State12.In");
  g_.Link(O(kSidePuzzle) + ".On Solved", "Hint8.In");
  g_.Link(O(kSideReward) + ".On Message Dimissed", "Hint9.In");
  Chain({"Hint9.In", "State13.In", "Save8.In"});

  // The developer shortcuts: each dial to its own solution.
  const std::vector<std::pair<int, int>> kShortcuts[] = {
      {{6, kA2}, {7, kA1}},
      {{8, kB1}, {9, kB2}, {10, kB3}, {11, kB4}, {12, kC2}, {13, kC3}, {14, kC4}, {15, kC1}},
  };
  for (int k = 1; k <= 2; ++k) {
    std::string source = O(kCommand1 + k - 1);
    g_.Link(source + ".Button Name", Numbered("command", k));
    g_.Link(source + ".On Button Pressed", Numbered("String", k + 5) + ".In");
    std::string from = Numbered("String", k + 5) + ".Same";
    // Strings the dials together: for the first command String6.Same leads to Segment06, and
    // Segment06.Out to Segment07. Each pair gives the step's number and the index of its solution
    // in kSolutions.
    for (const auto& [step, dial] : kShortcuts[k - 1]) {
      std::string label = TwoDigits("Segment", step);
      g_.Link(kSolutions[dial], label + ".Segment");
      g_.Link(from, label + ".In");
      from = label + ".Out";
    }
  }
}

// Gives null for a label outside 1 to kObjectCount. The two command labels are bound as shared
// objects, and both answer with the script master's name.
const char* ArtRoom::ObjectName(int label) {
  if (label < 1 || label > kObjectCount) return nullptr;
  if (label == kCommand1 || label == kCommand2) return engine::ScriptMaster::kObjectName.data();
  return NameOf(label);
}

std::string ArtRoom::ObjectLabel(int label) {
  return engine::NumberedLabel("O", label);
}

// The order counts: nodes link to variables and objects, and the wiring to nodes, properties and
// methods from the passes before it.
ArtRoom::ArtRoom() {
  Declaration d(*this);
  d.Variables();
  d.Objects();
  d.Properties();
  d.Nodes();
  d.Methods();
  d.Wiring();
}

ArtRoomComponent::ArtRoomComponent() : engine::GraphComponent(std::make_unique<ArtRoom>()) {}

// Reads the exposed variable. With no graph the call logs an error and answers false, which is
// also the variable's starting value.
bool ArtRoomComponent::KeepSwitchOpen() const {
  if (Graph() == nullptr) {
    engine::Log::Error("ArtRoom has no graph to read its switch flag from", this);
    return false;
  }
  return GetVariable(ArtRoom::kKeepSwitchOpen).AsBool();
}

// Only stores the value: no step runs until the switch is next unsolved, when Bool1 tests it. With
// no graph the value is dropped and an error logged.
void ArtRoomComponent::SetKeepSwitchOpen(bool value) {
  if (Graph() == nullptr) {
    engine::Log::Error("ArtRoom has no graph to write its switch flag to", this);
    return;
  }
  SetVariable(ArtRoom::kKeepSwitchOpen, engine::Variant(value));
}

void ArtRoomComponent::OnApplicationQuit() {}

}  // namespace cindral::levels
