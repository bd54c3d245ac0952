/*
 * Builds the whole event logic of one game area as a graph of named nodes, so almost nothing here
 * runs as ordinary game code. The Curiosity constructor runs five declaration steps in a fixed
 * order: variables, scene object bindings, nodes, method calls, then the links between sockets. In
 * play, control enters at an event of a bound object, such as a solved item, a drop or a ring
 * movement, and follows the links from one node's output to the next node's input. Nodes share
 * state through graph variables, chiefly mechanismInEvenPose, ringWatchEnabled and setUpDone.
 * CuriosityComponent owns the graph and lets callers read or write its exposed flags by name.
 */
#include "game/levels/curiosity/Curiosity.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Variant.h"
#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/core/CindralController.h"
#include "game/levels/curiosity/CuriosityAreaData.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/materials/SharedMaterialSwapper.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;
using namespace curiosity;

namespace {

// Numbers a label from its prefix: N("Wait", 3) gives "Wait3". Links find nodes by these strings,
// so a label has to be spelled the same way where it is declared and where it is wired.
std::string N(const char* prefix, int k) { return prefix + std::to_string(k); }
// Builds binding names apart from node labels by the "O_" prefix. O("Marker0_", 1) gives
// "O_Marker0_1", where the underscore keeps the object's number apart from the binding's number.
// kAnims writes such names out in full, so a renamed role has to be changed there too.
std::string O(const std::string& role, int k) { return "O_" + role + std::to_string(k); }
std::string O(const std::string& role) { return "O_" + role; }

// Saved animations 1 to 17: target binding, clip (or the variable holding it), whether other
// clips stop, whether input is blocked, whether the end is recorded.
struct AnimRow {
  const char* target;
  const char* clip;
  bool clip_in_variable;
  bool stop_other, block, save;
};
// A row's position decides its label: the first row becomes Anim1. Inserting a row in the middle
// renumbers the later ones and detaches them from their links. Rows 4 and 6 hold equal values, yet
// both are needed, because Anim4 and Anim6 hang on different outputs of Switch1.
constexpr AnimRow kAnims[] = {
    {"O_Animated1_1", kCabinetOpenClip, false, true, true, true},
    {"O_Animated1_2", kCabinetDrawerClip, false, true, true, true},
    {"O_Mechanism1", kMechanismRiseClip, false, true, true, true},
    {"O_Mechanism2", "firstOddPoseClip", true, true, true, true},
    {"O_Mechanism3", "firstEvenPoseClip", true, true, true, true},
    {"O_Mechanism2", "firstOddPoseClip", true, true, true, true},
    {"O_Mechanism3", "firstEvenPoseClip", true, true, true, true},
    {"O_Mechanism4", "oddPoseClip", true, true, true, true},
    {"O_Mechanism5", "oddPoseClip", true, true, true, true},
    {"O_Mechanism6", "evenPoseClip", true, true, true, true},
    {"O_Mechanism7", "evenPoseClip", true, true, true, true},
    {"O_Mechanism8", "evenPoseClip", true, true, true, true},
    {"O_Mechanism3", "firstEvenPoseClip", true, true, true, true},
    {"O_Mechanism9", kMechanismAfterCutsceneClip, false, true, true, true},
    {"O_Mechanism9", kMechanismFlashClip, false, false, true, true},
    {"O_Animated3", kBirdCageClip, false, true, false, false},
    {"O_FirstShown2", kBirdClip, false, true, false, true},
};

// Seconds for Wait1 to Wait8, by position. The third value, 3.0, is therefore Wait3, the pause
// after the second watched item is solved.
constexpr float kDelays[] = {0.5f, 1.0f, 3.0f, 0.5f, 1.0f, 0.3f, 0.3f, 1.0f};

}  // namespace

// Groups the declaration steps so that the helpers need not be part of Curiosity itself. As a
// nested class it may reach that class's non-public members, such as model_ and globe_.
class Curiosity::Declaration {
 public:
  explicit Declaration(Curiosity& g) : g_(g) {}

  void Variables();
  void Objects();
  void Nodes();
  void Methods();
  void Wiring();

 private:
  // Links several bindings to one target socket, in the order given. Calls for the same socket add
  // up: Lock3 receives its six faces from six separate calls.
  void Targets(const std::string& socket, std::initializer_list<std::string> bindings) {
    for (const std::string& b : bindings) g_.Link(b, socket);
  }
  // Each step fired by the Out of the one before.
  void Chain(std::initializer_list<std::string> steps);

  // Not owned. The helper is a local of the Curiosity constructor, so the graph outlives it.
  Curiosity& g_;
};

void Curiosity::Declaration::Variables() {
  // IsExposed scans this same array, so a name added to kExposed becomes both a variable here and
  // a flag that GetFlag and SetFlag accept.
  for (const char* name : kExposed) g_.Var(name, false).Expose(name);
  for (const char* name : {"stoppedSegment", "stoppedSegmentOutput", "currentSegment",
                           "currentSegmentOutput", "activationSegment", "activationOutput"})
    g_.Var(name, 0);
  // The pose clips sit in variables because several animation nodes read the same one:
  // evenPoseClip feeds Anim10, Anim11 and Anim12, so one value changes all three.
  g_.Var("oddPoseClip", std::string(kOddPoseClip));
  g_.Var("evenPoseClip", std::string(kEvenPoseClip));
  g_.Var("firstOddPoseClip", std::string(kFirstOddPoseClip));
  g_.Var("firstEvenPoseClip", std::string(kFirstEvenPoseClip));
  g_.Var("loadedAreaName", std::string());
  g_.Var("loadedAreaNameForHints", std::string());
  // Three variables with one value, each with its own reader: String1 for the set-up, String4 for
  // the hints, and UnlockArea1 for the area to unlock.
  for (const char* name : {"ownAreaName", "ownAreaNameForHints", "ownAreaNameToUnlock"})
    g_.Var(name, std::string(kCuriosityScene));
  g_.Var("debugCommand1", std::string());
  g_.Var("debugCommand2", std::string());
  g_.Var("debugCommandText1", std::string(kDebugCommands[0]));
  // Always overwritten by a drop before a test reads it.
  for (int k = 1; k <= 4; ++k) g_.Var(N("droppedItem", k), std::string("None"));
  g_.Var("blackboardObjectName", std::string());
  g_.Var("blackboardVariableName", std::string());
  g_.Var("currentFaceObject", engine::Variant());
}

