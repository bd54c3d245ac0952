/*
 * Turns a layout into the node graph that reveals an area's final item and then collects it. The
 * constructor works in two passes: it first declares bindings and nodes under text labels, then
 * links those labels into two chains, one for the reveal and one for the collection. Optional
 * steps leave their label empty when the layout lacks them, and the linking pass skips each empty
 * one. A node's number therefore says nothing about when it runs; the links alone give the order.
 */
#include "game/levels/FinalItemGraph.h"

#include <string>

#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/nodes/AnimateToPointWithinFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::VariantList;

FinalItemGraph::FinalItemGraph(const Layout& layout) {
  // The examined item's name is turned into a string here or at the examine call, so a layout that
  // sets this flag or binds the inventory must give a non-null name.
  if (layout.examined_in_variable) Var("V001", std::string(layout.examined_item));

  // Gives the label of the first binding with the role, so a second binding of the same role is
  // declared but not linked by this constructor. An empty result means the role is absent. The
  // hinted, woken and inventory roles are tested for that; the trigger, pickup, camera point and
  // reveal labels go into links unchecked, so a layout should bind them.
  auto label_of = [&](Role role) -> std::string {
    for (const Binding& b : layout.bindings)
      if (b.role == role) return b.label;
    return std::string();
  };
  for (const Binding& b : layout.bindings) {
    auto binding = Bind(b.label, b.name);
    switch (b.role) {
      case Role::kInventory:
        binding.Kind("InventoryManager");
        break;
      case Role::kReveal:
        binding.Kind("Animation");
        break;
      case Role::kTrigger:
        if (layout.trigger_solve_only)
          binding.Events<PuzzleItemSolvedEvent>({"On Solved"});
        else
          binding.Events<PuzzleItemSolvedEvent>();
        binding.Kind(b.kind != nullptr ? b.kind : "PuzzleItemButton");
        break;
      case Role::kPickupEvents:
        binding.Events<InventoryItemPickup>().Kind("InventoryItemPickup");
        break;
      case Role::kCameraPoint:
      case Role::kPickup:
      case Role::kHinted:
      case Role::kWoken:
        if (b.kind != nullptr) binding.Kind(b.kind);
        break;
    }
  }

  Node<RemoveInventoryItemsNode>("N001").Set("Target", VariantList{layout.removed_item});
  Node<SetPuzzleStateNode>("N002")
      .Set("State", 2)
      .Set("Cross Scene: Scene Name", std::string())
      .Set("Cross Scene: Target Name", VariantList{});
  Node<PlaySavedAnimationNode>("N003")
      .Set("Animation", std::string(layout.reveal_clip))
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<WaitNode>("N004")
      .Set("Duration", kFirstPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  auto camera = Node<AnimateToPointWithinFaceNode>("N005").Set("Speed Factor", kCameraSpeed);
  if (layout.camera_point_needed) camera.Needs("Target Transform");
  Node<WaitNode>("N006")
      .Set("Duration", kSecondPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  const std::string hinted = label_of(Role::kHinted);
  const bool hint = !hinted.empty() || layout.hint_scene != nullptr;
  // Labels 1 to 6 are fixed and the optional nodes take the following numbers in creation order.
  // With one hint, a flag and a checkpoint, the hint is 7, the flag's clear 8, its set 9 and the
  // checkpoint 10; without the hint, the flag starts at 7. Turning an option on thus renumbers the
  // nodes created after it.
  int next = 7;
  std::string hint_label, checkpoint_label;
  if (hint) {
    hint_label = engine::NumberedLabel("N", next++);
    auto node = Node<SetHintAvailableNode>(hint_label)
                    .Set("Available", true)
                    .Set("Reset Hint Timer", true);
    // With a target object and no scene, these two inputs stay unset and the target arrives by a
    // link further down.
    if (layout.hint_scene != nullptr) {
      node.Set("Cross Scene: Scene Name", std::string(layout.hint_scene))
          .Set("Cross Scene: Target Name", VariantList{layout.hint_name});
    }
  }
  std::string second_hint_label;
  if (layout.second_hint_name != nullptr) {
    second_hint_label = engine::NumberedLabel("N", next++);
    Node<SetHintAvailableNode>(second_hint_label)
        .Set("Available", true)
        .Set("Cross Scene: Scene Name", std::string(layout.hint_scene ? layout.hint_scene : ""))
        .Set("Cross Scene: Target Name", VariantList{layout.second_hint_name})
        .Set("Reset Hint Timer", true);
  }
  std::string flag_cleared_label, flag_set_label;
  if (layout.flag_object != nullptr) {
    // Each call takes the next number, so the clearing node has to be created before the setting
    // one to keep their labels in this order.
    auto flag = [&](bool value) {
      std::string label = engine::NumberedLabel("N", next++);
      Node<SetBlackboardBoolNode>(label)
          .Set("Object Name Reference", std::string(layout.flag_object))
          .Set("Variable Name", std::string(layout.flag_variable ? layout.flag_variable : ""))
          .Set("Value", value);
      return label;
    };
    flag_cleared_label = flag(false);
    flag_set_label = flag(true);
  }
  const std::string woken = label_of(Role::kWoken);
  std::string woken_label;
  if (!woken.empty()) {
    woken_label = engine::NumberedLabel("N", next++);
    Node<SetPuzzleStateNode>(woken_label)
        .Set("State", 2)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  }
  if (layout.checkpoint != nullptr) {
    checkpoint_label = engine::NumberedLabel("N", next++);
    Node<SaveProgressAndCheckpointNode>(checkpoint_label)
        .Set("Checkpoint Name", layout.checkpoint)
        .Set("Plus Dev Save", false);
  }
  const std::string inventory = label_of(Role::kInventory);
  const bool examines = !inventory.empty();
  if (examines) {
    // The call reads its item name from socket 0. When the name lives in the variable the constant
    // is left empty, and the link from V001 supplies it.
    Method<InventoryManager>("M001", inventory,
                             [](InventoryManager& manager, const engine::SocketValues& s) {
                               manager.ExamineItem(s.Text(0));
                             })
        .Set("Item Name", layout.examined_in_variable ? std::string()
                                                      : std::string(layout.examined_item));
  }

  // The trigger solved: the pause, then the camera move and the second pause in the same frame
  // (the pause after the move, so that a move that needs its point ends the reveal), the clip,
  // the pickup.
  const std::string trigger = label_of(Role::kTrigger) + ".On Solved";
  const std::string pickup = label_of(Role::kPickupEvents);
  Link(layout.reveal_on_locked_touch ? pickup + ".LockedTouch" : trigger, "N004.In");
  Link("N004.After Delay", "N005.In");
  Link(label_of(Role::kCameraPoint), "N005.Target Transform");
  Link("N005.Out", "N006.In");
  // The clip starts once both pauses have run, 0.4 + 0.8 = 1.2 after the chain began.
  Link("N006.After Delay", "N003.In");
  Link(label_of(Role::kReveal), "N003.Target");
  Link("N003.Finished", "N002.In");
  Link(label_of(Role::kPickup), "N002.Target");

  // The pickup's message dismissed (or the trigger solved): examine, remove, then the hint, the
  // item that waited for this one and the save.
  const std::string collected =
      layout.reveal_on_locked_touch ? trigger : pickup + ".On Message Dimissed";
  if (examines) {
    Link(collected, "M001.In");
    if (layout.examined_in_variable) Link("V001", "M001.Item Name");
    Link("M001.Out", "N001.In");
  } else {
    Link(collected, "N001.In");
  }
  // Holds the label of the collection chain's tail. Each optional step links from it and then
  // becomes it, so absent steps close up without a gap: with only a checkpoint, the removal links
  // straight to the save.
  std::string last = "N001";
  if (hint) {
    if (!hinted.empty()) Link(hinted, hint_label + ".Target");
    Link(last + ".Out", hint_label + ".In");
    last = hint_label;
  }
  if (!second_hint_label.empty()) {
    Link(last + ".Out", second_hint_label + ".In");
    last = second_hint_label;
  }
  // The clearing node hangs off the pickup's own solve, outside the chain, so the tail moves to
  // the setting node alone.
  if (!flag_set_label.empty()) {
    // Taken: the flag cleared until the message is dismissed.
    Link(pickup + ".On Solved", flag_cleared_label + ".In");
    Link(last + ".Out", flag_set_label + ".In");
    last = flag_set_label;
  }
  if (!woken_label.empty()) {
    Link(woken, woken_label + ".Target");
    Link(last + ".Out", woken_label + ".In");
    last = woken_label;
  }
  // The tail is not advanced here because nothing follows the save. A new step belongs above this
  // line, or its effect would come after the checkpoint.
  if (!checkpoint_label.empty()) Link(last + ".Out", checkpoint_label + ".In");
}

}  // namespace cindral::levels
