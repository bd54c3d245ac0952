/*
 * Supplies the data that turns the shared final-item graph into the art room's: which scene object
 * plays which role, which item is removed and which clip reveals the pickup. The component only
 * wraps a new graph of this kind; the behaviour comes from FinalItemGraph.
 */
#include "game/levels/artroom/ART_FinalItem.h"

#include <memory>

#include "game/levels/artroom/ArtRoomData.h"

namespace cindral::levels {
namespace {

// The final item fills two roles, O005 as the pickup and O006 as the source of its events.
FinalItemGraph::Layout ArtRoomLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  layout.bindings = {
      {"O001", Role::kInventory, kArtRoomInventoryHost},
      {"O002", Role::kReveal, ART_FinalItem::kReveal},
      {"O003", Role::kTrigger, kArtRoomFinalPuzzle},
      {"O004", Role::kCameraPoint, ART_FinalItem::kCameraPoint},
      {"O005", Role::kPickup, kArtRoomFinalItem},
      {"O006", Role::kPickupEvents, kArtRoomFinalItem},
      {"O007", Role::kWoken, kArtRoomSealedItem, "PuzzleItem"},
  };
  layout.removed_item = ART_FinalItem::kRemovedItem;
  layout.examined_item = kArtRoomFinalItem;
  layout.reveal_clip = ART_FinalItem::kRevealClip;
  layout.trigger_solve_only = false;
  return layout;
}

}  // namespace

ART_FinalItem::ART_FinalItem() : FinalItemGraph(ArtRoomLayout()) {}

ART_FinalItemComponent::ART_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<ART_FinalItem>()) {}

void ART_FinalItemComponent::OnApplicationQuit() {}

}  // namespace cindral::levels
