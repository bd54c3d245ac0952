/*
 * Puts the garden's six graph components into a type registry under the names by which scene files
 * ask for them.
 */
#include "game/levels/garden/RegisterGardenTypes.h"

#include "game/levels/garden/GAR_BackWall.h"
#include "game/levels/garden/GAR_ColumnsComponent.h"
#include "game/levels/garden/GAR_FinalItem.h"
#include "game/levels/garden/GAR_Fountain.h"
#include "game/levels/garden/GAR_ScryingBowl.h"
#include "game/levels/garden/Garden.h"

namespace cindral::levels {

void RegisterGardenTypes(engine::TypeRegistry& registry) {
  // One name stands for all six: they are registered together, so finding it means an earlier call
  // has already filled this registry, and a repeated call changes nothing.
  if (registry.Find("GAR_ColumnsComponent") != nullptr) return;
  registry.Register<GAR_BackWallComponent>("GAR_BackWallComponent");
  registry.Register<GAR_ColumnsComponent>("GAR_ColumnsComponent");
  registry.Register<GAR_FinalItemComponent>("GAR_FinalItemComponent");
  registry.Register<GAR_FountainComponent>("GAR_FountainComponent");
  registry.Register<GAR_ScryingBowlComponent>("GAR_ScryingBowlComponent");
  registry.Register<GardenComponent>("GardenComponent");
}

}  // namespace cindral::levels
