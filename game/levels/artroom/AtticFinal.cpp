/*
 * Declares the attic's finale as an event graph whose nodes, objects and variables are joined by
 * text labels. Constructing AtticFinal runs Declaration once, and from then on the graph moves
 * when scene objects raise events. Three movers and three entries lead through the environment
 * presets to an offering of two items, then to a second pickup and a closing movie that completes
 * the level. Variables carry event arguments to the nodes that compare them, and boolean flags
 * remember the placed items, the saved cutscene and the requested movie. AtticFinalComponent wraps
 * the graph and gives access to its flags by name.
 */
#include "game/levels/artroom/AtticFinal.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/LevelCompleteNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/playeraids/FullScreenMoviePlayer.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/lights/EnvironmentSwitcher.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/views/ScriptedMover.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;
using engine::VariantList;

// The object variables in hook-up order: the two post-effect stacks the method steps call, the
// shared sources, the event sources in subscription order, the targets, then the event sources'
// objects again as targets, each use with a variable of its own.
enum Obj {
  // The values are the numbers in the object labels, and their order is the order of binding.
  // Several loops reach neighbours by adding to the first one: the commands are 3 to 6, the
  // reactors 29 to 31 and the presets 74 to 76. A new enumerator inside such a run would shift
  // what those loops address. Entries and movers are interleaved from 8 to 13, so Wiring reaches
  // them through tables instead.
  kPostFxOffering = 1,
  kPostFxPickup,
  kCommand1,
  kCommand2,
  kCommand3,
  kCommand4,
  kControllerShared,
  kEntryA,
  kMoverA,
  kEntryB,
  kEntryC,
  kMoverB,
  kMoverC,
  // This and the next one are the same stand, subscribed twice, so that each use feeds its own
  // dropped-item variable and its own placement check.
  kOfferingArt,
  kOfferingAttic,
  kAtticPickup,
  kSecondPickup,
  kFinalReceiver,
  kMoviePlayer,
  kWatchedFace,
  kEnvironment,
  kFlashSound,
  kCutsceneA,
  kCutsceneB,
  kCutsceneC,
  kEndFaceA,
  kEndFaceB,
  kEndFaceC,
  kReactorA,
  kReactorB,
  kReactorC,
  kExpectedMoved,
  kArtPlacement,
  kAtticPlacement,
  kFinalPlacement,
  kOfferingCutscene,
  kOfferingEndFace,
  kOfferingFaceUnlock,
  kPickupCutscene,
  kPickupEndFace,
  kHiddenAtFinal,
  kSwitchedOn,
  kAnimatedOffering,
  kAnimatedOff,
  kBackwards,
  kObjectGroup,
  kLockedAfterOffering,
  kHiddenOnSecondEntry,
  kShownOnArrival,
  kCompanionA,
  kCompanionB,
  kHintH1On,
  kHintH1Off,
  kHintH2On,
  kHintH2Off,
  kHintH3On,
  kHintH3Off,
  kHintH4,
  kHintH5,
  kHintH6,
  kArtItemHint,
  kArtPuzzleHint,
  kHud1,  // to kHud11
  // kHud1 is 63 and opens a run of eleven labels, 63 to 73, of which the first alone has an
  // enumerator. The offset resumes the count at 74. A change in the number of HUD steps has to be
  // made here, in NameOf and in the table and loop of Methods together.
  kPresetA = kHud1 + 11,
  kPresetB,
  kPresetC,
  kEntryAState,
  kEntryBState,
  kEntryCState,
  kAtticPickupState,
  kOfferingState,
  kOfferingHint,
  kOfferingOff,
  kSecondPickupState,
  kFinalReceiverState,
  kMovieStart,
  // It has no scene name: the third mover's Item output fills it. It has to stay last, because
  // Objects binds by name the whole range from kEntryA up to, but not including, this one.
  kMovedObject,
};
// With this list the last label is 87. The check stops the build when an enumerator is added or
// removed without kObjectCount following, which would leave ObjectName with a wrong upper bound.
static_assert(kMovedObject == AtticFinal::kObjectCount);

// Scene object names (level data).
constexpr const char* kController = LevelSkeleton::kControllerObject;
constexpr const char* kEntryAName = "FIN_EntryA";
constexpr const char* kEntryBName = "FIN_EntryB";
constexpr const char* kEntryCName = "FIN_EntryC";
constexpr const char* kOfferingStand = "FIN_OfferingStand";
constexpr const char* kAtticItem = "FIN_Locket";  // the pickup and the item it gives
constexpr const char* kSecondPickupName = "FIN_Key";
constexpr const char* kFinalReceiverName = "FIN_FinalLock";
constexpr const char* kMoviePlayerName = "FIN_MoviePlayer";
constexpr const char* kEnvironmentName = "FIN_Environment";
constexpr const char* kOfferingFace = "FIN_OfferingFace";
constexpr const char* kFirstMoverCutscene = "CUT_FIN_MoverA";