// The heard objects first (36 scene subscriptions), the script master's two command
// subscriptions, then what the reactions act on.
void Curiosity::Declaration::Objects() {
  for (int k = 1; k <= 4; ++k)
    g_.Bind(O("Watched", k), kWatched[k - 1])
        .Events<PuzzleItemSolvedEvent>()
        .Kind("PuzzleItemButton");
  for (int k = 1; k <= 4; ++k)
    g_.Bind(O("Receiver", k), kReceivers[k - 1])
        .Events<InventoryDroppedOnReceiverEvent>()
        .Kind("PuzzleItemReceiveInventory");
  // The ring is bound separately for each event because the two start different work: coming to
  // rest may pose the mechanism, while a segment change only moves the lit marker.
  g_.Bind(O("RingRest"), kRing)
      .Events<PuzzleItemRotateSegments>({"On Finished Moving"})
      .Kind("PuzzleItemRotateSegments");
  g_.Bind(O("RingChange"), kRing).Events<PuzzleItemRotateSegments>({"On Segment Change"});
  // Two subscriptions to the same controller event, each writing its own area name variable, so
  // the set-up and the hints never read each other's value.
  for (int k = 1; k <= 2; ++k)
    g_.Bind(O("Entered", k), kCuriosityController).Events<CindralController>({"Sub Level Loaded"});
  for (int k = 1; k <= 3; ++k)
    g_.Bind(O("Pickup", k), kPickups[k - 1]).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  g_.SharedEventsHere();
  for (int k = 1; k <= 2; ++k)
    g_.BindShared(N("H_Command", k), engine::kScriptMasterObject).Events<DebugCommandEventNode>();

  // The controller's calls, each on its own binding.
  for (int k = 1; k <= 7; ++k) g_.Bind(O("Hud", k), kCuriosityController);
  g_.Bind(O("Exit"), kCuriosityController);
  g_.Bind(O("CurrentFace"), kCuriosityController);
  g_.Bind(O("Watched1Hint"), kWatched[0]);
  g_.Bind(O("Watched3State"), kWatched[2]);
  g_.Bind(O("Watched4State"), kWatched[3]);
  g_.Bind(O("Receiver1State2"), kReceivers[0]);
  g_.Bind(O("Receiver1State11"), kReceivers[0]);
  g_.Bind(O("Receiver2State10"), kReceivers[1]);
  g_.Bind(O("Receiver3State12"), kReceivers[2]);
  g_.Bind(O("Receiver3Hint"), kReceivers[2]);
  g_.Bind(O("Receiver3Shown"), kReceivers[2]);
  g_.Bind(O("Receiver4State9"), kReceivers[3]);
  g_.Bind(O("Pickup1State8"), kPickups[0]);
  g_.Bind(O("Pickup2State4"), kPickups[1]);
  g_.Bind(O("Pickup3State5"), kPickups[2]);
  g_.Bind(O("Pickup3Shown"), kPickups[2]);
  g_.Bind(O("RingRead1"), kRing);
  g_.Bind(O("RingRead3"), kRing);
  g_.Bind(O("Animated1_1"), kAnimated[0]).Kind("Animation");
  g_.Bind(O("Animated1_2"), kAnimated[0]);
  g_.Bind(O("Mechanism", 1), kAnimated[1]).Kind("Animation");
  // With the first and the tenth, ten bindings refer to the same scene object. Anim4 to Anim15 and
  // Anim3 reach it through the first nine, and Vis2 uses the tenth.
  for (int k = 2; k <= 9; ++k) g_.Bind(O("Mechanism", k), kAnimated[1]);
  // The set-up shows and hides the mechanism.
  g_.Bind(O("Mechanism", 10), kAnimated[1]).Kind("VisibilityController");
  g_.Bind(O("Animated3"), kAnimated[2]).Kind("Animation");
  g_.Bind(O("FirstShown1"), kFirstReceiverShown).Kind("Animation");
  g_.Bind(O("FirstShown2"), kFirstReceiverShown);
  g_.Bind(O("SecondPlaced1"), kSecondPlaced).Kind("PuzzleItem");
  g_.Bind(O("SecondPlaced2"), kSecondPlaced);
  g_.Bind(O("FourthPlaced1"), kFourthPlaced).Kind("PuzzleItem");
  g_.Bind(O("FourthPlaced2"), kFourthPlaced);
  for (int k = 1; k <= 4; ++k) g_.Bind(O("Retired", k), kRetired[k - 1]).Kind("PuzzleItem");
  g_.Bind(O("ActivatedWithFirst"), kActivatedWithFirstReceiver).Kind("PuzzleItem");
  for (int k = 1; k <= 2; ++k) g_.Bind(O("EntryHint", k), kEntryHints[k - 1]);
  g_.Bind(O("SetUpToggled"), kSetUpToggled);
  for (int k = 1; k <= 5; ++k) g_.Bind(O("ShownAfterRing", k), kShownAfterRing[k - 1]);
  for (int k = 1; k <= 5; ++k) g_.Bind(O("HiddenAfterRing", k), kHiddenAfterRing[k - 1]);
  // Each marker twice: lit (and shown after the ring cutscene), and dark.
  for (int s = 0; s <= 4; ++s)
    g_.Bind(O("Marker" + std::to_string(s) + "_", 1), kMarkers[s]).Kind("SharedMaterialSwapper");
  for (int s = 0; s <= 4; ++s) g_.Bind(O("Marker" + std::to_string(s) + "_", 2), kMarkers[s]);
  // Faces.
  g_.Bind(O("FirstReceiverFace", 1), kFirstReceiverFace).Kind("Face");
  for (int k = 2; k <= 3; ++k) g_.Bind(O("FirstReceiverFace", k), kFirstReceiverFace);
  g_.Bind(O("ThirdReceiverFace", 1), kThirdReceiverFace).Kind("Face");
  g_.Bind(O("ThirdReceiverFace", 2), kThirdReceiverFace);
  g_.Bind(O("MechanismFace", 1), kMechanismFace).Kind("Face");
  for (int k = 2; k <= 3; ++k) g_.Bind(O("MechanismFace", k), kMechanismFace);
  g_.Bind(O("SecondOpens"), kSecondWatchedOpens).Kind("Face");
  g_.Bind(O("SecondLocks"), kSecondWatchedLocks).Kind("Face");
  g_.Bind(O("AfterFirstWatched"), kAfterFirstWatched).Kind("Face");
  g_.Bind(O("AfterFirstCutscene"), kAfterFirstCutscene).Kind("Face");
  g_.Bind(O("LockedAfterThird"), kLockedAfterThirdReceiver).Kind("Face");
  g_.Bind(O("LockedAtSetUp"), kLockedAtSetUp).Kind("Face");
  g_.Bind(O("ThirdOpens", 1), kThirdWatchedOpens).Kind("Face");
  g_.Bind(O("ThirdOpens", 2), kThirdWatchedOpens);
  g_.Bind(O("ExitEndFace"), kExitEndFace).Kind("Face");
  for (int k = 1; k <= 6; ++k) {
    g_.Bind(O("Grouped" + std::to_string(k) + "_", 1), kGroupedFaces[k - 1]).Kind("Face");
    g_.Bind(O("Grouped" + std::to_string(k) + "_", 2), kGroupedFaces[k - 1]);
  }
  // Only compared, never locked or unlocked: Objects1 checks the player's current face against
  // this one before the camera glides to the ring.
  g_.Bind(O("Grouped6_", 3), kGroupedFaces[5]);
  for (int k = 1; k <= 6; ++k) g_.Bind(O("RingLock", k), kLockedAfterRing[k - 1]).Kind("Face");
  for (int k = 1; k <= 4; ++k) g_.Bind(O("Cutscene", k), kCutscenes[k - 1]).Kind("Cutscene");
  g_.Bind(O("RingPoint", 1), kRingCameraPoint);
  g_.Bind(O("RingPoint", 2), kRingCameraPoint);
  g_.Bind(O("ChartPoint"), kChartCameraPoint);
}

