/*
 * Tells the inventory found on the target to leave its examine view, and reports failure when the
 * target yields no inventory.
 */
#include "game/platform/autoplay/AutoPlayExitExamine.h"

#include "game/playeraids/InventoryManager.h"

namespace cindral {

bool AutoPlayExitExamine::Execute(engine::GameObject* target) {
  auto* inventory = TargetComponent<InventoryManager>(target, "InventoryManager");
  if (inventory == nullptr) return false;
  inventory->ExitExamine();
  return true;
}

void AutoPlayExitExamine::RegisterType(engine::TypeBuilder<AutoPlayExitExamine>& t) {
  t.Base<AutoPlayAction>();
}

}  // namespace cindral
