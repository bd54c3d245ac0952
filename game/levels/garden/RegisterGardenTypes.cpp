#include "game/levels/garden/RegisterGardenTypes.h"

#include "game/levels/garden/GAR_ColumnsComponent.h"

namespace cindral::levels {

void RegisterGardenTypes(engine::TypeRegistry& registry) {
  if (registry.Find("GAR_ColumnsComponent") != nullptr) return;
  registry.Register<GAR_ColumnsComponent>("GAR_ColumnsComponent");
}

}  // namespace cindral::levels
