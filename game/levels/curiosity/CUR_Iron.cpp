/*
 * Declares one puzzle's event graph: the constructor registers variables, scene objects, nodes,
 * method calls and links under short string labels. Control follows the links from an object's
 * event through the nodes, while values read from components reach the comparisons by way of
 * variables. The main slider's limits, and the opening, broadcast a raised or lowered event, and
 * listeners rearrange objects in answer. Solving a colliding slider starts its lock only if the
 * main slider is solved and the ring stands at a set segment. A separate chain hands over the
 * reward and saves.
 */
#include "game/levels/curiosity/CUR_Iron.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/SendCustomEventNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/CopyTransformNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

namespace {

// Variables.
constexpr const char* kMainAtOpening = "V001";
constexpr const char* kMainAtFirstLock = "V002";
constexpr const char* kMainAtSecondLock = "V003";
// Each lock keeps its own ring segment and its own main-slider flag, so one lock's reading does
// not overwrite the other's.
constexpr const char* kRingAtFirstLock = "V004";
constexpr const char* kRingAtSecondLock = "V005";
// The colliders' solved states are stored separately for each collider and direction, because the
// raise and lower chains each make their own reads.
constexpr const char* kFirstOnRaise = "V006";
constexpr const char* kFirstOnLower = "V007";
constexpr const char* kSecondOnRaise = "V008";
constexpr const char* kSecondOnLower = "V009";
// Both arrays run parallel to kListeners: entry i holds what listener i last received.
constexpr const char* kEventNames[] = {"V010", "V011", "V012", "V013"};
constexpr const char* kEventSenders[] = {"V014", "V015", "V016", "V017"};
constexpr const char* kFirstAutomove = "V018";
constexpr const char* kSecondAutomove = "V019";
constexpr const char* kExaminedName = "V020";
// The four custom-event listeners, one shared holder each.
constexpr const char* kListeners[] = {"S001", "S002", "S003", "S004"};

}  // namespace