// Several labels may give one name, since each use of an object has its own variable. Null marks
// labels that must not go through Bind, which reports a missing name as an error; Objects binds
// those with BindShared and BindUnnamed.
const char* NameOf(int o) {
  // The ten labels after kHud1 have no enumerators to switch on, so the range is tested first.
  // Without this they would reach the default and count as nameless.
  if (o >= kHud1 && o < kHud1 + 11) return kController;
  switch (o) {
    case kPostFxOffering:
    case kPostFxPickup:
      return "FIN_CameraEffects";
    case kControllerShared:
      return kController;
    case kEntryA:
    case kEntryAState:
      return kEntryAName;
    case kEntryB:
    case kEntryBState:
      return kEntryBName;
    case kEntryC:
    case kEntryCState:
      return kEntryCName;
    case kMoverA:
      return "FIN_MoverA";
    case kMoverB:
      return "FIN_MoverB";
    case kMoverC:
      return "FIN_MoverC";
    case kOfferingArt:
    case kOfferingAttic:
    case kOfferingState:
    case kOfferingHint:
    case kOfferingOff:
      return kOfferingStand;
    case kAtticPickup:
    case kAtticPickupState:
      return kAtticItem;
    case kSecondPickup:
    case kSecondPickupState:
      return kSecondPickupName;
    case kFinalReceiver:
    case kFinalReceiverState:
      return kFinalReceiverName;
    case kMoviePlayer:
    case kMovieStart:
      return kMoviePlayerName;
    case kWatchedFace:
      return "FIN_AtticFace";
    case kEnvironment:
    case kPresetA:
    case kPresetB:
    case kPresetC:
      return kEnvironmentName;
    case kFlashSound:
      return "FIN_FlashSound";
    case kCutsceneA:
      return kFirstMoverCutscene;
    case kCutsceneB:
      return "CUT_FIN_MoverB";
    case kCutsceneC:
      return "CUT_FIN_MoverC";
    case kEndFaceA:
      return "FIN_FaceA";
    case kEndFaceB:
      return "FIN_FaceB";
    case kEndFaceC:
      return "FIN_FaceC";
    case kReactorA:
      return "FIN_ReactorA";
    case kReactorB:
      return "FIN_ReactorB";
    case kReactorC:
      return "FIN_ReactorC";
    case kExpectedMoved:
      return "FIN_MoverCTarget";
    case kArtPlacement:
      return "FIN_PalettePlaced";
    case kAtticPlacement:
      return "FIN_LocketPlaced";
    case kFinalPlacement:
      return "FIN_KeyPlaced";
    case kOfferingCutscene:
      return "CUT_FIN_Offering";
    case kOfferingEndFace:
    case kOfferingFaceUnlock:
      return kOfferingFace;
    case kPickupCutscene:
      return "CUT_FIN_Key";
    case kPickupEndFace:
      return "FIN_KeyFace";
    case kHiddenAtFinal:
      return "FIN_Curtain";
    case kSwitchedOn:
      return "FIN_Lantern";
    case kAnimatedOffering:
    case kAnimatedOff:
      return "FIN_MusicBox";
    case kBackwards:
      return "FIN_Door";
    case kObjectGroup:
      return "FIN_Sparkles";
    case kLockedAfterOffering:
      return "FIN_StandFace";
    case kHiddenOnSecondEntry:
      return "FIN_Cobweb";
    case kShownOnArrival:
      return "FIN_Note";
    case kCompanionA:
      return "FIN_EntryACompanion";
    case kCompanionB:
      return "FIN_EntryBCompanion";
    // A mover's hint is its own: the mover flags it while it waits armed for its dial. The
    // second and third openings carry theirs, which their entering takes away.
    case kHintH1On:
    case kHintH1Off:
      return "FIN_MoverA";
    case kHintH2On:
    case kHintH2Off:
      return "FIN_MoverB";
    case kHintH3On:
    case kHintH3Off:
      return "FIN_MoverC";
    case kHintH4:
      return "FIN_HintD";
    case kHintH5:
      return kEntryBName;
    case kHintH6:
      return kEntryCName;
    case kArtItemHint:
      return kArtRoomFinalItem;
    case kArtPuzzleHint:
      return kArtRoomFinalPuzzle;
    default:
      return nullptr;  // the shared command sources (the script master) and the moved object
  }
}

// The component kinds of the objects the graph only reads or calls (for skeleton scenes).
const char* KindOf(int o) {
  // Null makes Bind add no kind. The event sources get their types in Bind's own switch, and a
  // repeated object can leave the kind to another of its uses, as kAnimatedOff does beside
  // kAnimatedOffering.
  switch (o) {
    case kPostFxOffering:
      return "QMPostFXStack";
    case kFlashSound:
      return "AudioEventSource";
    case kCutsceneA:
    case kCutsceneB:
    case kCutsceneC:
    case kOfferingCutscene:
    case kPickupCutscene:
      return "Cutscene";
    case kEndFaceA:
    case kEndFaceB:
    case kEndFaceC:
    case kOfferingEndFace:
    case kPickupEndFace:
    case kLockedAfterOffering:
      return "Face";
    case kReactorA:
    case kReactorB:
    case kReactorC:
      return "GogglesReactiveBase";
    case kArtPlacement:
    case kAtticPlacement:
    case kFinalPlacement:
    case kHiddenAtFinal:
    case kHiddenOnSecondEntry:
    case kShownOnArrival:
      return "VisibilityController";
    case kAnimatedOffering:
    case kBackwards:
      return "Animation";
    case kObjectGroup:
      return "ObjectGroupToggle";
    case kCompanionA:
    case kCompanionB:
      return "PuzzleItemButton";
    case kHintH1On:
    case kHintH2On:
    case kHintH3On:
    case kHintH4:
    case kHintH5:
    case kHintH6:
    case kArtItemHint:
    case kArtPuzzleHint:
      return "HintLink";
    default:
      return nullptr;
  }
}

