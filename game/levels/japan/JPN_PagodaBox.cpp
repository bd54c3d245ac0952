/*
 * Builds the event graph for a multi-stage puzzle box by naming variables, scene objects and
 * nodes, then linking their sockets by string label. Play runs through placed items, solved
 * puzzles, pickups and switch indicators, and a stage typically moves through waits, animations or
 * cutscenes to state changes and then a save. Builder does this work once, inside the graph's
 * constructor; afterwards the graph reacts to the events of its bound objects. The stages share
 * the bindings and a few variables, above all kFinalItemRevealed, which shuts the switch flow once
 * it has completed and is also readable and writable through the component. Labels must match
 * exactly between declaration and link, since strings are what join the two.
 */
#include "game/levels/japan/JPN_PagodaBox.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/japan/JPN_PagodaBoxData.h"
#include "game/mechanisms/SegmentSelectorRelay.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetItemUnsolvedNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/setpieces/GravityFallMover.h"
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"

namespace cindral::levels {

using namespace pagoda;
using namespace pagoda_box;
using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {

// Gives the numbered labels, which count from 1 while the name tables count from 0: K("StateItem",
// 3) is "StateItem3" and is bound to kStateItems[2].
std::string K(const char* prefix, int k) { return prefix + std::to_string(k); }
// Face('C') gives "FaceC". Inside this namespace the function hides the Face component type, which
// is why Steps() has to write cindral::Face for the type.
std::string Face(char f) { return std::string("Face") + f; }

// The first entry is the one BoxPieces() and Insert() start a flow from. All three are registered
// on each drop listener, in this order.
constexpr const char* kDropEvents[] = {"Valid Item Dropped", "Item Dropped Invalid",
                                       "Item Dropped Inactive"};
// Name arguments of the drop events. The flows link all three to one variable per listener, so the
// dropped item's name lands in the same place whichever argument carries it.
constexpr const char* kDropNames[] = {"Item Name", "Invalid Item Name", "Inactive Item Name"};

}  // namespace

// Declares the graph in its orders: variables; the return faces, the spring bodies, the shared
// pass, the listeners and the other objects in hook-up order; the nodes by table with the
// nested pagoda object last; the component steps and the clamp accessors; then the links of
// each flow.
class JPN_PagodaBox::Builder {
 public:
  explicit Builder(JPN_PagodaBox& graph) : g_(graph) {}

  // Links refer to labels, so variables, bindings, nodes and steps are declared before the flow
  // methods run. Steps() itself needs Bindings() first, because its method nodes are attached to
  // bound labels such as "Controller" and "InsertPuzzle" and it links the two return faces.
  void Build() {
    Variables();
    Bindings();
    Nodes();
    // The nested graph is the parent's own member and is known to the links by this label.
    // UpdateOrder below and the log link at the end of Switches() both use it.
    g_.Nest(kPagodaObjectLabel, g_.pagoda_object_);
    Steps();
    BoxPieces();
    Sliders();
    Stages();
    Insert();
    Switches();
    FinalItem();
    // Names the nodes that take time here: the two animations, the nested graph and the eleven
    // waits. A new wait or saved animation needs its label added, and a renamed one must be
    // changed here as well as in Nodes() and in its flow.
    g_.UpdateOrder({"AnimationOne", "AnimationTwo", kPagodaObjectLabel, "WaitFirstItemA",
                    "WaitFirstItemB", "WaitSecondItemA", "WaitSecondItemB", "WaitPuzzleFAnimation",
                    "WaitInsertMessage", "WaitSwitchACamera", "WaitSwitchBCamera",
                    "WaitSwitchBCutscene", "WaitSwitchACutscene", "WaitPuzzleASolved"});
  }

 private:
  // An end is either "Label.Socket" or the bare label of a variable or binding. A variable on the
  // right is written to; on the left it is read, as in "DroppedItemNameC" to
  // "PlaceThirdItemOnC.Object".
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // Suits nodes that leave through Out. Waits leave through After Delay, and cutscenes and
  // animations are followed from Finished, so those are linked with L.
  void Then(const std::string& from, const std::string& to) { L(from + ".Out", to); }
  // A straight run of steps, each entered at In.
  void Run(std::initializer_list<const char*> steps) {
    const char* previous = nullptr;
    // Run({"A", "B", "C"}) links A.Out to B.In and B.Out to C.In. Nothing is linked into A or out
    // of C, so the caller has to connect both ends of the run.
    for (const char* step : steps) {
      if (previous != nullptr) Then(previous, std::string(step) + ".In");
      previous = step;
    }
  }
  // Links several bindings into the one Target socket, so a single node acts on a group of
  // objects.
  void Targets(const std::string& node, std::initializer_list<std::string> bindings) {
    for (const std::string& b : bindings) L(b, node + ".Target");
  }

  void Variables() {
    // One variable per drop listener. Receivers A and B each have two listeners, and sharing a
    // variable between them would let one overwrite the name the other's place node reads.
    for (const char* name : {"DroppedItemNameA1", "DroppedItemNameA2", "DroppedItemNameB1",
                             "DroppedItemNameB2", "DroppedItemNameC"})
      g_.Var(name, std::string());
    // The flags start false. The slider and clamp pairs are written by Sliders(), and the two
    // SwitchCheckSolved flags carry a puzzle's solved state from a read node to a compare node in
    // Switches().
    for (const char* flag : {"SliderAState", "SliderBState", "GravityBodyAClamp",
                             "GravityBodyBClamp", "SwitchCheckSolvedA", "SwitchCheckSolvedB"})
      g_.Var(flag, false);
    // Starts false, which leaves both switch gates open. It is exposed under its own name, the
    // same name the accessors at the end use to look it up.
    g_.Var(kFinalItemRevealed, false).Expose(kFinalItemRevealed);
    g_.Var("DeveloperCommandText", std::string());
  }