// In node order: the model first, the globe after the two log nodes.
void Curiosity::Declaration::Nodes() {
  // The same label constant is used again when the nested graph's output is linked and in the
  // update order.
  g_.Nest(kModelLabel, g_.model_);
  for (int k = 1; k <= 2; ++k)
    g_.Node<engine::LogNode>(N("Log", k))
        .Set("Prefix", std::string())
        .Set("Target", VariantList{})
        .Set("Postfix", std::string());
  g_.Nest(kGlobeLabel, g_.globe_);

  int k = 0;
  // The counter is raised before use, so labels start at 1 while the array starts at 0. The same
  // pattern returns in the table loops below.
  for (float seconds : kDelays)
    g_.Node<WaitNode>(N("Wait", ++k))
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);

  k = 0;
  for (const AnimRow& a : kAnims) {
    const std::string label = N("Anim", ++k);
    auto node = g_.Node<PlaySavedAnimationNode>(label)
                    .Set("Speed Factor", 1.0f)
                    .Set("Wrap Mode", 0)
                    .Set("Stop Other Animation", a.stop_other)
                    .Set("Block Input While Playing", a.block)
                    .Set("Should Save", a.save);
    // The clip text is either the name of a variable, linked so that the node reads its value, or
    // the clip itself, set as a constant. A wrong clip_in_variable would make a variable's name
    // pass for a clip.
    if (a.clip_in_variable) {
      g_.Link(a.clip, label + ".Animation");
    } else {
      node.Set("Animation", std::string(a.clip));
    }
    g_.Link(a.target, label + ".Target");
  }

  // Puzzle states; the disabling ones keep the start value 0.
  const int kStateValues[] = {0, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 2};
  for (k = 1; k <= 13; ++k) {
    auto node = g_.Node<SetPuzzleStateNode>(N("State", k))
                    .Set("Cross Scene: Scene Name", std::string())
                    .Set("Cross Scene: Target Name", VariantList{});
    // Entries 1 and 9 to 12 are zero, so State1 and State9 to State12 are left without an explicit
    // value.
    if (kStateValues[k - 1] != 0) node.Set("State", kStateValues[k - 1]);
  }
  // The second and fourth placed items are put into state 0 here along with the retired ones.
  // State3 and State6 set them to 2 later, once the right item lands on their receiver.
  Targets("State1.Target", {O("Retired", 1), O("FourthPlaced2"), O("Retired", 2),
                            O("SecondPlaced2"), O("Retired", 3), O("Retired", 4)});
  Targets("State2.Target", {O("Receiver1State2"), O("ActivatedWithFirst")});
  Targets("State3.Target", {O("SecondPlaced2")});
  Targets("State4.Target", {O("Pickup2State4")});
  Targets("State5.Target", {O("Pickup3State5")});
  Targets("State6.Target", {O("FourthPlaced2")});
  Targets("State7.Target", {O("Watched3State")});
  Targets("State8.Target", {O("Pickup1State8")});
  Targets("State9.Target", {O("Receiver4State9")});
  Targets("State10.Target", {O("Receiver2State10")});
  Targets("State11.Target", {O("Receiver1State11")});
  Targets("State12.Target", {O("Receiver3State12")});
  Targets("State13.Target", {O("Watched4State")});

  for (k = 1; k <= 5; ++k) g_.Node<LockFaceNode>(N("Lock", k));
  Targets("Lock1.Target", {O("SecondLocks")});
  Targets("Lock2.Target", {O("LockedAfterThird")});
  // These are the same six faces that Unlock6 opens, through different bindings. The ring sequence
  // opens them, and solving the third watched item locks them again.
  for (int f = 1; f <= 6; ++f) Targets("Lock3.Target", {O("Grouped" + std::to_string(f) + "_", 1)});
  Targets("Lock4.Target", {O("LockedAtSetUp")});
  for (int f = 1; f <= 6; ++f) Targets("Lock5.Target", {O("RingLock", f)});

  for (k = 1; k <= 6; ++k) g_.Node<UnlockFaceNode>(N("Unlock", k));
  Targets("Unlock1.Target", {O("FirstReceiverFace", 1)});
  Targets("Unlock2.Target", {O("SecondOpens")});
  Targets("Unlock3.Target", {O("ThirdReceiverFace", 1)});
  Targets("Unlock4.Target", {O("MechanismFace", 1)});
  Targets("Unlock5.Target", {O("ThirdOpens", 1)});
  Targets("Unlock6.Target", {O("Grouped6_", 2)});
  for (int f = 1; f <= 5; ++f) Targets("Unlock6.Target", {O("Grouped" + std::to_string(f) + "_", 2)});

  // Row order gives Focus1 to Focus6. Several faces here are also opened by an unlock node, for
  // which they have a separate binding.
  const std::pair<std::string, float> kFocus[] = {
      {O("AfterFirstWatched"), 1.0f},   {O("SecondOpens"), 1.0f},
      {O("FirstReceiverFace", 2), 1.0f}, {O("ThirdReceiverFace", 2), 0.5f},
      {O("MechanismFace", 2), 0.8f},     {O("AfterFirstCutscene"), 0.5f}};
  k = 0;
  for (const auto& [face, speed] : kFocus) {
    const std::string label = N("Focus", ++k);
    g_.Node<FocusOnFaceNode>(label)
        .Set("Speed Factor", speed)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
    g_.Link(face, label + ".Face");
  }

  // Glide1 and Glide2 go to the same point at different speeds: 0.1 for the approach that
  // activates the mechanism, 0.5 when the ring comes to rest later.
  const std::pair<std::string, float> kGlides[] = {
      {O("RingPoint", 1), 0.1f}, {O("RingPoint", 2), 0.5f}, {O("ChartPoint"), 0.01f}};
  k = 0;
  for (const auto& [point, speed] : kGlides) {
    const std::string label = N("Glide", ++k);
    g_.Node<AnimateToPointWithinFaceNode>(label).Set("Speed Factor", speed);
    g_.Link(point, label + ".Target Transform");
  }

  for (k = 1; k <= 4; ++k) {
    const std::string label = N("Place", k);
    // The second receiver is the exception: its expected item is the name of the object that
    // becomes visible, not an entry of kReceiverItems.
    const std::string correct = k == 2 ? kSecondPlaced : kReceiverItems[k - 1];
    g_.Node<PlaceInventoryItemNode>(label)
        .Set("CorrectObject", correct)
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
    // The node reads the dropped name through a variable, which the receiver's own events fill in
    // Wiring.
    g_.Link(N("droppedItem", k), label + ".Object");
  }
  g_.Link(O("FirstShown1"), "Place1.ObjectToMakeVisible");
  g_.Link(O("SecondPlaced1"), "Place2.ObjectToMakeVisible");
  g_.Link(O("Receiver3Shown"), "Place3.ObjectToMakeVisible");
  g_.Link(O("FourthPlaced1"), "Place4.ObjectToMakeVisible");

  // Pairs a cutscene with the face given as its end. Cutscene2, for example, ends on the
  // mechanism's face, where the poses are then to be seen.
  const std::pair<std::string, std::string> kCuts[] = {
      {O("Cutscene", 1), O("FirstReceiverFace", 3)},
      {O("Cutscene", 2), O("MechanismFace", 3)},
      {O("Cutscene", 3), O("ThirdOpens", 2)},
      {O("Cutscene", 4), O("ExitEndFace")}};
  k = 0;
  for (const auto& [cutscene, face] : kCuts) {
    const std::string label = N("Cutscene", ++k);
    g_.Node<TriggerCutsceneNode>(label);
    g_.Link(cutscene, label + ".Cutscene");
    g_.Link(face, label + ".EndFace");
  }

  // By position, Save1, Save2 and Save7 also make the dev save. The array must keep one entry for
  // each checkpoint used in the loop below.
  const bool kDevSave[] = {true, true, false, false, false, false, true, false, false};
  for (k = 1; k <= 9; ++k)
    g_.Node<SaveProgressAndCheckpointNode>(N("Save", k))
        .Set("With Checkpoint", std::string(kCheckpoints[k - 1]))
        .Set("Plus Dev Save", kDevSave[k - 1]);

  // One node serves one set of objects, and the input that is fired decides the effect: Vis1 and
  // Vis4 are turned on, Vis3 is turned off, and Vis2 is toggled.
  for (k = 1; k <= 4; ++k) g_.Node<ToggleVisibilityNode>(N("Vis", k));
  for (int s : {1, 2, 3, 4, 5}) Targets("Vis1.Target", {O("ShownAfterRing", s)});
  for (int s : {1, 0, 4, 3, 2}) Targets("Vis1.Target", {O("Marker" + std::to_string(s) + "_", 1)});
  Targets("Vis2.Target", {O("Mechanism", 10), O("SetUpToggled")});
  for (int s = 1; s <= 5; ++s) Targets("Vis3.Target", {O("HiddenAfterRing", s)});
  Targets("Vis4.Target", {O("Pickup3Shown")});

  for (k = 1; k <= 4; ++k)
    g_.Node<SetHintAvailableNode>(N("Hint", k))
        .Set("Available", true)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{})
        .Set("Reset Hint Timer", true);
  Targets("Hint1.Target", {O("Watched1Hint")});
  Targets("Hint2.Target", {O("Receiver3Hint")});
  Targets("Hint3.Target", {O("EntryHint", 1)});
  Targets("Hint4.Target", {O("EntryHint", 2)});

  // All four switch the goggles off. Only the third, in the sequence that leaves the area, plays
  // the sound.
  for (k = 1; k <= 4; ++k)
    g_.Node<ToggleGogglesNode>(N("Goggles", k)).Set("Enabled", false).Set("Play Audio", k == 3);
  g_.Node<ScreenFlashNode>("Flash1").Set("Duration", 0.6f);
  g_.Node<SendCrossSceneEventNode>("Send1").Set("Event Name", std::string(kLeftEvent));
  g_.Node<GetBoolFromBlackboardNode>("GetBool1");
  g_.Link("blackboardObjectName", "GetBool1.Object Name Reference");
  g_.Link("blackboardVariableName", "GetBool1.Variable Name");

  // The runtime's own nodes.
  const std::pair<const char*, std::string> kStrings[] = {
      {"loadedAreaName", "ownAreaName"},
      {"debugCommand1", "debugCommandText1"},
      {"debugCommand2", std::string()},
      {"loadedAreaNameForHints", "ownAreaNameForHints"}};
  k = 0;
  for (const auto& [a, b] : kStrings) {
    const std::string label = N("String", ++k);
    auto node = g_.Node<engine::CompareStringNode>(label);
    g_.Link(a, label + ".A");
    // A row without a variable name for B compares against a constant instead. That is String3,
    // which tests for the second debug command.
    if (b.empty()) {
      node.Set("B", std::string(kDebugCommands[1]));
    } else {
      g_.Link(b, label + ".B");
    }
  }
  const char* kBoolOf[] = {"mechanismInEvenPose", "mechanismInEvenPose", "mechanismInEvenPose",
                           "mechanismInEvenPose", "mechanismInEvenPose", "ringWatchEnabled",
                           "entryHintsGiven",     "setUpDone"};
  // The first five nodes read the same variable but cannot be merged: each serves one output of
  // Switch2, and its result has to lead to that output's own pose.
  for (k = 1; k <= 8; ++k) {
    g_.Node<engine::CompareBoolNode>(N("Bool", k));
    g_.Link(kBoolOf[k - 1], N("Bool", k) + ".Bool");
  }
  const char* kSetOf[] = {"mechanismInEvenPose", "mechanismInEvenPose", "mechanismInEvenPose",
                          "mechanismInEvenPose", "mechanismInEvenPose", "mechanismInEvenPose",
                          "ringWatchEnabled",    "entryHintsGiven",     "setUpDone"};
  for (k = 1; k <= 9; ++k) {
    g_.Node<engine::SetBoolNode>(N("SetBool", k));
    // The link runs from the node's Target to the variable, the opposite way to the compare nodes
    // above, because this node writes it.
    g_.Link(N("SetBool", k) + ".Target", kSetOf[k - 1]);
  }
  // Turns a ring segment, counted from 0, into a switch output, counted from 1: segment 2 becomes
  // output 3. Each use has its own input and result variables, so a marker update cannot disturb a
  // pose choice.
  const std::pair<const char*, const char*> kAdds[] = {{"activationSegment", "activationOutput"},
                                                       {"stoppedSegment", "stoppedSegmentOutput"},
                                                       {"currentSegment", "currentSegmentOutput"}};
  k = 0;
  for (const auto& [a, result] : kAdds) {
    const std::string label = N("Add", ++k);
    g_.Node<engine::AddIntNode>(label).Set("B", 1);
    g_.Link(a, label + ".A");
    g_.Link(label + ".Result", result);
  }
  k = 0;
  // The order must match kAdds. Switch1 picks the first pose at activation, Switch2 the pose at
  // rest, and Switch3 the markers.
  for (const char* output : {"activationOutput", "stoppedSegmentOutput", "currentSegmentOutput"}) {
    const std::string label = N("Switch", ++k);
    g_.Node<engine::ManualSwitchNode>(label);
    g_.Link(output, label + ".Output To Use");
  }
  // Both comparisons by tag and by name are off, so two different faces that share either one are
  // not to count as the same.
  g_.Node<engine::CompareGameObjectsNode>("Objects1")
      .Set("Compare By Tag", false)
      .Set("Compare By Name", false)
      .Set("Report Null", true);
  g_.Link("currentFaceObject", "Objects1.A");
  g_.Link(O("Grouped6_", 3), "Objects1.B");
}

