/*
 * Supplies the study's names and options to the shared FinalItemGraph as one layout passed to its
 * constructor; neither class here adds nodes or links of its own.
 */
#include "game/levels/study/STU_FinalItem.h"

#include <memory>

#include "game/levels/CrossAreaData.h"
#include "game/levels/study/StudyData.h"

namespace cindral::levels {
namespace {

FinalItemGraph::Layout StudyLayout() {
  using Role = FinalItemGraph::Role;
  FinalItemGraph::Layout layout;
  // O005 and O006 name the same object in two roles; only the second subscribes to its events.
  layout.bindings = {
      {"O001", Role::kInventory, kInventoryHost},
      {"O002", Role::kReveal, STU_FinalItem::kReveal},
      {"O003", Role::kTrigger, STU_FinalItem::kTrigger},
      {"O004", Role::kCameraPoint, STU_FinalItem::kCameraPoint},
      {"O005", Role::kPickup, STU_FinalItem::kPickup},
      {"O006", Role::kPickupEvents, STU_FinalItem::kPickup},
      {"O007", Role::kWoken, kStudyPickup, "InventoryItemPickup"},
  };
  // Shares its name with the object O007 wakes: the removal must come before the waking, or that
  // pickup could be taken while its item is still held.
  layout.removed_item = kStudyPickup;
  layout.examined_item = STU_FinalItem::kExaminedItem;
  layout.hint_scene = STU_FinalItem::kHintScene;
  layout.hint_name = STU_FinalItem::kHintTarget;
  layout.checkpoint = STU_FinalItem::kCheckpoint;
  layout.reveal_on_locked_touch = true;
  return layout;
}

}  // namespace

STU_FinalItem::STU_FinalItem() : FinalItemGraph(StudyLayout()) {}

STU_FinalItemComponent::STU_FinalItemComponent()
    : engine::GraphComponent(std::make_unique<STU_FinalItem>()) {}

}  // namespace cindral::levels