  void Bindings() {
    // The return face's Face twice, then the spring bodies of the clamp accessors, before the
    // shared pass.
    g_.Bind("ReturnFaceForC", kReturnFace).Kind("Face");
    // The same object is bound under a second label so that FaceC and FaceH each get a parent link
    // of their own in Steps().
    g_.Bind("ReturnFaceForH", kReturnFace);
    g_.Bind("GravityBodyA", kGravityBodyA).Kind("GravityFallMover");
    g_.Bind("GravityBodyB", kGravityBodyB).Kind("GravityFallMover");
    g_.SharedEventsHere();
    // The developer command events arrive through the engine's script master object. Switches()
    // reads the button name from it and compares it with two fixed commands.
    g_.BindShared("ScriptMasterObject", engine::kScriptMasterObject)
        .Events<DebugCommandEventNode>();

    // The listeners; on each of receivers A and B the first piece's before the second's.
    auto drops = [&](const std::string& label, const char* name) {
      // The entries are passed one by one because a braced list is expected, and an array does not
      // convert to one.
      g_.Bind(label, name)
          .Events<InventoryDroppedOnReceiverEvent>({kDropEvents[0], kDropEvents[1], kDropEvents[2]})
          .Kind("PuzzleItemReceiveInventory");
    };
    // Receiver A is bound three times: as two listeners here and as the plain "ReceiverA" the
    // state nodes act on. A drop on it therefore reaches both the first-piece and the second-piece
    // flow, and the place nodes tell the pieces apart by CorrectObject.
    drops("ReceiverAFirst", kReceiverA);
    drops("ReceiverASecond", kReceiverA);
    drops("ReceiverBFirst", kReceiverB);
    drops("ReceiverBSecond", kReceiverB);
    drops("ReceiverCDrop", kReceiverC);
    // The pairs deduce their types from their initialisers and must all deduce to the same one, or
    // the list will not compile. An entry whose name constant had another type would need
    // converting first.
    for (const auto& [label, name] :
         {std::pair{"PuzzleASolved", kPuzzleA}, std::pair{"PuzzleFSolved", kPuzzleF},
          std::pair{"InsertPuzzleSolved", kInsertPuzzle}})
      g_.Bind(label, name)
          .Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
          .Kind("PuzzleItemButton");
    for (const auto& [label, name] :
         {std::pair{"SliderAEvents", kSliderA}, std::pair{"SliderBEvents", kSliderB}})
      g_.Bind(label, name)
          .Events<PuzzleItemCollidingSlider>({"On Collision", "Upper Limit Hit", "Lower Limit Hit",
                                              "Upper Limit Released", "Lower Limit Released",
                                              "Trigger Point Hit", "On Solved", "On UnSolved",
                                              "LockedTouch"})
          .Kind("PuzzleItemCollidingSlider");
    // Event names are the socket names the links use later, so they must agree letter for letter,
    // including "On Message Dimissed".
    for (const auto& [label, name] :
         {std::pair{"PickupAEvents", kPickupA}, std::pair{"PickupBEvents", kPickupB},
          std::pair{"FinalPickupEvents", kFinalPickup}})
      g_.Bind(label, name)
          .Events<InventoryItemPickup>(
              {"On Message Dimissed", "On Solved", "On UnSolved", "LockedTouch"})
          .Kind("InventoryItemPickup");
    for (const auto& [label, name] :
         {std::pair{"IndicatorAEvents", kIndicatorA}, std::pair{"IndicatorBEvents", kIndicatorB}})
      g_.Bind(label, name)
          .Events<RotatingSwitchIndicator>({"Activated"})
          .Kind("RotatingSwitchIndicator");

    // The objects the flows act on.
    for (const auto& [label, name] :
         {std::pair{"ReceiverA", kReceiverA}, std::pair{"ReceiverB", kReceiverB},
          std::pair{"ReceiverC", kReceiverC}})
      g_.Bind(label, name);
    g_.Bind("PlaceSpotA", kPlaceSpotA).Kind("VisibilityController");
    g_.Bind("PlaceSpotB", kPlaceSpotB).Kind("VisibilityController");
    g_.Bind("SliderA", kSliderA);
    g_.Bind("SliderB", kSliderB);
    for (const auto& [label, name] :
         {std::pair{"PuzzleA", kPuzzleA}, std::pair{"PuzzleB", kPuzzleB},
          std::pair{"PuzzleC", kPuzzleC}, std::pair{"PuzzleD", kPuzzleD},
          std::pair{"PuzzleE", kPuzzleE}, std::pair{"PuzzleF", kPuzzleF},
          std::pair{"InsertPuzzle", kInsertPuzzle}})
      g_.Bind(label, name).Kind("PuzzleItemButton");
    g_.Bind("SwitchCheckPuzzle", kSwitchCheckPuzzle).Kind("PuzzleItemButton");
    for (int k = 1; k <= 5; ++k)
      g_.Bind(K("StateItem", k), kStateItems[k - 1]).Kind("PuzzleItemButton");
    for (int k = 1; k <= 8; ++k)
      g_.Bind(K("SwitchAItem", k), kSwitchAItems[k - 1]).Kind("PuzzleItemButton");
    // Ten items here against eight for switch A. Switches() repeats both counts when it links the
    // items, so a change to either table must be made in both places.
    for (int k = 1; k <= 10; ++k)
      g_.Bind(K("SwitchBItem", k), kSwitchBItems[k - 1]).Kind("PuzzleItemButton");
    // Parts 1 and 2 are bound as puzzle buttons because the second-piece flow also sets their
    // state. Parts 3 and 4 have nothing but their visibility toggled.
    for (int k = 1; k <= 4; ++k)
      g_.Bind(K("ToggledPart", k), kToggledParts[k - 1])
          .Kind(k <= 2 ? "PuzzleItemButton" : "VisibilityController");
    g_.Bind("PickupA", kPickupA);
    g_.Bind("PickupB", kPickupB);
    g_.Bind("FinalPickup", kFinalPickup);
    g_.Bind("IndicatorA", kIndicatorA);
    g_.Bind("IndicatorB", kIndicatorB);
    g_.Bind("AnimatedObject", kAnimatedObject).Kind("Animation");
    // f = 0 binds "FaceA" to kFaces[0] and f = 9 binds "FaceJ" to kFaces[9]. The order of kFaces
    // thus decides which face each flow locks, unlocks or ends a cutscene on.
    for (int f = 0; f < 10; ++f) g_.Bind(Face(static_cast<char>('A' + f)), kFaces[f]).Kind("Face");
    // The switch and exit bindings carry "Object" in their labels because the trigger nodes are
    // already called CutsceneSwitchA, CutsceneSwitchB and CutsceneExit.
    const std::pair<const char*, const char*> kCutscenes[] = {
        {"CutsceneA1", kCutsceneA1},
        {"CutsceneB1", kCutsceneB1},
        {"CutsceneA2", kCutsceneA2},
        {"CutsceneB2", kCutsceneB2},
        {"CutsceneSwitchAObject", kCutsceneSwitchA},
        {"CutsceneSwitchBObject", kCutsceneSwitchB},
        {"ExitCutsceneObject", kExitCutscene}};
    for (const auto& [label, name] : kCutscenes) g_.Bind(label, name).Kind("Cutscene");
    g_.Bind("ExitFace", kExitFace).Kind("Face");
    g_.Bind("CameraPointA", kCameraPointA);
    g_.Bind("CameraPointB", kCameraPointB);
    g_.Bind("HintTarget", kHintTarget);
    g_.Bind("SharedHintTarget", kSharedHintTarget);
    g_.Bind("SegmentSelector", kSegmentSelector).Kind("SegmentSelectorRelay");
    g_.Bind("Controller", japan::kControllerObject);
    // One label stands for the whole list, copied from the constant array, so a single link to a
    // Target socket covers each object in it.
    g_.BindList("PagodaBoxRevealList",
                std::vector<std::string>(std::begin(kRevealList), std::end(kRevealList)))
        .Kind("VisibilityController");
  }