// Level data besides the names.
constexpr const char* kPresets[] = {"Preset1", "Preset2", "Preset3"};
// Entry k is compared by node String k, so the position decides the effect: the first three lead
// to presets 1 to 3 and the fourth to the closing sequence.
constexpr const char* kCommands[] = {"attic preset 1", "attic preset 2", "attic preset 3",
                                     "attic ending"};
// The first cutscene the attic plays; its end is the one checkpoint of the mover stages.
constexpr const char* kNamedCutscene = kFirstMoverCutscene;
// The position gives the number of the Save node, from Save1 for the first to Save6 for the last.
// The environment checkpoints are third to fifth, which is why Wiring adds 2 to the preset number.
constexpr const char* kCheckpoints[] = {"FIN_LocketTaken",  "FIN_OfferingDone", "FIN_Environment1",
                                        "FIN_Environment2", "FIN_Environment3", "FIN_MoverASeen"};
constexpr const char* kSwitchedComponent = "Light";
constexpr const char* kOfferingClip = "FIN_MusicBoxLoop";
constexpr const char* kClosingClip = "FIN_DoorOpen";
constexpr const char* kFinalItem = "FIN_Key";  // the second pickup gives it
constexpr const char* kMoviePath = "FIN_Ending.mp4";
// The check starts together with the half-second pause before a mover's cutscene, so it looks at
// the goggles about 6 seconds after that cutscene is triggered.
constexpr float kEyepieceCheck = 6.5f;
constexpr float kShortDelay = 0.5f;
// Used for both halves of the flash: 0.2 out and 0.2 in, with the goggles going off between them.
constexpr float kFlashFade = 0.2f;
constexpr float kMovieFade = 3.0f;

std::string O(int o) { return AtticFinal::ObjectLabel(o); }
// Plain numbers here and two digits below: delay 5 is "Delay5" but hint 7 is "Hint07". Wiring also
// writes some labels out as literals, and these have to keep the same padding to meet the declared
// node.
std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }
std::string TwoDigits(const char* prefix, int n) { return engine::NumberedLabel(prefix, n, 2); }
std::string Hud(int k) { return TwoDigits("Hud", k); }
std::string HintNode(int k) { return TwoDigits("Hint", k); }

}  // namespace

// Works on a graph under construction through a reference and lives no longer than the
// constructor. Callbacks stored in the graph must therefore not capture this object.
class AtticFinal::Declaration {
 public:
  explicit Declaration(AtticFinal& g) : g_(g) {}

  void Variables();
  void Objects();
  void Nodes();
  void Methods();
  void Wiring();

 private:
  void Bind(int o);
  // Links every listed object to the one Target socket of a node, so the node must have been
  // declared before.
  void Targets(const std::string& node, std::initializer_list<int> objects) {
    for (int o : objects) g_.Link(O(o), node + ".Target");
  }
  void Chain(std::initializer_list<std::string> steps);

  AtticFinal& g_;
};

// The exposed flags carry the names under which they are known outside the graph. The other
// variables are working storage: an event argument is written to one of them and a node reads it
// from there.
void AtticFinal::Declaration::Variables() {
  g_.Var(kArtRoomItemPlaced, false).Expose(kArtRoomItemPlaced);
  g_.Var(kAtticItemPlaced, false).Expose(kAtticItemPlaced);
  g_.Var(kNamedCutsceneSaved, false).Expose(kNamedCutsceneSaved);
  // Starts false and is set by the Movie1 call alone in this graph; the gate at the end of Wiring
  // depends on it.
  g_.Var(kClosingMovieRequested, false);
  g_.Var("finishedCutsceneName", std::string());
  // The starting 0 matches none of the switch outputs that are linked, which are 1 to 3.
  g_.Var("environmentPreset", 0);
  for (int k = 1; k <= 3; ++k) g_.Var(Numbered("droppedItem", k), std::string());
  for (int k = 1; k <= 4; ++k) g_.Var(Numbered("command", k), std::string());
}

// Binds one label to its scene name and adds the event type for sources, or a kind for plain
// targets. An unnamed label is logged and left unbound, so links to it would find no object.
void AtticFinal::Declaration::Bind(int o) {
  const char* name = NameOf(o);
  if (name == nullptr) {
    engine::Log::Error("AtticFinal: object " + O(o) + " has no name");
    return;
  }
  auto binding = g_.Bind(O(o), name);
  switch (o) {
    case kEntryA:
    case kEntryB:
    case kEntryC:
      binding.Events<PuzzleItemEnterSubLevel>();
      break;
    case kMoverA:
    case kMoverB:
    case kMoverC:
      binding.Events<ScriptedMover>();
      break;
    case kOfferingArt:
    case kOfferingAttic:
    case kFinalReceiver:
      // The receivers are given a kind explicitly besides their event type; the other event
      // sources in this switch are declared by the event type alone.
      binding.Events<InventoryDroppedOnReceiverEvent>().Kind("PuzzleItemReceiveInventory");
      break;
    case kAtticPickup:
    case kSecondPickup:
      binding.Events<InventoryItemPickup>();
      break;
    case kMoviePlayer:
      binding.Events<FullScreenMoviePlayer>();
      break;
    case kWatchedFace:
      binding.Events<Face>();
      break;
    case kEnvironment:
      binding.Events<EnvironmentSwitcher>();
      break;
    default:
      if (const char* kind = KindOf(o)) binding.Kind(kind);
      break;
  }
}

