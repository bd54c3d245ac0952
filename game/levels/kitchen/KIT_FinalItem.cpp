/*
 * Fills a layout for FinalItemGraph, which holds the logic: this code supplies only object names,
 * item names and two switches, and the component hands the finished graph to the engine.
 */
#include "game/levels/kitchen/KIT_FinalItem.h"

#include <memory>


namespace cindral::levels {
namespace {

FinalItemGraph::Layout KitchenLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // O002 and O003 name the same pickup on purpose: one binding receives its events, the other is
  // the object acted upon.
  layout.bindings = {
      {"O001", Role::kTrigger, KIT_FinalItem::kTrigger},
      {"O002", Role::kPickupEvents, KIT_FinalItem::kPickup},
      {"O003", Role::kPickup, KIT_FinalItem::kPickup},
      {"O004", Role::kCameraPoint, KIT_FinalItem::kCameraPoint},
      {"O005", Role::kReveal, KIT_FinalItem::kReveal},
      {"O006", Role::kInventory, kInventoryHost},
  };
  layout.removed_item = KIT_FinalItem::kSpentItem;
  layout.examined_item = KIT_FinalItem::kExaminedItem;
  layout.checkpoint = KIT_FinalItem::kCheckpoint;
  layout.examined_in_variable = true;
  layout.camera_point_needed = true;
  return layout;
}

}  // namespace

KIT_FinalItem::KIT_FinalItem() : FinalItemGraph(KitchenLayout()) {}

KIT_FinalItemComponent::KIT_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<KIT_FinalItem>()) {}

}  // namespace cindral::levels
