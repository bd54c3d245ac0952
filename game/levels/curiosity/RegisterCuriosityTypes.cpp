/*
 * Puts the curiosity area's six graph component types into a type registry under their own names,
 * so that scene data can refer to them by name.
 */
#include "game/levels/curiosity/RegisterCuriosityTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/curiosity/CUR_AnatomicalModelComponent.h"
#include "game/levels/curiosity/CUR_FinalItem.h"
#include "game/levels/curiosity/CUR_GlobeComponent.h"
#include "game/levels/curiosity/CUR_Iron.h"
#include "game/levels/curiosity/CUR_SunMoonEmblem.h"
#include "game/levels/curiosity/Curiosity.h"

namespace cindral::levels {

void RegisterCuriosityTypes(engine::TypeRegistry& registry) {
  // One type stands for the whole set: the six are registered together, so finding this one means
  // an earlier call has already done them all.
  if (registry.Find("CUR_FinalItemComponent") != nullptr) return;
  registry.Register<CUR_AnatomicalModelComponent>("CUR_AnatomicalModelComponent");
  registry.Register<CUR_FinalItemComponent>("CUR_FinalItemComponent");
  registry.Register<CUR_GlobeComponent>("CUR_GlobeComponent");
  registry.Register<CUR_IronComponent>("CUR_IronComponent");
  registry.Register<CUR_SunMoonEmblemComponent>("CUR_SunMoonEmblemComponent");
  registry.Register<CuriosityComponent>("CuriosityComponent");
}

}  // namespace cindral::levels
