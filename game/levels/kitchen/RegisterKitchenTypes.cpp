/*
 * Adds the kitchen's six graph component types, by name, to whichever registry the caller passes,
 * and leaves a registry that already holds them as it is.
 */
#include "game/levels/kitchen/RegisterKitchenTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/kitchen/KIT_Bottle.h"
#include "game/levels/kitchen/KIT_FinalItem.h"
#include "game/levels/kitchen/KIT_Stairs.h"
#include "game/levels/kitchen/KIT_Stove.h"
#include "game/levels/kitchen/KIT_WaterPit.h"
#include "game/levels/kitchen/Kitchen.h"

namespace cindral::levels {

void RegisterKitchenTypes(engine::TypeRegistry& registry) {
  // One name stands for the whole set: the calls below run together, so finding this one means a
  // repeated call has nothing to add.
  if (registry.Find("KIT_FinalItemComponent") != nullptr) return;
  registry.Register<KIT_BottleComponent>("KIT_BottleComponent");
  registry.Register<KIT_FinalItemComponent>("KIT_FinalItemComponent");
  registry.Register<KIT_StairsComponent>("KIT_StairsComponent");
  registry.Register<KIT_StoveComponent>("KIT_StoveComponent");
  registry.Register<KIT_WaterPitComponent>("KIT_WaterPitComponent");
  registry.Register<KitchenComponent>("KitchenComponent");
}

}  // namespace cindral::levels
