/*
 * Describes the Japanese final item as data for FinalItemGraph: one layout names the objects, the
 * flag and the checkpoint, and the base class receives it on construction. The component then
 * wraps the finished graph.
 */
#include "game/levels/japan/JPN_FinalItem.h"

#include <memory>

#include "game/levels/japan/JapanData.h"

namespace cindral::levels {
namespace {

FinalItemGraph::Layout JapanLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // The pickup in two variables: the events' source and the target the reveal wakes. No
  // inventory object: nothing is examined.
  layout.bindings = {
      {"O001", Role::kTrigger, JPN_FinalItem::kTrigger, JPN_FinalItem::kTriggerKind},
      {"O002", Role::kPickupEvents, JPN_FinalItem::kPickup},
      {"O003", Role::kPickup, JPN_FinalItem::kPickup},
      {"O004", Role::kHinted, JPN_FinalItem::kHintTarget, "HintLink"},
      {"O005", Role::kReveal, JPN_FinalItem::kReveal},
      {"O006", Role::kCameraPoint, JPN_FinalItem::kCameraPoint},
  };
  // The same text as kTrigger, used here as an inventory item's name and above as a scene
  // object's.
  layout.removed_item = JPN_FinalItem::kSpentItem;
  layout.trigger_solve_only = false;
  layout.flag_object = japan::kFinalItemFlagObject;
  layout.flag_variable = japan::kFinalItemFlagVariable;
  layout.checkpoint = JPN_FinalItem::kCheckpoint;
  layout.camera_point_needed = true;
  return layout;
}

}  // namespace

// The layout is built before the base exists, so JapanLayout is a free function that uses no
// members.
JPN_FinalItem::JPN_FinalItem() : FinalItemGraph(JapanLayout()) {}

JPN_FinalItem_Component::JPN_FinalItem_Component()
    : engine::GraphComponent(std::make_unique<JPN_FinalItem>()) {}

}  // namespace cindral::levels
