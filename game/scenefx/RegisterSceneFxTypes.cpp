#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/scenefx/EffectGroupToggle.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  registry.Register<EffectGroupToggle>("EffectGroupToggle");
}

}  // namespace cindral