  // Sets up the check that the dropped item is the expected one and has it removed from the
  // inventory. The flow supplies the actual item through Object and continues from Correct.
  void Place(const char* label, const char* item) {
    g_.Node<PlaceInventoryItemNode>(label)
        .Set("CorrectObject", std::string(item))
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
  }
  // Each wait blocks input while it runs, so the player cannot act between a trigger and the step
  // that answers it.
  void Wait(const char* label, float seconds, bool single_frame = false) {
    g_.Node<WaitNode>(label)
        .Set("Duration", seconds)
        .Set("Single Frame", single_frame)
        .Set("Block Input", true);
  }
  // The labels beginning with Activate pass 2 and those beginning with Disable pass 0. Both
  // cross-scene fields stay empty, and the objects come from the Target links.
  void State(const char* label, int state) {
    g_.Node<SetPuzzleStateNode>(label)
        .Set("State", state)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  }
  void Hint(const char* label, bool available) {
    g_.Node<SetHintAvailableNode>(label)
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{})
        .Set("Reset Hint Timer", true);
  }
  void Log(const char* label) {
    g_.Node<engine::LogNode>(label)
        .Set("Prefix", std::string())
        .Set("Target", VariantList{})
        .Set("Postfix", std::string());
  }

  void Nodes() {
    // Each box piece has a place node for receiver A and another for B, so either receiver can
    // take either piece. The third item has a single node, for receiver C.
    Place("PlaceFirstItemOnA", kBoxPieceOne);
    Place("PlaceFirstItemOnB", kBoxPieceOne);
    Place("PlaceSecondItemOnA", kBoxPieceTwo);
    Place("PlaceSecondItemOnB", kBoxPieceTwo);
    Place("PlaceThirdItemOnC", kInsertItem);
    for (const char* label : {"WaitFirstItemA", "WaitFirstItemB", "WaitSecondItemA",
                              "WaitSecondItemB", "WaitPuzzleASolved"})
      Wait(label, 0.5f);
    Wait("WaitPuzzleFAnimation", 0.3f);
    Wait("WaitInsertMessage", 0.3f);
    Wait("WaitSwitchACamera", 1.0f);
    Wait("WaitSwitchBCamera", 1.0f);
    // One frame: Single Frame overrides the duration.
    Wait("WaitSwitchACutscene", 3.0f, true);
    Wait("WaitSwitchBCutscene", 3.0f, true);
    for (const char* label :
         {"ActivateAfterFirstItem", "ActivatePickupB", "ActivateAfterSecondItem",
          "ActivateInsertGroup", "ActivateReceiverC", "ActivatePickupA", "ActivateFinalPickup"})
      State(label, 2);
    for (const char* label :
         {"DisableReceiverAFirst", "DisableReceiverBFirst", "DisableReceiverASecond",
          "DisableReceiverBSecond", "DisableAfterPuzzleA", "DisableInsertGroup", "DisableReceiverC",
          "DisableSwitchAItems", "DisableSwitchBItems"})
      State(label, 0);
    for (const char* label : {"HintPuzzleAOn", "HintFaceAOn", "SharedHintOn"}) Hint(label, true);
    for (const char* label :
         {"HintOffFirstItemA", "HintOffFirstItemB", "HintOffSecondItemA", "HintOffSecondItemB"})
      Hint(label, false);
    for (const char* label :
         {"CutsceneFirstItemA", "CutsceneFirstItemB", "CutsceneSecondItemA", "CutsceneSecondItemB",
          "CutsceneSwitchA", "CutsceneSwitchB", "CutsceneExit"})
      g_.Node<TriggerCutsceneNode>(label).Needs("Cutscene");
    for (const char* label :
         {"LockFaceA", "LockFaceF", "LockFaceBAfterPickupB", "LockFaceI", "LockFaceD", "LockFaceJ"})
      g_.Node<LockFaceNode>(label);
    for (const char* label : {"UnlockFaceB", "UnlockAfterFirstItem", "UnlockAfterSecondItem"})
      g_.Node<UnlockFaceNode>(label);
    // No face is set here. Stages() links FaceB into the Face socket that Needs names.
    g_.Node<FocusOnFaceNode>("FocusFaceB")
        .Set("Speed Factor", 0.7f)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false)
        .Needs("Face");
    for (const char* label : {"CameraToPointA", "CameraToPointB"})
      g_.Node<AnimateToPointWithinFaceNode>(label)
          .Set("Speed Factor", 0.1f)
          .Needs("Target Transform");
    for (const auto& [label, clip] :
         {std::pair{"AnimationOne", kBoxOpenClip}, std::pair{"AnimationTwo", kPartsSwapClip}})
      g_.Node<PlaySavedAnimationNode>(label)
          .Set("Animation", clip)
          .Set("Speed Factor", 1.0f)
          .Set("Wrap Mode", 0)
          .Set("Stop Other Animation", true)
          .Set("Block Input While Playing", true)
          .Set("Should Save", true);
    for (const char* label :
         {"TogglePartsOnPuzzleF", "RevealListOnA", "RevealListOnB", "ShowPickupB"})
      g_.Node<ToggleVisibilityNode>(label);
    g_.Node<SetItemUnsolvedNode>("UnsolveAfterInsert");
    g_.Node<SetItemUnsolvedNode>("UnsolveInsertPuzzle");
    g_.Node<ShowMessageNode>("InsertMessage")
        .Set("Text", kInsertMessage)
        .Set("Position", 0)
        .Set("Delay", 0.0f)
        .Set("Dismiss Delay", 0.6f);
    // The two pickup checkpoints use the pickups' own object names as checkpoint names, so
    // renaming those objects also renames the checkpoints.
    const std::pair<const char*, const char*> kCheckpoints[] = {
        {"CheckpointAfterFirstItem", kFirstItemCheckpoint},
        {"CheckpointAfterSecondItem", kSecondItemCheckpoint},
        {"CheckpointPickupB", kPickupB},
        {"CheckpointPickupA", kPickupA},
        {"CheckpointFinalPickupReady", kFinalPickupCheckpoint}};
    for (const auto& [label, name] : kCheckpoints)
      g_.Node<SaveProgressAndCheckpointNode>(label)
          .Set("Checkpoint Name", std::string(name))
          .Set("Plus Dev Save", false);
    for (const char* label : {"SaveAfterPickupBReady", "SaveAfterPickupAReady",
                              "SaveAfterReceiverC", "SaveAfterInsertSolved"})
      g_.Node<SaveProgressNode>(label);
    g_.Node<SetBlackboardBoolNode>("MarkInsertSolved")
        .Set("Object Name Reference", std::string(kInsertSolvedObject))
        .Set("Variable Name", std::string(kInsertSolvedFlag))
        .Set("Value", true);
    // Hands back kInsertItem, the very item PlaceThirdItemOnC took out of the inventory. That is
    // what lets the insert cycle be played again.
    g_.Node<AddToInventoryNode>("GiveThirdItem")
        .Set("Target", VariantList{kInsertItem})
        .Set("Suppress Message", true);
    g_.Node<SendCrossSceneEventNode>("ExitCrossSceneEvent")
        .Set("Event Name", std::string(kAreaDoneEvent));
    g_.Node<ToggleGogglesNode>("GogglesOffForExit").Set("Enabled", false).Set("Play Audio", true);
    // These nodes have no variable yet; the flows link one to Target. Their Set True and Set False
    // names serve both as inputs and as outputs that fire onward.
    for (const char* label : {"SliderALimitFlag", "SliderBLimitFlag", "GravityClampA",
                              "GravityClampB", "SwitchDoneFlag"})
      g_.Node<engine::SetBoolNode>(label);
    for (const char* label : {"SwitchAGate", "SwitchBGate", "SwitchCheckA", "SwitchCheckB"})
      g_.Node<engine::CompareBoolNode>(label);
    // B is the fixed command and A is linked to the text of the button last pressed.
    g_.Node<engine::CompareStringNode>("DevCommandSwitchA").Set("B", std::string(kSwitchACommand));
    g_.Node<engine::CompareStringNode>("DevCommandSwitchB").Set("B", std::string(kSwitchBCommand));
    Log("PagodaObjectOutputLog");
    Log("InputLog");
  }

  void Hud(const std::string& label, bool visible) {
    g_.Method<CindralController>(label, "Controller",
                                 [](CindralController&, const SocketValues& s) {
                                   // SetHudVisible is static, so the controller argument goes
                                   // unused; the binding merely gives the method node something to
                                   // attach to. Index 0 is the Visible value set below.
                                   CindralController::SetHudVisible(s.Bool(0));
                                 })
        .Set("Visible", visible);
  }

  // The component steps and the clamp accessors.
  void Steps() {
    for (const char* label :
         {"HideHudFirstItemA", "HideHudFirstItemB", "HideHudSecondItemA", "HideHudSecondItemB",
          "HideHudSwitchA", "HideHudSwitchB", "HideHudExit"})
      Hud(label, false);
    for (const char* label : {"ShowHudFirstItem", "ShowHudSecondItem", "ShowHudSwitch"})
      Hud(label, true);
    g_.Method<CindralController>(
          "UnlockSubLevel", "Controller",
          [](CindralController& c, const SocketValues& s) { c.UnlockSubLevel(s.Text(0)); })
        .Set("Sub Level", std::string(kUnlockedSubLevel));
    g_.Method<CindralController>(
        "ExitSubLevel", "Controller",
        [](CindralController& c, const SocketValues&) { c.ExitSubLevelImmediate(); });
    // The label is built from the target, for example "CancelTouchesPuzzleC", and Stages() spells
    // these labels out in full.
    for (const char* target : {"PuzzleC", "PuzzleD", "SliderA", "SliderB"})
      g_.Method<TouchInterface>(
          std::string("CancelTouches") + target, target,
          [](TouchInterface& touch, const SocketValues&) { touch.CancelAllTouches(); });
    // Both nodes must use the same key, since the show has to lift the hide made under it. Index 0
    // is Visible and index 1 is Key, in the order of the Set calls, so reordering those calls
    // means changing the lambda too.
    for (const auto& [label, visible] :
         {std::pair{"ShowInsertPuzzle", true}, std::pair{"HideInsertPuzzle", false}})
      g_.Method<VisibilityController>(label, "InsertPuzzle",
                                      [](VisibilityController& v, const SocketValues& s) {
                                        v.SetVisibleForKey(s.Bool(0), s.Text(1));
                                      })
          .Set("Visible", visible)
          .Set("Key", std::string(kInsertHideKey));
    g_.Method<SegmentSelectorRelay>(
        "ApplySegmentSelector", "SegmentSelector",
        [](SegmentSelectorRelay& relay, const SocketValues&) { relay.RestoreFromBlackboard(); });
    // Parent Face starts as an empty value and is filled by the two links below. An object
    // reference that is null clears the parent instead of being dereferenced, and so does an
    // object without a Face component.
    for (const auto& [label, face] :
         {std::pair{"ParentFaceC", "FaceC"}, std::pair{"ParentFaceH", "FaceH"}})
      g_.Method<cindral::Face>(label, face, [](cindral::Face& f, const SocketValues& s) {
          engine::GameObject* parent = s.Object(0);
          f.SetParentFace(parent != nullptr ? parent->GetComponent<cindral::Face>() : nullptr);
        }).Set("Parent Face", Variant());
    L("ReturnFaceForC", "ParentFaceC.Parent Face");
    L("ReturnFaceForH", "ParentFaceH.Parent Face");
    // The returned solved state comes out of the node's Result socket. Each switch has its own
    // read node so that the two flows do not run into each other's links.
    for (const char* label : {"ReadSwitchCheckA", "ReadSwitchCheckB"})
      g_.Method<PuzzleItem>(label, "SwitchCheckPuzzle",
                            [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
    for (const auto& [label, indicator] : {std::pair{"SwitchOnIndicatorA", "IndicatorA"},
                                           std::pair{"SwitchOnIndicatorB", "IndicatorB"}})
      g_.Method<RotatingSwitchIndicator>(
            label, indicator,
            [](RotatingSwitchIndicator& i, const SocketValues& s) { i.SetOn(s.Bool(0)); })
          .Set("On", true);
    // Exposes the clamp as a readable and writable value, so a SetBoolNode can drive the component
    // in the same way as a graph variable.
    g_.Property<GravityFallMover, bool>("GravityBodyAClampSwitch", "GravityBodyA",
                                        &GravityFallMover::ClampBackward,
                                        &GravityFallMover::SetClampBackwardOn);
    g_.Property<GravityFallMover, bool>("GravityBodyBClampSwitch", "GravityBodyB",
                                        &GravityFallMover::ClampBackward,
                                        &GravityFallMover::SetClampBackwardOn);
  }

  // --- Flows.

  // F1-F4: each receiver's first-piece node, then its second-piece node.
  void BoxPieces() {
    // One row per receiver and piece. The row index also selects from the four parallel arrays
    // below, so all five must keep the order A first, B first, A second, B second.
    struct Drop {
      const char* listener;
      const char* variable;
      const char* place;
      const char* spot;
      // Must hold exactly three labels with a wait as the last, because the loop links entries 0
      // to 2 by index and leaves the third through After Delay.
      std::vector<const char*> chain;  // after Correct, up to the cutscene
      const char* cutscene_object;
      const char* end_face;
    };
    const Drop kDrops[] = {
        {"ReceiverAFirst",
         "DroppedItemNameA1",
         "PlaceFirstItemOnA",
         "PlaceSpotA",
         {"DisableReceiverAFirst", "HintOffFirstItemA", "WaitFirstItemA"},
         "CutsceneA1",
         "FaceC"},
        {"ReceiverBFirst",
         "DroppedItemNameB1",
         "PlaceFirstItemOnB",
         "PlaceSpotB",
         {"DisableReceiverBFirst", "HintOffFirstItemB", "WaitFirstItemB"},
         "CutsceneB1",
         "FaceC"},
        {"ReceiverASecond",
         "DroppedItemNameA2",
         "PlaceSecondItemOnA",
         "PlaceSpotA",
         {"HintOffSecondItemA", "DisableReceiverASecond", "WaitSecondItemA"},
         "CutsceneA2",
         "FaceE"},
        {"ReceiverBSecond",
         "DroppedItemNameB2",
         "PlaceSecondItemOnB",
         "PlaceSpotB",
         {"HintOffSecondItemB", "DisableReceiverBSecond", "WaitSecondItemB"},
         "CutsceneB2",
         "FaceE"},
    };
    const char* kCutsceneNodes[] = {"CutsceneFirstItemA", "CutsceneFirstItemB",
                                    "CutsceneSecondItemA", "CutsceneSecondItemB"};
    const char* kHides[] = {"HideHudFirstItemA", "HideHudFirstItemB", "HideHudSecondItemA",
                            "HideHudSecondItemB"};
    // Null marks a first-piece row, which has no list to reveal.
    const char* kReveals[] = {nullptr, nullptr, "RevealListOnA", "RevealListOnB"};
    const char* kReceivers[] = {"ReceiverA", "ReceiverB", "ReceiverA", "ReceiverB"};
    for (int d = 0; d < 4; ++d) {
      const Drop& drop = kDrops[d];
      const std::string listener = drop.listener;
      for (const char* arg : kDropNames) L(listener + "." + arg, drop.variable);
      L(listener + ".Valid Item Dropped", std::string(drop.place) + ".In");
      L(drop.variable, std::string(drop.place) + ".Object");
      L(drop.spot, std::string(drop.place) + ".ObjectToMakeVisible");
      L(std::string(drop.place) + ".Correct", std::string(drop.chain[0]) + ".In");
      // The label's prefix decides its target. "DisableReceiverAFirst" gets the row's receiver,
      // "HintOffFirstItemA" gets HintTarget, and "WaitFirstItemA" matches neither test and gets
      // nothing. A renamed node that loses its prefix would silently lose its target.
      for (const char* node : drop.chain) {
        const std::string n = node;
        if (n.rfind("Disable", 0) == 0) Targets(n, {kReceivers[d]});
        if (n.rfind("HintOff", 0) == 0) Targets(n, {"HintTarget"});
      }
      Then(drop.chain[0], std::string(drop.chain[1]) + ".In");
      Then(drop.chain[1], std::string(drop.chain[2]) + ".In");
      // After the pause: the list (second piece), the HUD off, the cutscene.
      const std::string after = std::string(drop.chain[2]) + ".After Delay";
      // Row 2 runs WaitSecondItemA, RevealListOnA, HideHudSecondItemA, CutsceneSecondItemA. Row 0
      // goes from WaitFirstItemA straight to HideHudFirstItemA.
      if (kReveals[d] != nullptr) {
        L(after, std::string(kReveals[d]) + ".Turn On");
        L("PagodaBoxRevealList", std::string(kReveals[d]) + ".Target");
        Then(kReveals[d], std::string(kHides[d]) + ".In");
      } else {
        L(after, std::string(kHides[d]) + ".In");
      }
      Then(kHides[d], std::string(kCutsceneNodes[d]) + ".In");
      L(drop.cutscene_object, std::string(kCutsceneNodes[d]) + ".Cutscene");
      L(drop.end_face, std::string(kCutsceneNodes[d]) + ".EndFace");
    }
    // F5 after either first-piece cutscene.
    L("CutsceneFirstItemA.Finished", "ShowHudFirstItem.In");
    // Both cutscenes enter the same chain, so the result is the same whichever receiver took the
    // piece. The other receiver is not touched by this flow.
    L("CutsceneFirstItemB.Finished", "ShowHudFirstItem.In");
    Run({"ShowHudFirstItem", "ActivateAfterFirstItem", "HintPuzzleAOn", "HintFaceAOn", "LockFaceF",
         "UnlockAfterFirstItem", "CheckpointAfterFirstItem"});
    Targets("ActivateAfterFirstItem", {"SliderA", "SliderB", "PuzzleB", "PuzzleA"});
    Targets("HintPuzzleAOn", {"PuzzleA"});
    Targets("HintFaceAOn", {"FaceA"});
    Targets("LockFaceF", {"FaceF"});
    Targets("UnlockAfterFirstItem", {"FaceC", "FaceA"});
    // F6 after either second-piece cutscene.
    L("CutsceneSecondItemA.Finished", "ShowHudSecondItem.In");
    L("CutsceneSecondItemB.Finished", "ShowHudSecondItem.In");
    // The checkpoint is the last step, after the states, locks and new parent faces have been
    // applied, so that it follows the changes it is meant to keep.
    Run({"ShowHudSecondItem", "ActivateAfterSecondItem", "UnlockAfterSecondItem", "LockFaceI",
         "ParentFaceC", "ParentFaceH", "CheckpointAfterSecondItem"});
    Targets("ActivateAfterSecondItem", {"ToggledPart2", "ToggledPart1", "PuzzleF"});
    Targets("UnlockAfterSecondItem", {"FaceD", "FaceG", "FaceE"});
    Targets("LockFaceI", {"FaceI"});
  }

  // F7: each slider's limits switch its spring body's clamp.
  void Sliders() {
    // The clamp is the inverse of the slider flag. When slider A hits its upper limit,
    // SliderAState becomes false, and the flag node's Set False output then sets the clamp to
    // true. A lower limit hit or the trigger point does the reverse.
    for (char s : {'A', 'B'}) {
      const std::string events = std::string("Slider") + s + "Events";
      const std::string flag = std::string("Slider") + s + "LimitFlag";
      const std::string clamp = std::string("GravityClamp") + s;
      L(events + ".Upper Limit Hit", flag + ".Set False");
      L(events + ".On Solved", flag + ".Set False");
      L(events + ".Lower Limit Hit", flag + ".Set True");
      L(events + ".Trigger Point Hit", flag + ".Set True");
      L(flag + ".Target", std::string("Slider") + s + "State");
      L(flag + ".Set False", clamp + ".Set True");
      L(flag + ".Set True", clamp + ".Set False");
      // One clamp node writes two targets, the graph variable and the component's own property,
      // which keeps the two in step.
      L(clamp + ".Target", std::string("GravityBody") + s + "Clamp");
      L(clamp + ".Target", std::string("GravityBody") + s + "ClampSwitch");
    }
  }

  // F8-F11: the box opens, pickup B, the parts swap, pickup A.
  void Stages() {
    L("PuzzleASolved.On Solved", "WaitPuzzleASolved.In");
    L("WaitPuzzleASolved.After Delay", "DisableAfterPuzzleA.In");
    Targets("DisableAfterPuzzleA", {"PuzzleC", "PuzzleD", "SliderB", "SliderA"});
    // The pieces are set to state 0 before their touches are cancelled, so a drag still held when
    // the puzzle is solved ends here. Face A is then locked and the camera moves on to face B.
    Run({"DisableAfterPuzzleA", "CancelTouchesPuzzleC", "CancelTouchesPuzzleD",
         "CancelTouchesSliderA", "CancelTouchesSliderB", "LockFaceA", "UnlockFaceB", "FocusFaceB"});
    Targets("LockFaceA", {"FaceA"});
    Targets("UnlockFaceB", {"FaceB"});
    L("FaceB", "FocusFaceB.Face");
    Then("FocusFaceB", "ShowPickupB.Turn On");
    Targets("ShowPickupB", {"PickupB"});
    // The pickup is made visible before the opening clip plays but gets state 2 only when the clip
    // finishes. The save after it therefore records a box that is already open.
    Then("ShowPickupB", "AnimationOne.In");
    Targets("AnimationOne", {"AnimatedObject"});
    L("AnimationOne.Finished", "ActivatePickupB.In");
    Targets("ActivatePickupB", {"PickupB"});
    Then("ActivatePickupB", "SaveAfterPickupBReady.In");

    L("PickupBEvents.On Solved", "LockFaceBAfterPickupB.In");
    Targets("LockFaceBAfterPickupB", {"FaceB"});
    Then("LockFaceBAfterPickupB", "CheckpointPickupB.In");

    // Toggle flips the parts from whatever visibility they have, so their starting state in the
    // scene decides which are shown afterwards. The parts swap before the 0.3 second wait and the
    // second clip.
    L("PuzzleFSolved.On Solved", "TogglePartsOnPuzzleF.Toggle");
    Targets("TogglePartsOnPuzzleF",
            {"ToggledPart2", "ToggledPart1", "ToggledPart4", "ToggledPart3"});
    Then("TogglePartsOnPuzzleF", "WaitPuzzleFAnimation.In");
    L("WaitPuzzleFAnimation.After Delay", "AnimationTwo.In");
    Targets("AnimationTwo", {"AnimatedObject"});
    L("AnimationTwo.Finished", "ActivatePickupA.In");
    Targets("ActivatePickupA", {"PickupA"});
    Then("ActivatePickupA", "SaveAfterPickupAReady.In");

    // Pickup A continues when its message is dismissed, whereas pickup B continues as soon as it
    // is solved.
    L("PickupAEvents.On Message Dimissed", "SharedHintOn.In");
    Targets("SharedHintOn", {"SharedHintTarget"});
    Run({"SharedHintOn", "LockFaceD", "CheckpointPickupA"});
    Targets("LockFaceD", {"FaceD"});
  }

  // F12-F13: the insert cycle.
  void Insert() {
    for (const char* arg : kDropNames) L(std::string("ReceiverCDrop.") + arg, "DroppedItemNameC");
    L("ReceiverCDrop.Valid Item Dropped", "PlaceThirdItemOnC.In");
    L("DroppedItemNameC", "PlaceThirdItemOnC.Object");
    L("InsertPuzzle", "PlaceThirdItemOnC.ObjectToMakeVisible");
    L("PlaceThirdItemOnC.Correct", "ShowInsertPuzzle.In");
    // The puzzle is shown first, the selector then restores its saved setting, and the message
    // comes last. The group becomes active only after the message is dismissed and a further 0.3
    // seconds have passed.
    Run({"ShowInsertPuzzle", "ApplySegmentSelector", "InsertMessage"});
    L("InsertMessage.On Dismissed", "WaitInsertMessage.In");
    L("WaitInsertMessage.After Delay", "ActivateInsertGroup.In");
    // The strings behind the list live as long as kGroup because it is initialised directly from
    // braces. Both the activate and the disable node use it, so they cannot drift apart.
    const std::initializer_list<std::string> kGroup = {"StateItem4", "StateItem2", "StateItem1",
                                                       "StateItem5", "StateItem3", "InsertPuzzle"};
    Targets("ActivateInsertGroup", kGroup);
    // The insert puzzle is marked unsolved before the save, so that solving it again on a later
    // round can raise On Solved again.
    Run({"ActivateInsertGroup", "DisableReceiverC", "UnsolveInsertPuzzle", "SaveAfterReceiverC"});
    Targets("DisableReceiverC", {"ReceiverC"});
    Targets("UnsolveInsertPuzzle", {"InsertPuzzle"});

    L("InsertPuzzleSolved.On Solved", "MarkInsertSolved.In");
    // Undoes the setup above: the group goes back to state 0, receiver C to state 2 and unsolved,
    // the puzzle is hidden under its key and the item returned. The save comes last, so it does
    // not record a round with the item missing.
    Run({"MarkInsertSolved", "DisableInsertGroup", "ActivateReceiverC", "UnsolveAfterInsert",
         "HideInsertPuzzle", "GiveThirdItem", "SaveAfterInsertSolved"});
    Targets("DisableInsertGroup", kGroup);
    Targets("ActivateReceiverC", {"ReceiverC"});
    Targets("UnsolveAfterInsert", {"PuzzleE", "ReceiverC"});
  }

  // F14 and F16: the switch indicators, and the developer commands that switch them on.
  void Switches() {
    for (char s : {'A', 'B'}) {
      const std::string x(1, s);
      const std::string gate = "Switch" + x + "Gate";
      L("Indicator" + x + "Events.Activated", gate + ".In");
      // The gate passes only on False. Once the final item has been revealed, a further Activated
      // event from either indicator goes nowhere.
      L(kFinalItemRevealed, gate + ".Bool");
      L(gate + ".False", "DisableSwitch" + x + "Items.In");
      // Must equal the number of SwitchAItem and SwitchBItem labels made in Bindings().
      const int count = s == 'A' ? 8 : 10;
      for (int k = 1; k <= count; ++k)
        L("Switch" + x + "Item" + std::to_string(k), "DisableSwitch" + x + "Items.Target");
      Then("DisableSwitch" + x + "Items", "WaitSwitch" + x + "Camera.In");
      L("WaitSwitch" + x + "Camera.After Delay", "CameraToPoint" + x + ".In");
      L("CameraPoint" + x, "CameraToPoint" + x + ".Target Transform");
      L("CameraToPoint" + x + ".Finished", "ReadSwitchCheck" + x + ".In");
      // The solved state is stored in a variable before the compare node is entered, and that node
      // reads it from there. It is taken after the camera move, so it reflects the puzzle at that
      // moment.
      L("ReadSwitchCheck" + x + ".Result", "SwitchCheckSolved" + x);
      Then("ReadSwitchCheck" + x, "SwitchCheck" + x + ".In");
      L("SwitchCheckSolved" + x, "SwitchCheck" + x + ".Bool");
      // False has no link. If the check puzzle is not solved yet, the flow stops with this
      // switch's items at state 0 and the camera already moved, and no cutscene plays.
      L("SwitchCheck" + x + ".True", "WaitSwitch" + x + "Cutscene.In");
      L("WaitSwitch" + x + "Cutscene.After Delay", "HideHudSwitch" + x + ".In");
      Then("HideHudSwitch" + x, "CutsceneSwitch" + x + ".In");
      L("CutsceneSwitch" + x + "Object", "CutsceneSwitch" + x + ".Cutscene");
      L("FaceG", "CutsceneSwitch" + x + ".EndFace");
      L("CutsceneSwitch" + x + ".Finished", "ShowHudSwitch.In");
    }
    Run({"ShowHudSwitch", "ActivateFinalPickup"});
    Targets("ActivateFinalPickup", {"FinalPickup"});
    // Setting the flag closes both gates above, so the reveal runs once. It happens before the
    // checkpoint, which keeps the saved state in line with the activated pickup.
    Then("ActivateFinalPickup", "SwitchDoneFlag.Set True");
    L("SwitchDoneFlag.Target", kFinalItemRevealed);
    Then("SwitchDoneFlag", "LockFaceJ.In");
    Targets("LockFaceJ", {"FaceJ"});
    Then("LockFaceJ", "CheckpointFinalPickupReady.In");

    L("ScriptMasterObject.Button Name", "DeveloperCommandText");
    // Each button press enters both compare nodes, and a name that matches neither command ends
    // there.
    L("ScriptMasterObject.On Button Pressed", "DevCommandSwitchA.In");
    L("ScriptMasterObject.On Button Pressed", "DevCommandSwitchB.In");
    L("DeveloperCommandText", "DevCommandSwitchA.A");
    L("DeveloperCommandText", "DevCommandSwitchB.A");
    // The command turns the indicator on instead of entering the switch flow directly, so the rest
    // still depends on the indicator raising Activated and on the gate.
    L("DevCommandSwitchA.Same", "SwitchOnIndicatorA.In");
    L("DevCommandSwitchB.Same", "SwitchOnIndicatorB.In");

    // The nested pagoda object's output reaches only a log line.
    L(std::string(kPagodaObjectLabel) + "." + JPN_PagodaObject::kExternalOutput,
      "PagodaObjectOutputLog.In");
  }

  // F15: the final item taken leaves the area.
  void FinalItem() {
    L("FinalPickupEvents.On Message Dimissed", "HideHudExit.In");
    // The sub level is unlocked before the cutscene starts, and the HUD is not turned back on in
    // this flow.
    Run({"HideHudExit", "UnlockSubLevel", "GogglesOffForExit", "CutsceneExit"});
    L("ExitCutsceneObject", "CutsceneExit.Cutscene");
    L("ExitFace", "CutsceneExit.EndFace");
    L("CutsceneExit.Finished", "ExitCrossSceneEvent.In");
    // Leaving is the final step, after the cross-scene event has been sent, because the exit takes
    // effect immediately.
    Then("ExitCrossSceneEvent", "ExitSubLevel.In");
  }

  // A reference to the graph being built. The Builder is a temporary in the graph's constructor,
  // so it never outlives what it refers to.
  JPN_PagodaBox& g_;
};

JPN_PagodaBox::JPN_PagodaBox() {
  // The insert puzzle is hidden and shown under a key of the graph's own, saved with its
  // visibility: known before any hide, as a component's own keys are, whichever graph hosts
  // this one.
  VisibilityController::RegisterKeyName(kInsertHideKey, true);
  // The body runs after the members are constructed, so the nested graph already exists when
  // Build() nests it.
  Builder(*this).Build();
}

// Reads the variable by name and answers false if it cannot be found.
bool JPN_PagodaBox::FinalItemRevealed() const {
  const Variant* value = VariableValue(kFinalItemRevealed);
  return value != nullptr && value->AsBool();
}

// Writes the variable directly, without running the reveal flow. Passing true closes the switch
// gates but does not activate the final pickup; passing false opens the gates again.
void JPN_PagodaBox::SetFinalItemRevealed(bool revealed) {
  SetVariableValue(kFinalItemRevealed, Variant(revealed));
}

// Creates the graph and hands its ownership to the base component.
JPN_PagodaBox_Component::JPN_PagodaBox_Component()
    : engine::GraphComponent(std::make_unique<JPN_PagodaBox>()) {}

// Without a graph the answer is false, the same as for an item not yet revealed.
bool JPN_PagodaBox_Component::FinalItemRevealed() const {
  const JPN_PagodaBox* graph = Graph();
  return graph != nullptr && graph->FinalItemRevealed();
}

void JPN_PagodaBox_Component::SetFinalItemRevealed(bool revealed) {
  // Without a graph the value is dropped and nothing is reported.
  if (JPN_PagodaBox* graph = Graph()) graph->SetFinalItemRevealed(revealed);
}

}  // namespace cindral::levels