// Calls on components of looked-up objects; every object must exist, a missing component
// skips the call.
void Curiosity::Declaration::Methods() {
  // Indexed by node number less one: Hud3, Hud5 and Hud7 show the HUD, and the other four hide it.
  const bool kHudShown[] = {false, false, true, false, true, false, true};
  for (int k = 1; k <= 7; ++k) {
    const bool shown = kHudShown[k - 1];
    // The flag is captured by value, since the call runs long after this loop variable is gone.
    // SetHudVisible is static, so the controller argument goes unused.
    g_.Method<CindralController>(N("Hud", k), O("Hud", k),
                                 [shown](CindralController&, const SocketValues&) {
                                   CindralController::SetHudVisible(shown);
                                 });
  }
  g_.Method<CindralController>(
        "UnlockArea1", O("Hud", 1),
        [](CindralController& c, const SocketValues& s) { c.UnlockSubLevel(s.Text(0)); })
      .Set("Level Name", std::string());
  g_.Link("ownAreaNameToUnlock", "UnlockArea1.Level Name");
  g_.Method<CindralController>(
      "ExitArea1", O("Exit"),
      [](CindralController& c, const SocketValues&) { c.ExitSubLevelImmediate(); });
  g_.Method<PuzzleItemReceiveInventory>(
      "SolveOnDrop1", O("Receiver4State9"),
      [](PuzzleItemReceiveInventory& receiver, const SocketValues&) { receiver.SolveOnDrop(); });
  g_.Method<PuzzleItemReceiveInventory>(
      "SolveOnDrop2", O("Receiver2State10"),
      [](PuzzleItemReceiveInventory& receiver, const SocketValues&) { receiver.SolveOnDrop(); });
  // SetIndex 1 to 5 light the markers of segments 1, 0, 4, 3, 2; 6 to 10 darken 2, 3, 4, 0, 1.
  const int kLit[] = {1, 0, 4, 3, 2};
  const int kDark[] = {2, 3, 4, 0, 1};
  // The first five nodes use binding 1 of a marker and set index 1, the last five use binding 2
  // and set index 0. SetIndex5 thus lights segment 2 and SetIndex6 darkens it.
  for (int k = 1; k <= 10; ++k) {
    const int segment = k <= 5 ? kLit[k - 1] : kDark[k - 6];
    g_.Method<SharedMaterialSwapper>(
          N("SetIndex", k), O("Marker" + std::to_string(segment) + "_", k <= 5 ? 1 : 2),
          [](SharedMaterialSwapper& swapper, const SocketValues& s) { swapper.SetIndex(s.Int(0)); })
        .Set("Index", k <= 5 ? 1 : 0);
  }
  // Asks the ring for its segment at the moment the node runs and stores it for the matching Add
  // node. Segment2 shares its variable with the change event, so both routes light markers by the
  // same path.
  const std::pair<const char*, std::string> kReads[] = {{"stoppedSegment", O("RingRead1")},
                                                        {"currentSegment", O("RingChange")},
                                                        {"activationSegment", O("RingRead3")}};
  int k = 0;
  for (const auto& [variable, binding] : kReads) {
    const std::string label = N("Segment", ++k);
    g_.Method<PuzzleItemRotateSegments>(label, binding,
                                        [](PuzzleItemRotateSegments& ring, const SocketValues&) {
                                          return ring.CurrentSegment();
                                        });
    g_.Link(label + ".Result", variable);
  }
  g_.Method<CindralController>("CurrentFace1", O("CurrentFace"),
                               [](CindralController& c, const SocketValues&) {
                                 // The cast makes the returned value a plain engine object, so it
                                 // can be stored in currentFaceObject and compared with a bound
                                 // object.
                                 return static_cast<engine::Object*>(c.CurrentFaceObject());
                               });
  g_.Link("CurrentFace1.Result", "currentFaceObject");
}

