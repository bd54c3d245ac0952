/*
 * Fills the shared final-item graph with the curiosity room's objects, items and checkpoint, and
 * wraps it in a component; the steps themselves come from FinalItemGraph.
 */
#include "game/levels/curiosity/CUR_FinalItem.h"

#include <memory>

#include "game/levels/curiosity/CuriosityData.h"

namespace cindral::levels {
namespace {

FinalItemGraph::Layout CuriosityLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // The rows stand in hook-up order. The pickup has two, O005 and O006, because it fills two roles
  // under one name.
  layout.bindings = {
      {"O001", Role::kInventory, kCuriosityInventoryHost},
      {"O002", Role::kReveal, CUR_FinalItem::kReveal},
      {"O003", Role::kTrigger, CUR_FinalItem::kLock},
      {"O004", Role::kCameraPoint, CUR_FinalItem::kCameraPoint},
      {"O005", Role::kPickup, CUR_FinalItem::kPickup},
      {"O006", Role::kPickupEvents, CUR_FinalItem::kPickup},
  };
  layout.removed_item = CUR_FinalItem::kRemovedItem;
  layout.examined_item = CUR_FinalItem::kExaminedItem;
  layout.checkpoint = CUR_FinalItem::kCheckpoint;
  return layout;
}

}  // namespace

CUR_FinalItem::CUR_FinalItem() : FinalItemGraph(CuriosityLayout()) {}

CUR_FinalItemComponent::CUR_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<CUR_FinalItem>()) {}

}  // namespace cindral::levels
