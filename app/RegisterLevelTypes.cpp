#include "app/RegisterLevelTypes.h"

#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"
#include "game/levels/foyer/RegisterFoyerTypes.h"
#include "game/levels/japan/RegisterJapanTypes.h"
#include "game/levels/tutorial/RegisterTutorialTypes.h"

namespace cindral {

void RegisterLevelTypes(engine::TypeRegistry& registry) {
  levels::RegisterDollsHouseTypes(registry);
  levels::RegisterFoyerTypes(registry);
  levels::RegisterJapanTypes(registry);
  levels::RegisterTutorialTypes(registry);
}

}  // namespace cindral