// The post-effect stacks, the shared pass (four command sources, then the controller), the
// variables with previous copies, and the moved object last.
void AtticFinal::Declaration::Objects() {
  Bind(kPostFxOffering);
  Bind(kPostFxPickup);
  g_.SharedEventsHere();
  // These four cannot use Bind, because NameOf returns null for them. All hang on the script
  // master, and the comparison nodes later tell their commands apart.
  for (int o = kCommand1; o <= kCommand4; ++o)
    g_.BindShared(O(o), engine::kScriptMasterObject).Events<DebugCommandEventNode>();
  // Listens to this single event of the controller, the one that starts the check for the named
  // cutscene.
  g_.BindShared(O(kControllerShared), kController).Events<CindralController>({"Cutscene Finished"});
  // Covers labels 8 to 86. The enumerator order becomes the subscription order of the event
  // sources, so moving one changes when it hears its events relative to the others.
  for (int o = kEntryA; o < kMovedObject; ++o) Bind(o);
  g_.BindUnnamed(O(kMovedObject));
}

// Node numbers come from the position in the loops and tables below, and Wiring refers to nodes by
// those numbers. Inserting or reordering a table row renames the nodes after it and sends existing
// links to different ones.
void AtticFinal::Declaration::Nodes() {
  // The nodes with events first, in the order their events are heard.
  for (int k = 1; k <= 3; ++k) {
    // Placed inside the loop so that the flash nodes come after Cutscene1 and before Cutscene2,
    // which keeps the declared event order.
    if (k == 2) {
      // The flash: its fade in and fade out, and its sound.
      g_.Node<FadeNode>("Fade1").Set("Time", kFlashFade);
      g_.Node<FadeNode>("Fade2").Set("Time", kFlashFade).Set("Colour", engine::Color::White());
      g_.Node<PlayAudioEventSourceNode>("Sound1");
      Targets("Sound1", {kFlashSound});
    }
    g_.Node<TriggerCutsceneNode>(Numbered("Cutscene", k));
  }
  // Both placement nodes watch the same stand, so a dropped item is checked by each. With
  // FIN_Locket dropped, droppedItem1 and droppedItem2 both hold that name; Place1 expects the art
  // room's item and does not match, while Place2 does.
  const char* placed[] = {kArtRoomFinalItem, kAtticItem};
  const int shown[] = {kArtPlacement, kAtticPlacement};
  for (int k = 1; k <= 2; ++k) {
    std::string label = Numbered("Place", k);
    g_.Node<PlaceInventoryItemNode>(label)
        .Set("CorrectObject", std::string(placed[k - 1]))
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
    g_.Link(Numbered("droppedItem", k), label + ".Object");
    g_.Link(O(shown[k - 1]), label + ".ObjectToMakeVisible");
  }
  g_.Node<TriggerCutsceneNode>("Cutscene4");
  g_.Node<TriggerCutsceneNode>("Cutscene5");
  g_.Node<PlaceInventoryItemNode>("Place3")
      .Set("CorrectObject", std::string(kFinalItem))
      .Set("RemoveFromInventory", true)
      .Set("CorrectState", std::string());
  // The second pickup's item goes to a receiver of its own, so this check shares neither the
  // variable nor the flags of the offering.
  g_.Link("droppedItem3", "Place3.Object");
  g_.Link(O(kFinalPlacement), "Place3.ObjectToMakeVisible");
  g_.Node<ToggleVisibilityNode>("Vis1");
  Targets("Vis1", {kHiddenAtFinal});
  g_.Node<engine::ToggleComponentNode>("Component1")
      .Set("Component Name", VariantList{std::string(kSwitchedComponent)});
  Targets("Component1", {kSwitchedOn});
  // A looping clip never blocks input: the node warns and plays it without a block.
  g_.Node<PlaySavedAnimationNode>("Anim1")
      .Set("Animation", kOfferingClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 2)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Targets("Anim1", {kAnimatedOffering});
  // Acts on the same music box that Anim1 animates, but on its Light component; Wiring turns it
  // off when the second pickup is taken.
  g_.Node<engine::ToggleComponentNode>("Component2")
      .Set("Component Name", VariantList{std::string(kSwitchedComponent)});
  Targets("Component2", {kAnimatedOff});
  // The negative factor runs the opening clip backwards at half speed, so the door is seen
  // closing.
  g_.Node<PlaySavedAnimationNode>("Anim2")
      .Set("Animation", kClosingClip)
      .Set("Speed Factor", -0.5f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Targets("Anim2", {kBackwards});
  g_.Node<ToggleVisibilityNode>("Vis2");
  Targets("Vis2", {kHiddenOnSecondEntry});
  g_.Node<ToggleVisibilityNode>("Vis3");
  Targets("Vis3", {kShownOnArrival});
  g_.Node<engine::ManualSwitchNode>("Switch1");
  // The switch reads this variable when it is run, so the switcher's index has to be stored there
  // by then.
  g_.Link("environmentPreset", "Switch1.Output To Use");

  // The delays, in the order the frame advances them.
  const float kDelays[] = {kEyepieceCheck, kShortDelay, kShortDelay,
                           kShortDelay,    kShortDelay, kShortDelay};
  int k = 0;
  // The numbering gives Delay1 the long eyepiece check and Delay2 to Delay6 half a second each.
  // Delay2 and Delay4 belong to the closing sequence, Delay3 to the offering, and Delay5 and
  // Delay6 to the first two movers.
  for (float seconds : kDelays)
    g_.Node<WaitNode>(Numbered("Delay", ++k))
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);

  // Its own audio is off because Sound1 has already been played for the flash.
  g_.Node<ToggleGogglesNode>("Goggles1").Set("Enabled", false).Set("Play Audio", false);
  g_.Node<CompareGogglesStateNode>("GogglesState1");
  for (k = 1; k <= 4; ++k) {
    std::string label = Numbered("String", k);
    g_.Node<engine::CompareStringNode>(label).Set("B", std::string(kCommands[k - 1]));
    g_.Link(Numbered("command", k), label + ".A");
  }
  g_.Node<engine::CompareStringNode>("String5").Set("B", std::string(kNamedCutscene));
  g_.Link("finishedCutsceneName", "String5.A");
  // With tag and name comparison both off, the object itself has to match: another object with the
  // same name as the target is not enough.
  g_.Node<engine::CompareGameObjectsNode>("Objects1")
      .Set("Compare By Tag", false)
      .Set("Compare By Name", false)
      .Set("Report Null", true);
  g_.Link(O(kMovedObject), "Objects1.A");
  g_.Link(O(kExpectedMoved), "Objects1.B");

  // Puzzle states: state, targets.
  const std::pair<int, std::vector<int>> kStates[] = {
      {2, {kEntryAState, kCompanionA}},
      {2, {kEntryBState, kCompanionB}},
      {2, {kEntryCState}},
      {2, {kAtticPickupState, kOfferingState}},
      {0, {kOfferingOff}},
      {2, {kSecondPickupState}},
      {2, {kFinalReceiverState}},
  };
  k = 0;
  // State1 and State2 each drive an entry and its companion, and State4 drives the attic pickup
  // and the stand, so the objects of one node change together.
  for (const auto& [state, targets] : kStates) {
    std::string label = Numbered("State", ++k);
    g_.Node<SetPuzzleStateNode>(label)
        .Set("State", state)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
    for (int o : targets) g_.Link(O(o), label + ".Target");
  }

  // Their Target variables are linked in Wiring: the first two record the placed items and the
  // third the saved cutscene.
  for (k = 1; k <= 3; ++k) g_.Node<engine::SetBoolNode>(Numbered("SetBool", k));
  g_.Node<LogicalAndNode>("And1");
  // Both flags feed one input list, and the node reads them when it is run. A change of a flag
  // does not run it; the SetBool nodes do that after writing.
  g_.Link(kArtRoomItemPlaced, "And1.Bools");
  g_.Link(kAtticItemPlaced, "And1.Bools");

  // Hints: target, available.
  const std::pair<int, bool> kHints[] = {
      {kHintH1On, true},   {kHintH4, true},       {kHintH2On, true},    {kHintH5, true},
      {kHintH3On, true},   {kHintH6, true},       {kHintH1Off, false},  {kHintH2Off, false},
      {kHintH3Off, false}, {kOfferingHint, true}, {kArtItemHint, true}, {kArtPuzzleHint, true},
  };
  k = 0;
  // Hint01 to Hint06 switch hints on, Hint07 to Hint09 switch the three movers' hints off, and
  // Hint10 to Hint12 belong to the attic item's message. Wiring uses 7 and 8 as plain numbers in
  // its table of movers.
  for (const auto& [target, available] : kHints) {
    std::string label = HintNode(++k);
    g_.Node<SetHintAvailableNode>(label)
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{})
        .Set("Reset Hint Timer", true);
    g_.Link(O(target), label + ".Target");
  }

  k = 0;
  for (const char* checkpoint : kCheckpoints)
    g_.Node<SaveProgressAndCheckpointNode>(Numbered("Save", ++k))
        .Set("Checkpoint Name", std::string(checkpoint));
  g_.Node<LevelCompleteNode>("LevelComplete1");
  g_.Node<UnlockFaceNode>("Unlock1");
  Targets("Unlock1", {kOfferingFaceUnlock});
  g_.Node<LockFaceNode>("Lock1");
  Targets("Lock1", {kLockedAfterOffering});
  g_.Node<engine::CompareBoolNode>("Bool1");
  g_.Link(kNamedCutsceneSaved, "Bool1.Bool");

  // The cutscenes: cutscene, end face.
  const int kCutscenes[][2] = {{kCutsceneA, kEndFaceA},
                               {kCutsceneB, kEndFaceB},
                               {kCutsceneC, kEndFaceC},
                               {kOfferingCutscene, kOfferingEndFace},
                               {kPickupCutscene, kPickupEndFace}};
  k = 0;
  for (const auto& c : kCutscenes) {
    std::string label = Numbered("Cutscene", ++k);
    g_.Link(O(c[0]), label + ".Cutscene");
    g_.Link(O(c[1]), label + ".EndFace");
  }
}

