/*
 * Adds the maritime area's seven graph component types to the given registry, under the names that
 * scene files use in their "type" entries.
 */
#include "game/levels/maritime/RegisterMaritimeTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/maritime/MAR_Dumbwaiter.h"
#include "game/levels/maritime/MAR_FinalItem.h"
#include "game/levels/maritime/MAR_Medallion.h"
#include "game/levels/maritime/MAR_Radio.h"
#include "game/levels/maritime/MAR_Strongbox.h"
#include "game/levels/maritime/MAR_Submarine.h"
#include "game/levels/maritime/Maritime.h"

namespace cindral::levels {

void RegisterMaritimeTypes(engine::TypeRegistry& registry) {
  // The first name registered below stands for the whole set: once it is found, a repeated call
  // leaves the registry as it is.
  if (registry.Find("MAR_SubmarineComponent") != nullptr) return;
  registry.Register<MAR_SubmarineComponent>("MAR_SubmarineComponent");
  registry.Register<MAR_MedallionComponent>("MAR_MedallionComponent");
  registry.Register<MAR_FinalItemComponent>("MAR_FinalItemComponent");
  registry.Register<MAR_RadioComponent>("MAR_RadioComponent");
  registry.Register<MAR_DumbwaiterComponent>("MAR_DumbwaiterComponent");
  registry.Register<MAR_StrongboxComponent>("MAR_StrongboxComponent");
  registry.Register<MaritimeComponent>("MaritimeComponent");
}

}  // namespace cindral::levels
