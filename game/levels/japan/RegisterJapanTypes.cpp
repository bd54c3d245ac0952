#include "game/levels/japan/RegisterJapanTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/japan/JPN_Dragon.h"

namespace cindral::levels {

void RegisterJapanTypes(engine::TypeRegistry& registry) {
  if (registry.Find("JPN_Dragon_Component") != nullptr) return;
  registry.Register<JPN_Dragon_Component>("JPN_Dragon_Component");
}

}  // namespace cindral::levels
