/*
 * Supplies the garden's names to the shared final item graph; GardenLayout fills the layout, which
 * the constructor passes to FinalItemGraph, and the component creates the graph and hands it to
 * GraphComponent.
 */
#include "game/levels/garden/GAR_FinalItem.h"

#include <memory>

namespace cindral::levels {
namespace {

FinalItemGraph::Layout GardenLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // The pickup is bound twice, O004_1 as the object to act on and O004_2 as a source of events.
  layout.bindings = {
      {"O001", Role::kInventory, kInventoryHost},
      {"O002", Role::kReveal, GAR_FinalItem::kReveal},
      {"O003", Role::kTrigger, GAR_FinalItem::kTrigger, GAR_FinalItem::kTriggerKind},
      {"O004_1", Role::kPickup, GAR_FinalItem::kPickup},
      {"O004_2", Role::kPickupEvents, GAR_FinalItem::kPickup},
      {"O005", Role::kCameraPoint, GAR_FinalItem::kCameraPoint},
  };
  layout.removed_item = GAR_FinalItem::kRemovedItem;
  layout.examined_item = GAR_FinalItem::kExaminedItem;
  layout.hint_scene = GAR_FinalItem::kHintScene;
  layout.hint_name = GAR_FinalItem::kHintName;
  layout.checkpoint = GAR_FinalItem::kCheckpoint;
  return layout;
}

}  // namespace

GAR_FinalItem::GAR_FinalItem() : FinalItemGraph(GardenLayout()) {}

GAR_FinalItemComponent::GAR_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<GAR_FinalItem>()) {}

}  // namespace cindral::levels
