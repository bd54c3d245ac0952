/*
 * Wires the radio's graph in the constructor, from named scene objects through nodes and method
 * steps to the links between them. Control enters from three sides: a valid drop on the receiver,
 * a change or solve of the switch, and the dial's solve or unsolve. The drop and the dial each
 * keep one flag in a graph variable, ItemPlaced and FirstSolve. The accessors below read and write
 * those same variables, and the component forwards to them when it has a graph.
 */
#include "game/levels/maritime/MAR_Radio.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/TouchInterface.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {
// The two V names hold the name from the latest drop, whichever of the three drop events brought
// it. P001 is no stored value but a property read from the switch.
constexpr const char* kDroppedItem = "V001";
constexpr const char* kEventItem = "V002";
constexpr const char* kSwitchOn = "P001";
}  // namespace

MAR_Radio::MAR_Radio() {
  using namespace maritime;
  Var(kDroppedItem, std::string());
  Var(kEventItem, std::string());
  Var(kItemPlaced, false).Expose(kItemPlaced);
  // Starts true, so the first solve of the dial resets the hint timer; N015 then clears it.
  Var(kFirstSolve, true).Expose(kFirstSolve);

  // Thirteen variables on five names, in hook-up order.
  Bind("O001", kSwitch).Kind("PuzzleItemSwitch");  // the on-state link
  Bind("O002", kRadioReceiver)
      .Events<InventoryDroppedOnReceiverEvent>(
          {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"})
      .Kind("PuzzleItemReceiveInventory");
  Bind("O003", kRadioReceiver).Kind("VisibilityController");  // made visible by the placement
  Bind("O004", kPowered).Kind("Animation");  // Turn On
  Bind("O005", kSwitch);  // the hold-off flag
  Bind("O006", kDial).Kind("Animation");  // the reveal clip
  Bind("O007", kPowered);  // the forward clip
  Bind("O008", kSwitch).Events<PuzzleItemSwitch>();  // its events and touches
  Bind("O009", kPowered);  // the backward clip
  Bind("O010", kPowered);  // Turn Off
  Bind("O011", kRadioReceiver);  // its puzzle state
  Bind("O012", kHintObject).Kind("HintLink");
  Bind("O013", kDial)
      .Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
      .Kind("PuzzleItemButton");

  SharedEventsHere();
  // Reads the switch through O001 at the time of asking, so N010 branches on its present state and
  // no copy has to be kept in step.
  Property<PuzzleItemSwitch, bool>(kSwitchOn, "O001", &PuzzleItemSwitch::IsOn,
                                   &PuzzleItemSwitch::SetOn);

  // The three clips differ only in target, clip and speed: 1 plays forwards, -1 plays the same
  // clip backwards. Each blocks input while it plays and has its result saved.
  auto saved_clip = [this](const char* label, const char* clip, float speed) {
    Node<PlaySavedAnimationNode>(label)
        .Set("Animation", clip)
        .Set("Speed Factor", speed)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", true)
        .Set("Should Save", true);
  };
  // Reset Hint Timer is false here as the fixed setting. N014 keeps it, while N013 takes its value
  // from the link to FirstSolve.
  auto curiosity_hint = [this](const char* label, bool available) {
    Node<SetHintAvailableNode>(label)
        .Set("Target", VariantList{})
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", std::string(kRadioHintScene))
        .Set("Cross Scene: Target Name", VariantList{kRadioHintTarget})
        .Set("Reset Hint Timer", false);
  };
  Node<engine::LogNode>("N001")
      .Set("Prefix", std::string())
      .Set("Target", VariantList{})
      .Set("Postfix", std::string());
  // The dropped name arrives over a link and is compared with CorrectObject; a match takes the
  // item out of the inventory and leaves by Correct.
  Node<PlaceInventoryItemNode>("N002")
      .Set("CorrectObject", kCorrectItem)
      .Set("RemoveFromInventory", true)
      .Set("CorrectState", std::string());
  Node<engine::SetBoolNode>("N003");
  Node<engine::ToggleComponentNode>("N004").Set("Component Name",
                                                VariantList{std::string(kPoweredComponent)});
  // The wait itself does not block input. Blocking begins 0.3 s after the placement, when N006
  // starts its clip.
  Node<WaitNode>("N005")
      .Set("Duration", kRevealDelay)
      .Set("Single Frame", false)
      .Set("Block Input", false);
  saved_clip("N006", kRevealClip, 1.0f);
  saved_clip("N007", kPoweredClip, 1.0f);
  saved_clip("N008", kPoweredClip, -1.0f);
  Node<engine::ToggleComponentNode>("N009").Set("Component Name",
                                                VariantList{std::string(kPoweredComponent)});
  Node<engine::CompareBoolNode>("N010");
  Node<SetPuzzleStateNode>("N011")
      .Set("State", 0)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<SetHintAvailableNode>("N012")
      .Set("Available", true)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{})
      .Set("Reset Hint Timer", true);
  curiosity_hint("N013", true);
  curiosity_hint("N014", false);
  Node<engine::SetBoolNode>("N015");
  Node<SaveProgressNode>("N016");
  Node<SaveProgressAndCheckpointNode>("N017")
      .Set("Checkpoint Name", kCheckpoint)
      .Set("Plus Dev Save", false);
  Node<engine::LogNode>("N018")
      .Set("Prefix", std::string(kSwitchLog))
      .Set("Target", VariantList{})
      .Set("Postfix", std::string());

  // A switch without the component keeps its flag; an empty variable ends the placement there.
  Method<PuzzleItemSwitch>("M001", "O005", [](PuzzleItemSwitch& item, const SocketValues&) {
    // Nothing in this graph sets the flag back to true, so a switch freed by the placement stays
    // free as far as the graph is concerned.
    item.SetSpringBack(false);
  });
  // One action for two steps: the on and the off branch each need a step of their own, because a
  // step's Out leads to its own clip.
  auto cancel = [](TouchInterface& touches, const SocketValues&) { touches.CancelAllTouches(); };
  Method<TouchInterface>("M002", "O008", cancel);
  Method<TouchInterface>("M003", "O008", cancel);

  ExternalOutput("X001", kExternalOutput);
  Link("N001.Out", "X001");  // never reached

  // Drops: every event records the item; only a valid one is checked.
  Link("O002.Item Name", kDroppedItem);
  Link("O002.Item Name", kEventItem);
  Link("O002.Invalid Item Name", kDroppedItem);
  Link("O002.Invalid Item Name", kEventItem);
  Link("O002.Inactive Item Name", kDroppedItem);
  Link("O002.Inactive Item Name", kEventItem);
  Link("O002.Valid Item Dropped", "N002.In");
  Link(kDroppedItem, "N002.Object");
  Link("O003", "N002.ObjectToMakeVisible");

  // The correct item: the receiver off, placed, the switch freed, the reveal, hint and save.
  Link("N002.Correct", "N011.In");
  Link("O011", "N011.Target");
  Link("N011.Out", "N003.Set True");
  Link("N003.Target", kItemPlaced);
  Link("N003.Out", "M001.In");
  Link("M001.Out", "N005.In");
  Link("N005.After Delay", "N006.In");
  Link("O006", "N006.Target");
  // Taken from Finished, not Out, so the hint and the checkpoint wait until the dial is fully
  // revealed.
  Link("N006.Finished", "N012.In");
  Link("O012", "N012.Target");
  Link("N012.Out", "N017.In");

  // The switch changed: log, read its state, then forwards and on, or backwards and off.
  Link("O008.Switch changed", "N018.In");
  Link("N018.Out", "N010.In");
  Link(kSwitchOn, "N010.Bool");
  // The touches are cancelled before the clip starts, on this branch and on the other.
  Link("N010.True", "M002.In");
  Link("M002.Out", "N007.In");
  Link("O007", "N007.Target");
  // Finished here, but Out for the way back: the component comes on only after the forward clip
  // has ended, and goes off as the backward clip starts. Exchanging the two sockets would change
  // when the light is seen.
  Link("N007.Finished", "N004.Turn On");
  Link("O004", "N004.Target");
  Link("N010.False", "M003.In");
  Link("M003.Out", "N008.In");
  Link("O009", "N008.Target");
  Link("N008.Out", "N009.Turn Off");
  Link("O010", "N009.Target");

  // Solve and unsolve share one plain save, so either position of the switch is kept; no
  // checkpoint name is involved.
  Link("O008.On Solved", "N016.In");
  Link("O008.On UnSolved", "N016.In");

  // The dial: the curiosity hint on (the timer reset only the first time) or off.
  Link("O013.On Solved", "N013.In");
  // N013 must read the flag before N015 clears it, hence the link from N013.Out. The first solve
  // reads true and resets the timer, the second reads false. Cleared first, the flag would never
  // cause a reset.
  Link(kFirstSolve, "N013.Reset Hint Timer");
  Link("N013.Out", "N015.Set False");
  Link("N015.Target", kFirstSolve);
  // Withdrawing the hint leaves FirstSolve alone, so solve, unsolve, solve resets the timer once.
  Link("O013.On Unsolved", "N014.In");
}

namespace {
// A variable that is not found reads as false instead of failing.
bool BoolOf(const engine::ScriptGraph& graph, const char* name) {
  const Variant* value = graph.VariableValue(name);
  return value != nullptr && value->AsBool();
}
}  // namespace

bool MAR_Radio::ItemPlaced() const { return BoolOf(*this, kItemPlaced); }
bool MAR_Radio::FirstSolve() const { return BoolOf(*this, kFirstSolve); }
// Writes the variable that N003 sets, without running any chain: setting it places nothing and
// saves nothing.
void MAR_Radio::SetItemPlaced(bool value) { SetVariableValue(kItemPlaced, value); }
void MAR_Radio::SetFirstSolve(bool value) { SetVariableValue(kFirstSolve, value); }

MAR_RadioComponent::MAR_RadioComponent() : engine::GraphComponent(std::make_unique<MAR_Radio>()) {}

bool MAR_RadioComponent::GetItemPlaced() const {
  MAR_Radio* graph = Graph();
  return graph != nullptr && graph->ItemPlaced();
}
void MAR_RadioComponent::SetItemPlaced(bool value) {
  if (MAR_Radio* graph = Graph()) graph->SetItemPlaced(value);
}
// Without a graph this answers false, although the variable's starting value is true, so false
// does not prove that the dial has been solved.
bool MAR_RadioComponent::GetFirstSolve() const {
  MAR_Radio* graph = Graph();
  return graph != nullptr && graph->FirstSolve();
}
void MAR_RadioComponent::SetFirstSolve(bool value) {
  if (MAR_Radio* graph = Graph()) graph->SetFirstSolve(value);
}

}  // namespace cindral::levels
