#include "game/levels/garden/RegisterGardenTypes.h"

#include "game/levels/garden/GAR_ColumnsComponent.h"
#include "game/levels/garden/GAR_FinalItem.h"
#include "game/levels/garden/GAR_ScryingBowl.h"

namespace cindral::levels {

void RegisterGardenTypes(engine::TypeRegistry& registry) {
  if (registry.Find("GAR_ColumnsComponent") != nullptr) return;
  registry.Register<GAR_ColumnsComponent>("GAR_ColumnsComponent");
  registry.Register<GAR_FinalItemComponent>("GAR_FinalItemComponent");
  registry.Register<GAR_ScryingBowlComponent>("GAR_ScryingBowlComponent");
}

}  // namespace cindral::levels
