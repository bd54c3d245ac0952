#include "game/levels/maritime/RegisterMaritimeTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/levels/maritime/MAR_Dumbwaiter.h"
#include "game/levels/maritime/MAR_FinalItem.h"
#include "game/levels/maritime/MAR_Medallion.h"
#include "game/levels/maritime/MAR_Radio.h"
#include "game/levels/maritime/MAR_Submarine.h"

namespace cindral::levels {

void RegisterMaritimeTypes(engine::TypeRegistry& registry) {
  if (registry.Find("MAR_SubmarineComponent") != nullptr) return;
  registry.Register<MAR_SubmarineComponent>("MAR_SubmarineComponent");
  registry.Register<MAR_MedallionComponent>("MAR_MedallionComponent");
  registry.Register<MAR_FinalItemComponent>("MAR_FinalItemComponent");
  registry.Register<MAR_RadioComponent>("MAR_RadioComponent");
  registry.Register<MAR_DumbwaiterComponent>("MAR_DumbwaiterComponent");
}

}  // namespace cindral::levels
