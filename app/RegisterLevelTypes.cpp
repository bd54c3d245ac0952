/*
 * Fills one type registry by handing it to the registration function of each of the ten area
 * libraries in turn. The caller owns the registry, and nothing is kept here between calls.
 */
#include "app/RegisterLevelTypes.h"

#include "game/levels/artroom/RegisterArtRoomTypes.h"
#include "game/levels/curiosity/RegisterCuriosityTypes.h"
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"
#include "game/levels/foyer/RegisterFoyerTypes.h"
#include "game/levels/garden/RegisterGardenTypes.h"
#include "game/levels/japan/RegisterJapanTypes.h"
#include "game/levels/kitchen/RegisterKitchenTypes.h"
#include "game/levels/maritime/RegisterMaritimeTypes.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/tutorial/RegisterTutorialTypes.h"

namespace cindral {

// No area library is discovered on its own: a further one needs both its include above and its
// call here before its types can be found in `registry`.
void RegisterLevelTypes(engine::TypeRegistry& registry) {
  levels::RegisterArtRoomTypes(registry);
  levels::RegisterCuriosityTypes(registry);
  levels::RegisterDollsHouseTypes(registry);
  levels::RegisterFoyerTypes(registry);
  levels::RegisterGardenTypes(registry);
  levels::RegisterJapanTypes(registry);
  levels::RegisterKitchenTypes(registry);
  levels::RegisterMaritimeTypes(registry);
  levels::RegisterStudyTypes(registry);
  levels::RegisterTutorialTypes(registry);
}

}  // namespace cindral
