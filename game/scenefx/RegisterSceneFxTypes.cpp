#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/scenefx/MaterialAnimatorBase.h"
#include "game/scenefx/MaterialFloatProperty.h"
#include "game/scenefx/SolveGlowFader.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  // Float targets and what drives them.
  registry.Register<MaterialAnimatorBase>("MaterialAnimatorBase");
  registry.Register<MaterialFloatProperty>("MaterialFloatProperty");
  registry.Register<SolveGlowFader>("SolveGlowFader");
}

}  // namespace cindral