// The graph's calls on components of looked-up objects; a missing component skips the call.
void AtticFinal::Declaration::Methods() {
  // Odd steps hide the HUD and even ones bring it back, so Hud07 and Hud08 enclose the offering's
  // cutscene. Hud11 has no partner: the HUD stays hidden from the closing sequence on.
  const bool kHudShown[] = {false, true, false, true, false, true, false, true, false, true, false};
  for (int k = 1; k <= 11; ++k) {
    bool shown = kHudShown[k - 1];
    // The setter is static and needs no instance, but the step is still bound to the controller
    // object, so a missing controller skips it. The flag is captured by value because the loop
    // variable is gone when the step runs.
    g_.Method<CindralController>(Hud(k), O(kHud1 + k - 1),
                                 [shown](CindralController&, const SocketValues&) {
                                   CindralController::SetHudVisible(shown);
                                 });
  }
  // These steps only ask for the switch. The checkpoint hangs on the switcher's Switched event, so
  // it is saved when the change is reported and not when it is requested.
  for (int k = 1; k <= 3; ++k)
    g_.Method<EnvironmentSwitcher>(Numbered("Preset", k), O(kPresetA + k - 1),
                                   [](EnvironmentSwitcher& switcher, const SocketValues& s) {
                                     switcher.SwitchTo(s.Text(0));
                                   })
        .Set("Preset", std::string(kPresets[k - 1]));
  for (int k = 1; k <= 3; ++k)
    g_.Method<GogglesReactiveBase>(
        Numbered("Reactor", k), O(kReactorA + k - 1),
        [](GogglesReactiveBase& reactor, const SocketValues&) { reactor.StopListening(); });
  // The two feature calls use separate labels for one camera effects object. The offering turns
  // all five features on, and the second pickup later leaves just the first and third.
  g_.Method<QMPostFXStack>("Features1", O(kPostFxOffering),
                           [](QMPostFXStack& stack, const SocketValues&) {
                             stack.SetFeatures(true, true, true, true, true);
                           });
  g_.Method<QMPostFXStack>("Features2", O(kPostFxPickup),
                           [](QMPostFXStack& stack, const SocketValues&) {
                             stack.SetFeatures(true, false, true, false, false);
                           });
  g_.Method<ObjectGroupToggle>(
      "Group1", O(kObjectGroup),
      [](ObjectGroupToggle& group, const SocketValues&) { group.SetActive(true, false); });
  // The closing movie: the flag its end needs is set as it starts.
  AtticFinal* graph = &g_;
  // The callback holds a pointer to the graph, not to this Declaration, since it runs long after
  // the constructor has ended.
  g_.Method<FullScreenMoviePlayer>("Movie1", O(kMovieStart),
                                   [graph](FullScreenMoviePlayer& player, const SocketValues& s) {
                                     // Set before playback starts, so that a finish reported at
                                     // once would still find the gate open.
                                     graph->SetVariableValue(kClosingMovieRequested, true);
                                     // The socket indices follow the order of the Set calls below:
                                     // path 0, cancel 1, scaling 2, fade time 3. The colour is
                                     // passed directly and takes no index, so reordering the Set
                                     // calls would mix up the arguments.
                                     player.PlayMovieWithFade(s.Text(0), s.Bool(1), s.Int(2),
                                                              engine::Color::Black(), s.Float(3));
                                   })
      .Set("Movie Path", std::string(kMoviePath))
      .Set("Cancel On Input", false)
      .Set("Scaling Mode", 1)
      .Set("Fade Time", kMovieFade);
  // Gives the step a Skipped output. With no player the callback does not run and no movie end can
  // follow, so Wiring needs this output to finish the level.
  g_.MethodReportsSkips("Movie1");
}

