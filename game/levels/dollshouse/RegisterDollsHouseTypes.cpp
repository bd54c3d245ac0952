/*
 * Ties the doll's house component classes to the names by which scene files create them. A name
 * changed here no longer matches the "type" entries in existing scenes, so both have to change
 * together.
 */
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/dollshouse/DOL_BellComponent.h"
#include "game/levels/dollshouse/DOL_GazeboComponent.h"
#include "game/levels/dollshouse/DOL_LensBoxComponent.h"
#include "game/levels/dollshouse/DollsHouseComponent.h"

namespace cindral::levels {

void RegisterDollsHouseTypes(engine::TypeRegistry& registry) {
  registry.Register<DOL_BellComponent>("DOL_BellComponent");
  registry.Register<DOL_GazeboComponent>("DOL_GazeboComponent");
  registry.Register<DOL_LensBoxComponent>("DOL_LensBoxComponent");
  registry.Register<DollsHouseComponent>("DollsHouseComponent");
}

}  // namespace cindral::levels
