/*
 * Registers four graph component classes under the names that scene files use for them, once per
 * registry.
 */
#include "game/levels/foyer/RegisterFoyerTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/foyer/FOY_FinalItem.h"
#include "game/levels/foyer/FOY_Medallion.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/HUB_Medallion.h"

namespace cindral::levels {

void RegisterFoyerTypes(engine::TypeRegistry& registry) {
  // One name stands for all four: FOY_FinalItemComponent is registered first, so finding it is
  // taken to mean that an earlier call ran.
  if (registry.Find("FOY_FinalItemComponent") != nullptr) return;
  registry.Register<FOY_FinalItemComponent>("FOY_FinalItemComponent");
  registry.Register<FoyerComponent>("FoyerComponent");
  registry.Register<FOY_MedallionComponent>("FOY_MedallionComponent");
  registry.Register<HUB_MedallionComponent>("HUB_MedallionComponent");
}

}  // namespace cindral::levels