// A run of steps, each going on from the one before through its Out.
void AtticFinal::Declaration::Chain(std::initializer_list<std::string> steps) {
  // The first step gets no incoming link here; the caller has to lead something into it. An empty
  // or single-step list links nothing.
  const std::string* previous = nullptr;
  for (const std::string& step : steps) {
    if (previous != nullptr) {
      std::string from = *previous;
      // Cuts the input name off the previous step and continues from that node's Out: "Vis3.Turn
      // On" followed by "Hint01.In" links "Vis3.Out" to "Hint01.In". Nodes that continue from
      // After Delay or Finished cannot be chained past and are linked by hand.
      std::size_t dot = from.find('.');
      g_.Link((dot == std::string::npos ? from : from.substr(0, dot)) + ".Out", step);
    }
    previous = &step;
  }
}

void AtticFinal::Declaration::Wiring() {
  // Arrival: the object shown, hints H1 and H4.
  g_.Link(O(kWatchedFace) + ".On Arrived", "Vis3.Turn On");
  Chain({"Vis3.Turn On", "Hint01.In", "Hint02.In"});

  // The named cutscene's end saves its checkpoint once.
  g_.Link(O(kControllerShared) + ".Cutscene Name", "finishedCutsceneName");
  // The event comes for whichever cutscene the controller reports, so the stored name is compared
  // first and other cutscenes stop at String5.
  g_.Link(O(kControllerShared) + ".Cutscene Finished", "String5.In");
  g_.Link("String5.Same", "Bool1.In");
  // Only the False output is linked. Once the flag is true, a later end of the same cutscene goes
  // no further, and the flag is already set when Save6 runs.
  g_.Link("Bool1.False", "SetBool3.Set True");
  g_.Link("SetBool3.Target", kNamedCutsceneSaved);
  g_.Link("SetBool3.Out", "Save6.In");

  // Each applied preset saves its checkpoint.
  g_.Link(O(kEnvironment) + ".Index", "environmentPreset");
  g_.Link(O(kEnvironment) + ".Switched", "Switch1.In");
  // Output 1 leads to Save3, output 2 to Save4 and output 3 to Save5.
  for (int k = 1; k <= 3; ++k)
    g_.Link("Switch1.Output " + std::to_string(k), Numbered("Save", k + 2) + ".In");

  // The first two movers: a hint off, the HUD hidden, the eyepiece check started beside the
  // reactor's switch-off and the pause, the cutscene, the HUD back, the next entry active.
  const int kMovers[][3] = {{kMoverA, 7, 1}, {kMoverB, 8, 2}};
  // For mover A, k is 1: Hint07, Hud01, Reactor1, Delay5, Cutscene1, Hud02 and State1. For mover B
  // it is 2: Hint08, Hud03, Reactor2, Delay6, Cutscene2, Hud04 and State2.
  for (const auto& [mover, hint, k] : kMovers) {
    std::string hide = Hud(2 * k - 1);
    g_.Link(O(mover) + ".Finished", HintNode(hint) + ".In");
    Chain({HintNode(hint) + ".In", hide + ".In"});
    // A second link from the same output, so the long check runs beside the main line and does not
    // hold up the cutscene. Both movers use the one Delay1 node.
    g_.Link(hide + ".Out", "Delay1.In");
    g_.Link(hide + ".Out", Numbered("Reactor", k) + ".In");
    Chain({Numbered("Reactor", k) + ".In", Numbered("Delay", k + 4) + ".In"});
    // Linked from After Delay because Chain would go on from Out and the cutscene would not be
    // tied to the end of the pause.
    g_.Link(Numbered("Delay", k + 4) + ".After Delay", Numbered("Cutscene", k) + ".In");
    g_.Link(Numbered("Cutscene", k) + ".Finished", Hud(2 * k) + ".In");
    Chain({Hud(2 * k) + ".In", Numbered("State", k) + ".In"});
  }
  // The eyepiece check: with the eyepiece on, the sound, a white flash behind which it goes off.
  g_.Link("Delay1.After Delay", "GogglesState1.In");
  // Without goggles on there is nothing to take off, and no link follows that case.
  g_.Link("GogglesState1.Goggles On", "Sound1.In");
  g_.Link("Sound1.Out", "Fade2.FadeOut");
  // The goggles go off when the white fade has finished, while the screen is covered; only then
  // does the picture fade back in.
  g_.Link("Fade2.FadeOutFinished", "Goggles1.In");
  g_.Link("Goggles1.Out", "Fade1.FadeIn");

  // The third mover, only with the expected object.
  g_.Link(O(kMoverC) + ".Item", O(kMovedObject));
  g_.Link(O(kMoverC) + ".Finished", "Objects1.In");
  // Another object at the mover ends here: no other result is linked, so the hint, the HUD and the
  // third entry stay as they are.
  g_.Link("Objects1.Same", "Reactor3.In");
  Chain({"Reactor3.In", "Hint09.In", "Hud05.In", "Cutscene3.In"});
  g_.Link("Cutscene3.Finished", "Group1.In");
  Chain({"Group1.In", "Hud06.In", "State3.In"});

  // The entries, also reached by developer commands 1 to 3.
  const int kEntries[] = {kEntryA, kEntryB, kEntryC};
  // Entry and command meet at the same Preset step, so a command has all the later effects of
  // entering, hints and checkpoint included. The comparison with command k keeps the other buttons
  // from starting this preset.
  for (int k = 1; k <= 3; ++k) {
    g_.Link(O(kEntries[k - 1]) + ".Entered", Numbered("Preset", k) + ".In");
    g_.Link(O(kCommand1 + k - 1) + ".Button Name", Numbered("command", k));
    g_.Link(O(kCommand1 + k - 1) + ".On Button Pressed", Numbered("String", k) + ".In");
    g_.Link(Numbered("String", k) + ".Same", Numbered("Preset", k) + ".In");
  }
  Chain({"Preset1.In", "Hint03.In", "Hint04.In"});
  Chain({"Preset2.In", "Vis2.Turn Off", "Hint05.In", "Hint06.In"});
  // The third preset has no hints to show; it sets the attic pickup and the stand to their next
  // state instead.
  Chain({"Preset3.In", "State4.In"});

  // The attic item's message: hints on the stand, the art room's item and its puzzle; saved.
  g_.Link(O(kAtticPickup) + ".On Message Dimissed", "Hint10.In");
  Chain({"Hint10.In", "Hint11.In", "Hint12.In", "Save1.In"});

  // Drops: every drop stores its item; a valid one goes to its check.
  const int kReceivers[] = {kOfferingArt, kOfferingAttic, kFinalReceiver};
  // All three item arguments write the same variable, so it holds the latest drop whatever its
  // outcome. Only the valid event runs the placement check.
  for (int k = 1; k <= 3; ++k) {
    std::string receiver = O(kReceivers[k - 1]);
    for (const char* argument : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      g_.Link(receiver + "." + argument, Numbered("droppedItem", k));
    g_.Link(receiver + ".Valid Item Dropped", Numbered("Place", k) + ".In");
  }
  // The offering, once both items are placed, in either order.
  g_.Link("Place1.Correct", "SetBool1.Set True");
  g_.Link("SetBool1.Target", kArtRoomItemPlaced);
  // The flag is written before the And node runs. If the art room's item comes first, And1 sees
  // true and false; the second item's own SetBool runs it again with both true.
  g_.Link("SetBool1.Out", "And1.In");
  g_.Link("Place2.Correct", "SetBool2.Set True");
  g_.Link("SetBool2.Target", kAtticItemPlaced);
  g_.Link("SetBool2.Out", "And1.In");
  g_.Link("And1.Result", "State5.In");
  // The stand changes state before the pause and the cutscene, not after them.
  Chain({"State5.In", "Features1.In", "Hud07.In", "Delay3.In"});
  g_.Link("Delay3.After Delay", "Cutscene4.In");
  g_.Link("Cutscene4.Finished", "Hud08.In");
  // The save comes last, after the puzzle state and the face locks have been changed for the next
  // stage.
  Chain({"Hud08.In", "Anim1.In", "State6.In", "Unlock1.In", "Lock1.In", "Save2.In"});

  // The second pickup: taken, its component off; its message dismissed, the last cutscene.
  g_.Link(O(kSecondPickup) + ".On Solved", "Component2.Turn Off");
  g_.Link(O(kSecondPickup) + ".On Message Dimissed", "Features2.In");
  Chain({"Features2.In", "Hud09.In", "Cutscene5.In"});
  g_.Link("Cutscene5.Finished", "Hud10.In");
  Chain({"Hud10.In", "State7.In"});

  // The closing sequence, also reached by developer command 4 at its HUD step; the movie's end
  // completes the level, or Level Complete stands in for a movie that cannot start.
  g_.Link("Place3.Correct", "Vis1.Turn Off");
  // Half a second passes before the door clip is started and another half second before the movie
  // is called for.
  Chain({"Vis1.Turn Off", "Component1.Turn On", "Hud11.In", "Delay2.In"});
  g_.Link(O(kCommand4) + ".Button Name", "command4");
  g_.Link(O(kCommand4) + ".On Button Pressed", "String4.In");
  // Joins after Vis1 and Component1, so the command leaves the curtain and the lantern as they
  // are.
  g_.Link("String4.Same", "Hud11.In");
  g_.Link("Delay2.After Delay", "Anim2.In");
  Chain({"Anim2.In", "Delay4.In"});
  g_.Link("Delay4.After Delay", "Movie1.In");
  g_.Link("Movie1.Skipped", "LevelComplete1.In");
  // Completion has two ways in: a finished movie, or a skipped Movie1 step.
  g_.Link(O(kMoviePlayer) + ".MovieFinished", "LevelComplete1.In");
  // Holds back an end that the player reports before the closing movie has been requested, so
  // another movie on the same player does not complete the level.
  g_.GateOnce(O(kMoviePlayer) + ".MovieFinished", kClosingMovieRequested);
}

// Returns null for labels outside 1 to 87 and for the moved object at 87, so callers have to test
// the result before using it as text.
const char* AtticFinal::ObjectName(int label) {
  if (label < 1 || label > kObjectCount) return nullptr;
  // NameOf gives null for the command sources, so the script master's name is supplied here.
  if (label >= kCommand1 && label <= kCommand4) return engine::ScriptMaster::kObjectName.data();
  return NameOf(label);
}

// The single source of object labels: binding and linking both go through it, so the two spellings
// cannot drift apart.
std::string AtticFinal::ObjectLabel(int label) {
  return engine::NumberedLabel("O", label);
}

// The order lets each link find both its ends declared: Nodes refers to variables and objects, and
// Wiring to all of these and to the method steps.
AtticFinal::AtticFinal() {
  Declaration d(*this);
  d.Variables();
  d.Objects();
  d.Nodes();
  d.Methods();
  d.Wiring();
}

AtticFinalComponent::AtticFinalComponent()
    : engine::GraphComponent(std::make_unique<AtticFinal>()) {}

// Without a graph the answer is false after a logged error, which a caller cannot tell from a flag
// that is really false.
bool AtticFinalComponent::Flag(const char* name) const {
  if (Graph() == nullptr) {
    engine::Log::Error(std::string("AtticFinal has no graph to read '") + name + "' from", this);
    return false;
  }
  return GetVariable(name).AsBool();
}

// Without a graph the value is dropped after a logged error. Writing a placed-item flag here does
// not start the offering, because And1 is run from the SetBool nodes alone.
void AtticFinalComponent::SetFlag(const char* name, bool value) {
  if (Graph() == nullptr) {
    engine::Log::Error(std::string("AtticFinal has no graph to write '") + name + "' to", this);
    return;
  }
  SetVariable(name, engine::Variant(value));
}

}  // namespace cindral::levels
