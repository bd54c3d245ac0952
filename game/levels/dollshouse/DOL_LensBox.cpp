/*
 * Builds the graph from three chains, each started by an event of a bound object. Any switch's
 * solve lights a lamp and runs the same check of all three switches; the release's solve activates
 * the pickup; the pickup's dismissed message starts the clean-up. The chains hand over through the
 * scene: activating an object in one makes possible the event that starts the next. Inventory
 * calls run as method steps on the inventory's object, among the ordinary nodes.
 */
#include "game/levels/dollshouse/DOL_LensBox.h"

#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/nodes/AddToGogglesNode.h"
#include "game/nodes/CompareSwitchStateNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;

DOL_LensBox::DOL_LensBox() {
  // One reference to the inventory's object per method step.
  Bind("O001", kInventory);
  Bind("O002", kInventory);
  Bind("O003", kInventory);
  // The numbers of the bindings do not follow those of the lamps: O004 is indicator 2, O008 is 3
  // and O011 is 1.
  Bind("O004", kIndicator2).Kind(kIndicatorComponent);
  Bind("O005", kRelease).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O006", kSwitchC).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemSwitch");
  Bind("O007", kSwitchA).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemSwitch");
  Bind("O008", kIndicator3).Kind(kIndicatorComponent);
  // The pickup is bound for its own events, as the clean-up starts from its dismissed message and
  // not from a solve.
  Bind("O009", kPickup).Events<InventoryItemPickup>();
  Bind("O010", kSwitchB).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemSwitch");
  Bind("O011", kIndicator1).Kind(kIndicatorComponent);

  // Asks switch A; N005 asks B and N006 asks C. The links below set the order, not these numbers.
  Node<CompareSwitchStateNode>("N001");
  Node<engine::ToggleComponentNode>("N002").Set("Component Name", VariantList{kIndicatorComponent});
  Node<SetPuzzleStateNode>("N003").Set("State", 2);
  Node<engine::ToggleComponentNode>("N004").Set("Component Name", VariantList{kIndicatorComponent});
  Node<CompareSwitchStateNode>("N005");
  Node<CompareSwitchStateNode>("N006");
  Node<SetPuzzleStateNode>("N007").Set("State", 2);
  Node<engine::ToggleComponentNode>("N008").Set("Component Name", VariantList{kIndicatorComponent});
  Node<WaitNode>("N009").Set("Duration", 0.5f).Set("Single Frame", false).Set("Block Input", true);
  Node<AddToGogglesNode>("N010").Set("LensName", std::string());
  Node<SendCrossSceneEventNode>("N011").Set("Event Name", kEvent);
  Method<InventoryManager>("M001", "O001", [](InventoryManager& inventory, const SocketValues&) {
    inventory.ExitExamine();
  });
  // Text(0) reads the method's one value, Item, which is set to kRemovedA just below.
  Method<InventoryManager>("M002", "O002", [](InventoryManager& inventory, const SocketValues& s) {
    inventory.RemoveItem(s.Text(0));
  }).Set("Item", kRemovedA);
  Method<InventoryManager>("M003", "O003", [](InventoryManager& inventory, const SocketValues& s) {
    inventory.RemoveItem(s.Text(0));
  }).Set("Item", kRemovedB);

  // Each switch lights its indicator, then the check of all three: B, A, C.
  Link("O007.On Solved", "N002.Turn On");
  Link("O011", "N002.Target");
  Link("O010.On Solved", "N004.Turn On");
  Link("O004", "N004.Target");
  Link("O006.On Solved", "N008.Turn On");
  Link("O008", "N008.Target");
  // All three lamps lead into the same first check, so every solve asks all the switches anew and
  // the order of solves does not matter.
  Link("N002.Out", "N005.In");
  Link("N004.Out", "N005.In");
  Link("N008.Out", "N005.In");
  Link("O010", "N005.Switch");
  // Only the On outputs are linked, so a switch that is off ends the check. With B and C on and A
  // off, N005 passes and N001 stops.
  Link("N005.On", "N001.In");
  Link("O007", "N001.Switch");
  Link("N001.On", "N006.In");
  Link("O006", "N006.Switch");
  Link("N006.On", "N003.In");
  Link("O005", "N003.Target");

  // The release item solved: the eyepiece can be picked up.
  Link("O005.On Solved", "N007.In");
  Link("O009", "N007.Target");

  // The pickup's message dismissed: the eyepiece, out of the examine view, then the clean-up.
  Link("O009.On Message Dimissed", "N010.In");
  Link("N010.Out", "N009.In");
  // Out leads on as soon as the pause begins and After Delay when it ends, so the examine view
  // closes first and the items go half a second later.
  Link("N009.Out", "M001");
  Link("N009.After Delay", "M002");
  Link("M002.Out", "M003");
  // The event is last, so whoever hears it finds both removals already made.
  Link("M003.Out", "N011.In");
}

}  // namespace cindral::levels
