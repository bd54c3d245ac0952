/*
 * Wires the kitchen's logic as data: the constructor declares variables, object bindings, nodes
 * and method calls, and then joins them with links grouped into ten rules. Control starts at a
 * bound object's event, such as a solved item or a dismissed message, or at the stove's output,
 * and passes from one node's output socket to the next node's input. Data travels on separate
 * links, either from a binding into a target socket or through the text variables into a
 * comparison. The rules share no nodes, but they do meet in the scene objects they act on, so what
 * one rule shows, unlocks or wakes can matter to another.
 */
#include "game/levels/kitchen/Kitchen.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/CindralController.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;
using namespace kitchen;

namespace {

// O001 to O004 all bind this one object. KitchenAreaTest leaves the same name out of the skeleton
// it builds, so a graph test does not get a second controller.
constexpr const char* kController = LevelSkeleton::kControllerObject;

}  // namespace

// Everything is addressed by label strings such as "N008.Target", which the compiler does not
// check. Renaming a label or a socket means changing each link that spells it, and the update
// order at the end as well.
Kitchen::Kitchen() {
  // Each subscription has a text variable of its own, so the name one of them reports does not
  // overwrite the text the other one's comparison reads.
  Var("V001", std::string());  // the name the first receiver subscription last reported
  Var("V002", std::string());  // and the second
  Var("V003", std::string());  // the text the first command subscription last reported
  Var("V004", std::string());  // and the second

  // The shared pass: the script master's two command subscriptions.
  BindShared("H001", engine::kScriptMasterObject).Events<DebugCommandEventNode>();
  BindShared("H002", engine::kScriptMasterObject).Events<DebugCommandEventNode>();
  // The controller's one cross-scene receiver, heard twice; the controller for the calls.
  Bind("O001", kController).Events<ReceiveCrossSceneEventNode>();
  Bind("O002", kController).Events<ReceiveCrossSceneEventNode>();
  Bind("O003", kController);
  Bind("O004", kController);
  // An item that is both heard and acted on is bound twice: O005 supplies kFirstItem's solved
  // event, while O006 is the same item as a node's target. O009 and O010, O012 and O013, and O014
  // and O015 pair up the same way. kSeparateItem is only heard, so it has one binding.
  Bind("O005", kFirstItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O006", kFirstItem);
  Bind("O007", kFirstItemPartner);
  Bind("O008", kPredecessorItem).Kind("PuzzleItem");
  Bind("O009", kSuccessorItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O010", kSuccessorItem);
  Bind("O011", kSeparateItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O012", kPickupA).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O013", kPickupA);
  Bind("O014", kPickupB).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O015", kPickupB);
  Bind("O016", kRevealed).Kind("Animation");  // its visibility controller's toggle
  Bind("O017", kRevealed);                    // the reveal clip
  Bind("O018", kRevealed);                    // "Toggle Component"
  Bind("O019", kRevealFace).Kind("Face");
  Bind("O020", kCutsceneFace).Kind("Face");
  Bind("O021", kCutsceneFace);
  Bind("O022", kFirstCutscene).Kind("Cutscene");
  Bind("O023", kAfterCutscenePair[0]);
  Bind("O024", kAfterCutscenePair[1]);
  Bind("O025", kPickupBPair[0]);
  Bind("O026", kPickupBPair[1]);
  Bind("O027", kSharedLockFace).Kind("Face");
  Bind("O028", kSharedLockFace);
  Bind("O029", kPickupAFace).Kind("Face");
  Bind("O030", kEndHidden);
  Bind("O031", kFinalCutscene).Kind("Cutscene");
  Bind("O032", kFinalFace).Kind("Face");
  Bind("O033", kSharedAnimated).Kind("Animation");

  // The nodes in creation order, the two nested graphs at their places.
  Nest(kStoveLabel, stove_);
  Node<engine::LogNode>("N001")
      .Set("Prefix", std::string())
      .Set("Target", VariantList{})
      .Set("Postfix", std::string());
  Node<CheckIncomingEventNode>("N002").Set("Receiver Event Name", kWaterPitEvent);
  Nest(kWaterPitLabel, water_pit_);
  // Sends the very constant that N002 matches, so the developer command and the doll's house's
  // event share one name. N010 and N006 share kRevealEvent likewise.
  Node<SendCrossSceneEventNode>("N003").Set("Event Name", kWaterPitEvent);
  Node<SetPuzzleStateNode>("N004")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<LockFaceNode>("N005");
  Node<CheckIncomingEventNode>("N006").Set("Receiver Event Name", kRevealEvent);
  Node<engine::CompareStringNode>("N007").Set("B", kCommandA);
  Node<UnlockFaceNode>("N008");
  Node<engine::CompareStringNode>("N009").Set("B", kCommandB);
  Node<SendCrossSceneEventNode>("N010").Set("Event Name", kRevealEvent);
  Node<engine::ToggleComponentNode>("N011").Set("Component Name", VariantList{kToggledComponent});
  Node<TriggerCutsceneNode>("N012");
  Node<ToggleVisibilityNode>("N013");
  // These two differ only in their state: rule 5 puts kPredecessorItem in state 0 through N014,
  // then kSuccessorItem in state 2 through N015.
  for (auto [label, state] : {std::pair{"N014", 0}, std::pair{"N015", 2}})
    Node<SetPuzzleStateNode>(label)
        .Set("State", state)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  Node<ToggleVisibilityNode>("N016");
  Node<PlaySavedAnimationNode>("N017")
      .Set("Animation", kRevealClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", false)
      .Set("Should Save", true);
  Node<SetPuzzleStateNode>("N018")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  // No link feeds this node a target. The scene name and the one-entry target list pick out the
  // hint, whereas the puzzle state nodes leave those two fields empty and take their targets from
  // links.
  Node<SetHintAvailableNode>("N019")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", kHintScene)
      .Set("Cross Scene: Target Name", VariantList{kHintTarget})
      .Set("Reset Hint Timer", true);
  Node<FocusOnFaceNode>("N020")
      .Set("Speed Factor", 1.0f)
      .Set("Calculate cam radius", false)
      .Set("Block Physical Input", true)
      .Set("Play zoom audio", false);
  Node<LockFaceNode>("N021");
  Node<UnlockFaceNode>("N022");
  Node<SaveProgressAndCheckpointNode>("N023").Set("With Checkpoint", kHintCheckpoint);
  Node<SendCrossSceneEventNode>("N024").Set("Event Name", kFinishedEvent);
  Node<ToggleGogglesNode>("N025").Set("Enabled", false).Set("Play Audio", true);
  Node<TriggerCutsceneNode>("N026");
  Node<SaveProgressAndCheckpointNode>("N027").Set("With Checkpoint", kCutsceneCheckpoint);
  // N028 serves rule 9 through its "Turn Off" socket. N029 and N030 serve rules 7 and 5 through
  // "Toggle", where the outcome depends on what the targets showed before.
  for (const char* label : {"N028", "N029", "N030"}) Node<ToggleVisibilityNode>(label);
  // Set up as N017 is, apart from the clip and the input, which is blocked here while it plays.
  Node<PlaySavedAnimationNode>("N031")
      .Set("Animation", kEndClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);

  Method<VisibilityController>("M001", "O016",
                               [](VisibilityController& visibility, const SocketValues&) {
                                 // This flips the visibility instead of setting it, so the result
                                 // depends on the state kRevealed is in when the reveal event
                                 // arrives.
                                 visibility.ToggleForReason(VisibilityReason::kScript);
                               });
  Method<CindralController>("M002", "O003", [](CindralController&, const SocketValues&) {
    CindralController::SetHudVisible(false);
  });
  Method<CindralController>("M003", "O003",
                            [](CindralController& controller, const SocketValues& s) {
                              // Index 0 is the "Scene Name" socket set just below, the only value
                              // this method is given. A socket added ahead of it would change what
                              // Text(0) reads.
                              controller.UnlockSubLevel(s.Text(0));
                            })
      .Set("Scene Name", kKitchenScene);
  Method<CindralController>("M004", "O004", [](CindralController& controller, const SocketValues&) {
    controller.ExitSubLevelImmediate();
  });

  // Rule 1: the water-pit event starts the pit's supply.
  Link("O001.Event Name", "V001");
  // An event heard by the receiver goes to both of its subscriptions, and the check nodes sort
  // them out. For kRevealEvent, N002 finds no match and its chain stops, while N006 matches and
  // rule 2 runs.
  Link("O001.Event Received", "N002.In");
  Link("V001", "N002.Incoming Event Name");
  // The label has to become a std::string first, because two character pointers cannot be joined
  // with +. The result starts with "G002." and ends with the pit's socket name.
  Link("N002.Matched", std::string(kWaterPitLabel) + "." + KIT_WaterPit::kActivateWaterSupply);

  // Rule 2: the reveal event shows the door, opens two faces and plays the door's clip.
  Link("O002.Event Name", "V002");
  Link("O002.Event Received", "N006.In");
  Link("V002", "N006.Incoming Event Name");
  Link("N006.Matched", "M001.In");
  Link("M001.Out", "N008.In");
  // Two links into one target socket make a single pulse of N008 act on both faces. The second,
  // kCutsceneFace, is also the face where rule 5's cutscene ends.
  Link("O019", "N008.Target");
  Link("O020", "N008.Target");
  Link("N008.Out", "N017.In");
  Link("O017", "N017.Target");

  // Rules 3 and 4: the developer commands send the two events.
  Link("H001.Button Name", "V003");
  Link("H001.On Button Pressed", "N007.In");
  Link("V003", "N007.A");
  Link("N007.Same", "N003.In");
  Link("H002.Button Name", "V004");
  Link("H002.On Button Pressed", "N009.In");
  Link("V004", "N009.A");
  Link("N009.Same", "N010.In");

  // Rule 5: the first item swaps the pantry's items, then its cutscene and checkpoint.
  Link("O005.On Solved", "N013.Toggle");
  Link("O006", "N013.Target");
  Link("O007", "N013.Target");
  Link("N013.Out", "N016.Toggle");
  Link("O010", "N016.Target");
  Link("O008", "N016.Target");
  Link("N016.Out", "N014.In");
  Link("O008", "N014.Target");
  Link("N014.Out", "N015.In");
  Link("O010", "N015.Target");
  Link("N015.Out", "N011.Turn Off");
  Link("O018", "N011.Target");
  Link("N011.Out", "N012.In");
  Link("O022", "N012.Cutscene");
  Link("O021", "N012.EndFace");
  // Taken from "Finished" and not "Out", so the pair changes and the checkpoint is saved only once
  // the cutscene is over.
  Link("N012.Finished", "N030.Toggle");
  Link("O023", "N030.Target");
  Link("O024", "N030.Target");
  Link("N030.Out", "N027.In");

  // Rule 6 (the successor item): the jar woken and the camera to its face.
  Link("O009.On Solved", "N004.In");
  Link("O013", "N004.Target");
  Link("N004.Out", "N021.In");
  Link("O027", "N021.Target");
  // kPickupAFace is unlocked before N020 turns the camera to it. O029 feeds both nodes, so the
  // face opened and the face shown stay the same.
  Link("N021.Out", "N022.In");
  Link("O029", "N022.Target");
  Link("N022.Out", "N020.In");
  Link("O029", "N020.Face");

  // Rule 7 (the separate item): the key woken, its pair swapped.
  Link("O011.On Solved", "N018.In");
  Link("O015", "N018.Target");
  Link("N018.Out", "N029.Toggle");
  Link("O025", "N029.Target");
  Link("O026", "N029.Target");

  // Rule 8: the stove's output is logged.
  Link(std::string(kStoveLabel) + "." + KIT_Stove::kExternalOutput, "N001.In");

  // Rule 9 (the jar's message): the end of the kitchen.
  Link("O012.On Message Dimissed", "M002.In");
  Link("M002.Out", "M003.In");
  Link("M003.Out", "N025.In");
  Link("N025.Out", "N028.Turn Off");
  Link("O030", "N028.Target");
  Link("N028.Out", "N026.In");
  Link("O031", "N026.Cutscene");
  Link("O032", "N026.EndFace");
  // The cutscene node's two outputs split the ending: "Out" starts kEndClip alongside the
  // cutscene, while "Finished" holds back the event and the exit until the cutscene ends.
  Link("N026.Out", "N031.In");
  Link("O033", "N031.Target");
  Link("N026.Finished", "N024.In");
  // Leaving the area is the last step, after the finished event has gone out. Moving it earlier
  // would exit while the rest of the chain still had work to do.
  Link("N024.Out", "M004.In");

  // Rule 10 (the key's message): a hint in the curiosity area.
  Link("O014.On Message Dimissed", "N005.In");
  // This is the face rule 6 also locks, there through O027, so either rule may find it locked
  // already.
  Link("O028", "N005.Target");
  Link("N005.Out", "N019.In");
  Link("N019.Out", "N023.In");

  // Lists the two nested graphs, then the two nodes that play saved animations. The entries are
  // label strings too, so they must follow any renaming.
  UpdateOrder({kStoveLabel, kWaterPitLabel, "N017", "N031"});
}

// The base class takes ownership of the graph, and Graph() hands out a plain pointer to it. The
// stove and the water pit are members of that Kitchen, so they live exactly as long as it does.
KitchenComponent::KitchenComponent() : engine::GraphComponent(std::make_unique<Kitchen>()) {}

}  // namespace cindral::levels