// Leaves the first step's input unlinked; the caller has to connect it. A step may name an input
// other than In.
void Curiosity::Declaration::Chain(std::initializer_list<std::string> steps) {
  const std::string* previous = nullptr;
  for (const std::string& step : steps) {
    // Drops the input name to reach the node's output: for "SetBool8.Set True" followed by
    // "Hint3.In", it links "SetBool8.Out" to "Hint3.In".
    if (previous != nullptr) g_.Link(previous->substr(0, previous->find('.')) + ".Out", step);
    previous = &step;
  }
}

void Curiosity::Declaration::Wiring() {
  auto L = [this](const std::string& from, const std::string& to) { g_.Link(from, to); };

  // Entering the area: the one-time set-up (the first subscription) and the entry hints (the
  // second).
  L(O("Entered", 1) + ".Sub Level Name", "loadedAreaName");
  // The controller reports loaded areas by name, so String1 lets only this area's name through.
  // The set-up then also needs a true blackboard value and setUpDone still false.
  L(O("Entered", 1) + ".Sub Level Loaded", "String1.In");
  L("String1.Same", "GetBool1.In");
  L("GetBool1.True", "Bool8.In");
  L("Bool8.False", "SetBool9.Set True");
  // Toggle reverses visibility, so a second run would undo the first. That is why setUpDone is set
  // before this step and tested ahead of it.
  L("SetBool9.Out", "Vis2.Toggle");
  Chain({"Vis2.Toggle", "Unlock4.In", "State13.In", "Lock4.In"});
  L(O("Entered", 2) + ".Sub Level Name", "loadedAreaNameForHints");
  L(O("Entered", 2) + ".Sub Level Loaded", "String4.In");
  L("String4.Same", "Bool7.In");
  // Set before the hints are given, so entering the area again stops at Bool7.
  L("Bool7.False", "SetBool8.Set True");
  Chain({"SetBool8.Set True", "Hint3.In", "Hint4.In"});

  // Developer commands: the set-up again, and the first receiver's reward without the drop.
  L("H_Command1.Button Name", "debugCommand1");
  L("H_Command1.On Button Pressed", "String2.In");
  // Joins the set-up behind its guards, at the toggle. It therefore works after the normal set-up
  // too, and flips the visibility each time it is given.
  L("String2.Same", "Vis2.Toggle");
  L("H_Command2.Button Name", "debugCommand2");
  L("H_Command2.On Button Pressed", "String3.In");
  L("String3.Same", "State11.In");

  // The nested graphs' outputs, never raised.
  L(std::string(kModelLabel) + "." + CUR_AnatomicalModel::kExternalOutput, "Log1.In");
  L(std::string(kGlobeLabel) + "." + CUR_Globe::kExternalOutput, "Log2.In");

  // Drops: every drop keeps the item's name, only a valid one is tested.
  for (int k = 1; k <= 4; ++k) {
    const std::string receiver = O("Receiver", k);
    const std::string item = N("droppedItem", k);
    // Valid, invalid and inactive drops report the name on different sockets, and all three write
    // the one variable that the Place node reads.
    L(receiver + ".Item Name", item);
    L(receiver + ".Invalid Item Name", item);
    L(receiver + ".Inactive Item Name", item);
    L(receiver + ".Valid Item Dropped", N("Place", k) + ".In");
  }
  // The first receiver: a pause, eyepiece and HUD off, its cutscene, the HUD back, the camera on.
  L("Place1.Correct", "State11.In");
  L("State11.Out", "Wait8.In");
  L("Wait8.After Delay", "Goggles2.In");
  // The cutscene follows Anim16's Out, not its Finished, so the cage clip is not waited for.
  Chain({"Goggles2.In", "Hud2.In", "Anim16.In", "Cutscene1.In"});
  L("Cutscene1.Finished", "Hud3.In");
  L("Hud3.Out", "Focus6.In");
  // The second receiver: solved, its hint, a checkpoint.
  L("Place2.Correct", "State3.In");
  // The solve call on the receiver comes before State10 sets that receiver to 0, and the save
  // comes last, after the states and the hint have changed. The fourth receiver keeps the same
  // order.
  Chain({"State3.In", "SolveOnDrop2.In", "State10.In", "Hint1.In", "Save4.In"});
  // The third receiver: a pause, the camera, another pause, the pickup shown and revealed.
  L("Place3.Correct", "State12.In");
  L("State12.Out", "Wait4.In");
  L("Wait4.After Delay", "Focus4.In");
  L("Focus4.Out", "Wait5.In");
  L("Wait5.After Delay", "Vis4.Turn On");
  // The pickup is made visible before the drawer clip starts, so it is already in place as the
  // drawer opens. It gets its state 2 only when the clip has finished.
  L("Vis4.Out", "Anim2.In");
  // The fourth receiver.
  L("Place4.Correct", "State6.In");
  Chain({"State6.In", "SolveOnDrop1.In", "State9.In", "Save3.In"});

  // The first watched item: six retired, the cabinet opened, the first receiver woken.
  L(O("Watched", 1) + ".On Solved", "State1.In");
  L("State1.Out", "Wait1.In");
  L("Wait1.After Delay", "Anim1.In");
  L("Anim1.Out", "Wait2.In");
  L("Wait2.After Delay", "Focus1.In");
  // Anim1 has two followers: Out leads through a one-second wait to a camera move, while Finished
  // opens the receiver's face. The receiver is thus not reachable by this route until the cabinet
  // clip is over.
  L("Anim1.Finished", "Unlock1.In");
  Chain({"Unlock1.In", "State2.In", "Focus3.In"});
  L("Focus3.Finished", "Save1.In");
  // The second: after 3 s one face locked, another opened and shown.
  L(O("Watched", 2) + ".On Solved", "Wait3.In");
  L("Wait3.After Delay", "Lock1.In");
  Chain({"Lock1.In", "Unlock2.In", "Focus2.In"});
  // The third: the grouped faces locked, a pause, the flash.
  L(O("Watched", 3) + ".On Solved", "Lock3.In");
  // The six grouped faces are locked before the next face is opened, which narrows where the
  // player can go while the flash sequence runs.
  Chain({"Lock3.In", "Unlock5.In", "Wait7.In"});
  L("Wait7.After Delay", "Flash1.In");
  // The fourth: the markers from the ring's segment first, then the glide to the ring.
  L(O("Watched", 4) + ".On Solved", "Segment2.In");
  L(O("Watched", 4) + ".On Solved", "Hud6.In");
  L("Hud6.Out", "Wait6.In");
  L("Wait6.After Delay", "Goggles4.In");
  Chain({"Goggles4.In", "Hud4.In", "Glide1.In"});

  // The ring: its segment lights a marker; at rest, once watched, it poses the mechanism.
  L(O("RingChange") + ".New Segment", "currentSegment");
  L(O("RingChange") + ".On Segment Change", "Add3.In");
  L("Segment2.Out", "Add3.In");
  L("Add3.Out", "Switch3.In");
  L(O("RingRest") + ".On Finished Moving", "Bool6.In");
  // Until SetBool7 runs in the activation sequence, a resting ring stops here. Without this test,
  // turning the ring early would pose the mechanism before it has been raised.
  L("Bool6.True", "Segment1.In");
  Chain({"Segment1.In", "Add2.In", "CurrentFace1.In", "Objects1.In"});
  // When the player is on the sixth grouped face, the camera glides to the ring first and the pose
  // waits for it. On a different face the pose follows directly, so both branches end at Switch2.
  L("Objects1.Same", "Glide2.In");
  L("Glide2.Finished", "Switch2.In");
  L("Objects1.Different", "Switch2.In");

  // The mechanism's activation: its clip, the first pose for the ring's segment, the cutscene,
  // then the objects and faces swapped and the third watched item woken.
  L("Glide1.Finished", "Anim3.In");
  L("Anim3.Finished", "Segment3.In");
  Chain({"Segment3.In", "Add1.In", "Switch1.In"});
  // Outputs 1, 3 and 5 stand for segments 0, 2 and 4 and get the even clip; outputs 2 and 4 get
  // the odd one. Each entry must agree with its row in kAnims.
  const char* kFirstPoses[] = {"Anim13", "Anim4", "Anim5", "Anim6", "Anim7"};
  for (int k = 1; k <= 5; ++k) {
    const std::string pose = kFirstPoses[k - 1];
    L(N("Switch1.Output ", k), pose + ".In");
    // Records which pose was reached, once its clip has finished. For segment 3, output 4 plays
    // Anim6 and sets mechanismInEvenPose to false, which later rests compare against.
    L(pose + ".Finished", k % 2 == 1 ? "SetBool1.Set True" : "SetBool1.Set False");
  }
  L("SetBool1.Out", "Cutscene2.In");
  L("Cutscene2.Finished", "Hud7.In");
  // The ring watch is switched on only after the cutscene, when the first pose is already
  // recorded, so the first later rest has a valid pose to compare with.
  Chain({"Hud7.In", "SetBool7.Set True", "Vis1.Turn On", "Vis3.Turn Off", "Anim14.In"});
  L("Anim14.Finished", "Lock5.In");
  Chain({"Lock5.In", "Unlock6.In", "State7.In", "Hud5.In", "Save7.In"});

  // Poses at rest: only from the other parity's pose.
  struct Pose {
    const char* compare;
    const char* when;
    const char* set;
    const char* anim;
  };
  // For segment 2, output 3 asks Bool3; if the pose is odd, SetBool4 stores true and Anim11 plays
  // the even clip. If the pose is already even, the True output has no link and nothing moves. The
  // new pose is stored before its clip starts.
  const Pose kPoses[] = {{"Bool1", "False", "SetBool2.Set True", "Anim12"},
                         {"Bool2", "True", "SetBool3.Set False", "Anim8"},
                         {"Bool3", "False", "SetBool4.Set True", "Anim11"},
                         {"Bool4", "True", "SetBool5.Set False", "Anim9"},
                         {"Bool5", "False", "SetBool6.Set True", "Anim10"}};
  for (int k = 1; k <= 5; ++k) {
    const Pose& p = kPoses[k - 1];
    L(N("Switch2.Output ", k), std::string(p.compare) + ".In");
    L(std::string(p.compare) + "." + p.when, p.set);
    const std::string set(p.set);
    L(set.substr(0, set.find('.')) + ".Out", std::string(p.anim) + ".In");
  }
  // Markers: segment k - 1 lit, the others dark, in the order of segments 0 to 4.
  const char* kLitNode[] = {"SetIndex2", "SetIndex1", "SetIndex5", "SetIndex4", "SetIndex3"};
  const char* kDarkNode[] = {"SetIndex9", "SetIndex10", "SetIndex6", "SetIndex7", "SetIndex8"};
  // Each output reaches all five markers, so the one lit before is always darkened. Output 1 fires
  // SetIndex2 for segment 0 and SetIndex10, 6, 7 and 8 for the rest.
  for (int k = 1; k <= 5; ++k)
    for (int s = 0; s <= 4; ++s)
      L(N("Switch3.Output ", k), std::string(s == k - 1 ? kLitNode[s] : kDarkNode[s]) + ".In");

  // The flash: the eyepiece off under it, then the mechanism's face, its glow and the
  // cutscene; the first pickup woken.
  L("Flash1.Flash Opaque", "Goggles1.In");
  L("Flash1.Flash Finished", "Focus5.In");
  L("Focus5.Out", "Anim15.In");
  // The glow clip starts from the focus node's Out, but the glide waits for its Finished, so the
  // two camera moves do not compete.
  L("Focus5.Finished", "Glide3.In");
  L("Glide3.Finished", "Cutscene3.In");
  L("Cutscene3.Finished", "State8.In");
  L("State8.Out", "Save8.In");

  // Receiver follow-ups.
  L("Anim2.Finished", "State5.In");
  Chain({"State5.In", "Unlock3.In", "Lock2.In", "Save9.In"});
  // The second pickup is activated only when the camera has arrived after the first cutscene.
  L("Focus6.Finished", "State4.In");
  L("State4.Out", "Save2.In");

  // Pickups.
  L(O("Pickup", 2) + ".On Solved", "Anim17.In");
  L(O("Pickup", 2) + ".On Message Dimissed", "Hint2.In");
  L("Hint2.Out", "Save5.In");
  L(O("Pickup", 3) + ".On Message Dimissed", "Save6.In");
  L(O("Pickup", 1) + ".On Message Dimissed", "Hud1.In");
  // The next area is unlocked before the closing cutscene, so that is done before the exit call
  // ends this sub level.
  Chain({"Hud1.In", "UnlockArea1.In", "Goggles3.In", "Cutscene4.In"});
  // Leaving the area.
  L("Cutscene4.Finished", "Send1.In");
  L("Send1.Out", "ExitArea1.In");
}

