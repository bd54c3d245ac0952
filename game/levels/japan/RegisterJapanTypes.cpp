#include "game/levels/japan/RegisterJapanTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/japan/JPN_Cicada.h"
#include "game/levels/japan/JPN_Dragon.h"
#include "game/levels/japan/JPN_FinalItem.h"
#include "game/levels/japan/JPN_Inro.h"
#include "game/levels/japan/JPN_Main.h"
#include "game/levels/japan/JPN_Shelves.h"

namespace cindral::levels {

void RegisterJapanTypes(engine::TypeRegistry& registry) {
  if (registry.Find("JPN_Dragon_Component") != nullptr) return;
  registry.Register<JPN_Dragon_Component>("JPN_Dragon_Component");
  registry.Register<JPN_Shelves_Component>("JPN_Shelves_Component");
  registry.Register<JPN_FinalItem_Component>("JPN_FinalItem_Component");
  registry.Register<JPN_Cicada_Component>("JPN_Cicada_Component");
  registry.Register<JPN_Inro_Component>("JPN_Inro_Component");
  registry.Register<JPN_Main_Component>("JPN_Main_Component");
}

}  // namespace cindral::levels