CUR_Iron::CUR_Iron() {
  Var(kMainAtOpening, false);
  Var(kMainAtFirstLock, false);
  Var(kMainAtSecondLock, false);
  Var(kRingAtFirstLock, 0);
  Var(kRingAtSecondLock, 0);
  Var(kFirstOnRaise, false);
  Var(kFirstOnLower, false);
  Var(kSecondOnRaise, false);
  Var(kSecondOnLower, false);
  for (const char* name : kEventNames) Var(name, std::string());
  for (const char* sender : kEventSenders) Var(sender, engine::Variant());
  Var(kFirstAutomove, false);
  Var(kSecondAutomove, false);
  // This is the same item that N044 adds to the inventory, so the examine call at the end of the
  // reward opens what the player was just given.
  Var(kExaminedName, std::string(kGivenItem));

  // The triggers in the order of their handlers; the listeners in the shared pass between.
  Bind("O001", kOpeningTrigger).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O002", kFirstCollider)
      .Events<PuzzleItemSolvedEvent>({"On Solved"})
      .Kind("PuzzleItemCollidingSlider");
  Bind("O003", kMainSlider).Events<PuzzleItemSlider>().Kind("PuzzleItemSlider");
  SharedEventsHere();
  // Four labels are bound to one listener object. The listeners are not set apart by event here,
  // so each chain compares the received name before it acts.
  for (const char* listener : kListeners) BindShared(listener, kListener).Events<engine::CustomEvent>();
  Bind("O004", kSecondCollider)
      .Events<PuzzleItemSolvedEvent>({"On Solved"})
      .Kind("PuzzleItemCollidingSlider");
  Bind("O005", kRewardPickup).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  Bind("O006", kRewardRelease).Events<PuzzleItemSolvedEvent>({"On Solved"}).Kind("PuzzleItemButton");
  // What the reactions act on.
  Bind("O007", kAnimated).Kind("Animation");
  Bind("O008", kRing).Kind("PuzzleItemRotateSegments");
  Bind("O009", kSwitched1);
  // O010 goes with the first colliding slider and O011 with the second: whether they are switched
  // on raise and lower depends on that slider's solved state. O009 follows the raised and lowered
  // events alone.
  Bind("O010", kSwitched2);
  Bind("O011", kSwitched3);
  Bind("O012", kPoseSource1);
  Bind("O013", kPosed1);
  Bind("O014", kPoseSource2);
  Bind("O015", kPosed2);
  // The rest poses are bound in reverse: O016 belongs to O011 and O017 to O010. The locked poses
  // after them run forward, O018 for O010 and O019 for O011.
  Bind("O016", kRest3);
  Bind("O017", kRest2);
  Bind("O018", kLocked2);
  Bind("O019", kLocked3);
  Bind("O020", kOpeningPose);
  Bind("O021", kOpeningPart);
  Bind("O022", kCounterpart1);
  Bind("O023", kCounterpart2);
  Bind("O024", kCuriosityInventoryHost).Kind("InventoryManager");

  Node<PlaySavedAnimationNode>("N001")
      .Set("Animation", std::string(kOpeningClip))
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  // This pause blocks input, as the clip after it does, so the player cannot act between the
  // opening trigger and the end of the clip.
  Node<WaitNode>("N002").Set("Duration", kPause).Set("Single Frame", false).Set("Block Input", true);
  // Each of these five waits stands between switching a component off and copying a pose, so the
  // pose is written one frame after the component stops.
  for (const char* wait : {"N003", "N004", "N005", "N006", "N007"})
    Node<WaitNode>(wait).Set("Duration", 0.0f).Set("Single Frame", true).Set("Block Input", true);
  // The opening puts the ring and both colliding sliders into state 2. The two nodes after it set
  // state 0, each on the slider whose lock has just closed.
  Node<SetPuzzleStateNode>("N008").Set("State", 2);
  Node<SetPuzzleStateNode>("N009").Set("State", 0);
  Node<SetPuzzleStateNode>("N010").Set("State", 0);
  Node<engine::CompareIntNode>("N011").Set("B", kFirstLockSegment);
  Node<engine::CompareIntNode>("N012").Set("B", kSecondLockSegment);
  for (const char* compare : {"N013", "N014", "N015", "N016", "N017", "N018", "N019"})
    Node<engine::CompareBoolNode>(compare);
  Node<engine::SetBoolNode>("N020");
  Node<engine::SetBoolNode>("N021");
  // O010 and O011 have two toggles each because different steps follow. Switching off through N023
  // or N024 leads to the rest pose, through N025 or N026 to the locked pose. One shared node would
  // start both copies.
  for (const char* toggle : {"N022", "N023", "N024", "N025", "N026"})
    Node<engine::ToggleComponentNode>(toggle).Set("Component Name", VariantList{kToggledComponent});
  // Used in pairs for the raised, rest and locked poses, with N033 for the opening part. The copy
  // is in local space, so source and destination have to make sense relative to their own parents.
  for (const char* copy : {"N027", "N028", "N029", "N030", "N031", "N032", "N033"})
    Node<CopyTransformNode>(copy).Set("Copy local space (world if false)", true).Needs("Dest");
  // N034 belongs to the opening, N035 to the slider's upper limit and N036 to its lower limit.
  Node<engine::SendCustomEventNode>("N034").Set("Event Name", std::string(kLowered)).Set("Send To", 0);
  Node<engine::SendCustomEventNode>("N035").Set("Event Name", std::string(kRaised)).Set("Send To", 0);
  Node<engine::SendCustomEventNode>("N036").Set("Event Name", std::string(kLowered)).Set("Send To", 0);
  Node<engine::CompareStringNode>("N037").Set("B", std::string(kLowered));
  Node<engine::CompareStringNode>("N038").Set("B", std::string(kRaised));
  Node<engine::CompareStringNode>("N039").Set("B", std::string(kRaised));
  Node<engine::CompareStringNode>("N040").Set("B", std::string(kLowered));
  for (const char* visibility : {"N041", "N042", "N043"}) Node<ToggleVisibilityNode>(visibility);
  // The message is not suppressed because the reward goes on from this node's On Dismissed and not
  // from its Out.
  Node<AddToInventoryNode>("N044").Set("Target", VariantList{kGivenItem}).Set("Suppress Message", false);
  Node<RemoveInventoryItemsNode>("N045").Set("Target", VariantList{kSpentItem});
  Node<SetHintAvailableNode>("N046").Set("Available", true).Set("Reset Hint Timer", true);
  Node<SetHintAvailableNode>("N047").Set("Available", true).Set("Reset Hint Timer", true);
  // The target is given by scene and object name instead of a binding, as it belongs to another
  // scene.
  Node<SetHintAvailableNode>("N048")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string(kKitchenScene))
      .Set("Cross Scene: Target Name", VariantList{kKitchenHintTarget})
      .Set("Reset Hint Timer", true);
  // The last step of the reward, so the checkpoint is written after the new item is in the
  // inventory and the spent one is gone.
  Node<SaveProgressAndCheckpointNode>("N049")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);

  // The calls, and the reads that keep their last value when the component is missing.
  Method<TouchInterface>("M001", "O002", [](TouchInterface& touch, const engine::SocketValues&) {
    touch.CancelAllTouches();
  });
  Method<TouchInterface>("M002", "O004", [](TouchInterface& touch, const engine::SocketValues&) {
    touch.CancelAllTouches();
  });
  Method<InventoryManager>("M003", "O024",
                           [](InventoryManager& inventory, const engine::SocketValues& s) {
                             inventory.ExamineItem(s.Text(0));
                           })
      .Set("Item Name", std::string());
  for (const char* automove : {"M004", "M005"}) {
    Method<PuzzleItemCollidingSlider>(automove, "O002",
                                      [](PuzzleItemCollidingSlider& slider,
                                         const engine::SocketValues& s) {
                                        slider.SetAutoMove(s.Bool(0));
                                      })
        .Set("Value", false);
  }
  // Adds one read of the main slider's solved state. Each of the three chains gets a step of its
  // own, so that its Out can lead on to that chain's comparison alone.
  auto main_solved = [this](const char* label) {
    Method<PuzzleItemSlider>(label, "O003", [](PuzzleItemSlider& slider, const engine::SocketValues&) {
      return slider.IsSolved();
    });
  };
  main_solved("M006");  // at opening
  main_solved("M007");  // first lock
  main_solved("M008");  // second lock
  for (const char* ring : {"M009", "M010"}) {
    Method<PuzzleItemRotateSegments>(ring, "O008",
                                     [](PuzzleItemRotateSegments& r, const engine::SocketValues&) {
                                       return r.CurrentSegment();
                                     });
  }
  // The same kind of read for a colliding slider, with the binding as a parameter because both
  // sliders are read in both directions.
  auto collider_solved = [this](const char* label, const char* binding) {
    Method<PuzzleItemCollidingSlider>(label, binding,
                                      [](PuzzleItemCollidingSlider& slider,
                                         const engine::SocketValues&) { return slider.IsSolved(); });
  };
  collider_solved("M011", "O002");  // first, on raise
  collider_solved("M012", "O004");  // second, on raise
  collider_solved("M013", "O002");  // first, on lower
  collider_solved("M014", "O004");  // second, on lower

  // Opening: pause, clip, the inner items active, the next hint, the part posed, and the lowered
  // arrangement unless the main slider is solved.
  Link("O001.On Solved", "N002.In");
  Link("N002.After Delay", "N001.In");
  // The clip's target is a plain binding link that carries an object and no control. The order of
  // the steps comes from the In links alone.
  Link("O007", "N001.Target");
  Link("N001.Finished", "N008.In");
  Link("O008", "N008.Target");
  Link("O004", "N008.Target");
  Link("O002", "N008.Target");
  Link("N008.Out", "N046.In");
  Link("O006", "N046.Target");
  Link("N046.Out", "N033.In");
  Link("O020", "N033.Source");
  Link("O021", "N033.Dest");
  Link("N033.Out", "M006.In");
  // The pattern for the reads in this graph: Result is stored in a variable, Out starts the
  // comparison, and the comparison takes its input from that variable.
  Link("M006.Result", kMainAtOpening);
  Link("M006.Out", "N015.In");
  Link(kMainAtOpening, "N015.Bool");
  // Only False is linked. If the main slider is already solved at the opening, the chain ends here
  // and nothing is broadcast.
  Link("N015.False", "N034.In");

  // The main slider's limits broadcast their events.
  Link("O003.Upper Limit Hit", "N035.In");
  // Sends the same event name as the opening does, so both put the scene into the lowered
  // arrangement through the same listeners.
  Link("O003.Lower Limit Hit", "N036.In");

  // The listeners, each storing what it was given and answering its own event.
  for (int i = 0; i < 4; ++i) {
    std::string listener = kListeners[i];
    // The last two cross over: the third listener goes to N040 and the fourth to N039. The links
    // that feed each comparison's A input below follow the same crossing and have to change
    // together with this one.
    Link(listener + ".On Custom Event", kListeners[i] == kListeners[0] ? "N037.In"
                                        : i == 1                      ? "N038.In"
                                        : i == 2                      ? "N040.In"
                                                                      : "N039.In");
    Link(listener + ".Event Name", kEventNames[i]);
    Link(listener + ".Sender", kEventSenders[i]);
  }
  Link(kEventNames[0], "N037.A");
  Link(kEventNames[1], "N038.A");
  Link(kEventNames[2], "N040.A");
  Link(kEventNames[3], "N039.A");
  for (const char* toggle : {"N022"}) Link("O009", std::string(toggle) + ".Target");
  Link("O010", "N023.Target");
  Link("O011", "N024.Target");
  Link("O010", "N025.Target");
  Link("O011", "N026.Target");
  // 1: lowered, the first switched object on.
  Link("N037.Same", "N022.Turn On");
  // 2: raised, the first switched object off, a frame, then the two poses.
  Link("N038.Same", "N022.Turn Off");
  // Taken from Turned Off and not from Out, because N022 also serves the lowered event. Turning
  // the object on must not start the two pose copies.
  Link("N022.Turned Off", "N003.In");
  Link("N003.After Delay", "N027.In");
  Link("O012", "N027.Source");
  Link("O013", "N027.Dest");
  Link("N027.Out", "N028.In");
  Link("O014", "N028.Source");
  Link("O015", "N028.Dest");
  // 3: lowered, each unsolved collider's object off, a frame, its rest pose.
  Link("N040.Same", "M013.In");
  Link("M013.Result", kFirstOnLower);
  Link("M013.Out", "N018.In");
  Link(kFirstOnLower, "N018.Bool");
  // A solved collider keeps its object as it is. If the first is solved and the second is not,
  // N018 stops here while N019 goes on, so only O011 is switched off and returned to its rest
  // pose.
  Link("N018.False", "N023.Turn Off");
  Link("N023.Turned Off", "N004.In");
  Link("N004.After Delay", "N030.In");
  Link("O017", "N030.Source");
  Link("O010", "N030.Dest");
  // The second collider's read hangs on the first read's Out and not on its comparison, so it runs
  // whatever the first one found.
  Link("M013.Out", "M014.In");
  Link("M014.Result", kSecondOnLower);
  Link("M014.Out", "N019.In");
  Link(kSecondOnLower, "N019.Bool");
  Link("N019.False", "N024.Turn Off");
  Link("N024.Turned Off", "N005.In");
  Link("N005.After Delay", "N029.In");
  Link("O016", "N029.Source");
  Link("O011", "N029.Dest");
  // 4: raised, each unsolved collider's object on.
  Link("N039.Same", "M011.In");
  Link("M011.Result", kFirstOnRaise);
  Link("M011.Out", "N016.In");
  Link(kFirstOnRaise, "N016.Bool");
  // Raising only switches the component on again. No pose is copied here, so the object carries on
  // from where it stands.
  Link("N016.False", "N023.Turn On");
  // As on lowering, the second collider is read regardless of the first one's result.
  Link("M011.Out", "M012.In");
  Link("M012.Result", kSecondOnRaise);
  Link("M012.Out", "N017.In");
  Link(kSecondOnRaise, "N017.Bool");
  Link("N017.False", "N024.Turn On");

  // The two locks.
  struct Lock {
    // The labels one lock needs, in the order its chain uses them. All fields have the same type,
    // so two swapped entries in a row would compile and quietly wire the wrong nodes.
    const char* trigger;
    const char* main_read;
    const char* main_flag;
    const char* main_compare;
    const char* ring_read;
    const char* ring_value;
    const char* ring_compare;
    const char* toggle;
    const char* wait;
    const char* copy;
    const char* locked_pose;
    const char* switched;
    const char* visibility;
    const char* first_visible;
    const char* second_visible;
    const char* cancel;
    const char* state;
    const char* set_bool;
    const char* automove_value;
    const char* automove;
  };
  const Lock locks[] = {
      {"O002", "M007", kMainAtFirstLock, "N013", "M009", kRingAtFirstLock, "N011", "N025", "N006",
       "N031", "O018", "O010", "N041", "O022", "O002", "M001", "N009", "N020", kFirstAutomove,
       "M004"},
      {"O004", "M008", kMainAtSecondLock, "N014", "M010", kRingAtSecondLock, "N012", "N026",
       "N007", "N032", "O019", "O011", "N042", "O004", "O023", "M002", "N010", "N021",
       kSecondAutomove, "M005"},
  };
  // For the first row: O002 solved, M007 into V002, N013, M009 into V004, N011, then N025 off,
  // N006, the pose copy N031, N041, M001, N009, N020 and M004.
  for (const Lock& k : locks) {
    const std::string t = k.trigger;
    Link(t + ".On Solved", std::string(k.main_read) + ".In");
    Link(std::string(k.main_read) + ".Result", k.main_flag);
    Link(std::string(k.main_read) + ".Out", std::string(k.main_compare) + ".In");
    Link(k.main_flag, std::string(k.main_compare) + ".Bool");
    // Only True goes on, so a collider solved while the main slider is not leads to no lock.
    Link(std::string(k.main_compare) + ".True", std::string(k.ring_read) + ".In");
    Link(std::string(k.ring_read) + ".Result", k.ring_value);
    Link(std::string(k.ring_read) + ".Out", std::string(k.ring_compare) + ".In");
    Link(k.ring_value, std::string(k.ring_compare) + ".A");
    // The second condition: at any segment other than the set one the chain ends here, before
    // anything in the scene has been changed.
    Link(std::string(k.ring_compare) + ".Equal", std::string(k.toggle) + ".Turn Off");
    Link(std::string(k.toggle) + ".Out", std::string(k.wait) + ".In");
    Link(std::string(k.wait) + ".After Delay", std::string(k.copy) + ".In");
    Link(k.locked_pose, std::string(k.copy) + ".Source");
    Link(k.switched, std::string(k.copy) + ".Dest");
    Link(std::string(k.copy) + ".Out", std::string(k.visibility) + ".Toggle");
    // Two targets on one toggle: the collider and its counterpart change visibility in the same
    // step.
    Link(k.first_visible, std::string(k.visibility) + ".Target");
    Link(k.second_visible, std::string(k.visibility) + ".Target");
    // Touches are cancelled before the state changes, so a finger still on the slider does not go
    // on dragging it once it is locked.
    Link(std::string(k.visibility) + ".Out", std::string(k.cancel) + ".In");
    Link(std::string(k.cancel) + ".Out", std::string(k.state) + ".In");
    Link(t, std::string(k.state) + ".Target");
    Link(std::string(k.state) + ".Out", std::string(k.set_bool) + ".Set True");
    // The variable is set to true before the call that takes it as Value. In the other order the
    // call would still see the starting value, false.
    Link(std::string(k.set_bool) + ".Target", k.automove_value);
    Link(std::string(k.set_bool) + ".Out", std::string(k.automove) + ".In");
    Link(k.automove_value, std::string(k.automove) + ".Value");
  }

  // The reward.
  Link("O006.On Solved", "N047.In");
  Link("O005", "N047.Target");
  // The pickup is hidden before the item is added, so it is already gone from the scene when the
  // message appears.
  Link("O005.On Solved", "N043.Turn Off");
  Link("O005", "N043.Target");
  Link("N043.Out", "N044.In");
  // Examining waits for the message to be dismissed. The spent item's removal, the hint in the
  // other scene and the save all hang on this step.
  Link("N044.On Dismissed", "M003.In");
  Link(kExaminedName, "M003.Item Name");
  Link("M003.Out", "N045.In");
  Link("N045.Out", "N048.In");
  Link("N048.Out", "N049.In");
}

// The component takes ownership of a newly built graph, so each component instance has its own
// variables and nodes.
CUR_IronComponent::CUR_IronComponent() : engine::GraphComponent(std::make_unique<CUR_Iron>()) {}

}  // namespace cindral::levels