Curiosity::Curiosity() {
  // The bindings and variables are declared before the nodes and methods that name them, and
  // Wiring comes last because it refers to all of these.
  Declaration d(*this);
  d.Variables();
  d.Objects();
  d.Nodes();
  d.Methods();
  d.Wiring();
  // Lists the nested graphs, then the 17 animations and 8 waits by label. The list is fixed, so a
  // new row in kAnims or kDelays is not added to it by itself.
  UpdateOrder({kModelLabel, kGlobeLabel, "Anim1",  "Anim2",  "Anim3",  "Anim4",  "Anim5",
               "Anim6",     "Anim7",     "Anim8",  "Anim9",  "Anim10", "Anim11", "Anim12",
               "Anim13",    "Anim14",    "Anim15", "Anim16", "Anim17", "Wait1",  "Wait2",
               "Wait3",     "Wait4",     "Wait5",  "Wait6",  "Wait7",  "Wait8"});
}

Curiosity::~Curiosity() = default;

CuriosityComponent::CuriosityComponent() : engine::GraphComponent(std::make_unique<Curiosity>()) {}

namespace {
// Compares the text, not the pointers, and is case sensitive. Other graph variables, such as the
// clip names, are refused even though they exist.
bool IsExposed(const std::string& name) {
  for (const char* exposed : Curiosity::kExposed)
    if (name == exposed) return true;
  return false;
}
}  // namespace

// Returns false and logs an error when there is no graph or the name is not exposed, so a false
// result alone does not prove that the flag exists. The graph test comes first, ahead of the
// variable lookup.
bool CuriosityComponent::GetFlag(const std::string& name) const {
  if (Graph() == nullptr || !IsExposed(name)) {
    engine::Log::Error("Curiosity has no flag \"" + name + "\" to read", this);
    return false;
  }
  return GetVariable(name).AsBool();
}

// Applies the same two tests as GetFlag. On failure it logs and drops the write, so the caller
// gets no other sign that the value was not stored.
void CuriosityComponent::SetFlag(const std::string& name, bool value) {
  if (Graph() == nullptr || !IsExposed(name)) {
    engine::Log::Error("Curiosity has no flag \"" + name + "\" to write", this);
    return;
  }
  SetVariable(name, engine::Variant(value));
}

}  // namespace cindral::levels
