/*
 * Configures the shared FinalItemGraph for the foyer: the constructor passes it a layout of
 * bindings, items, clip and checkpoint, and the component creates and owns the resulting graph.
 */
#include "game/levels/foyer/FOY_FinalItem.h"

#include <memory>

#include "game/levels/foyer/FoyerData.h"

namespace cindral::levels {
namespace {

FinalItemGraph::Layout FoyerLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // O005 and O006 name the same object in two roles, the pickup and its events, so renaming
  // kPickup moves both.
  layout.bindings = {
      {"O001", Role::kInventory, kFoyerInventoryHost},
      {"O002", Role::kReveal, FOY_FinalItem::kReveal},
      {"O003", Role::kTrigger, kFinalItemRelease},
      {"O004", Role::kCameraPoint, FOY_FinalItem::kCameraPoint},
      {"O005", Role::kPickup, FOY_FinalItem::kPickup},
      {"O006", Role::kPickupEvents, FOY_FinalItem::kPickup},
      {"O007", Role::kHinted, FOY_FinalItem::kHinted},
  };
  layout.removed_item = kFinalItemKey;
  layout.examined_item = FOY_FinalItem::kExaminedItem;
  layout.reveal_clip = FOY_FinalItem::kRevealClip;
  layout.trigger_solve_only = false;
  layout.checkpoint = FOY_FinalItem::kCheckpoint;
  return layout;
}

}  // namespace

FOY_FinalItem::FOY_FinalItem() : FinalItemGraph(FoyerLayout()) {}

FOY_FinalItemComponent::FOY_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<FOY_FinalItem>()) {}

}  // namespace cindral::levels
