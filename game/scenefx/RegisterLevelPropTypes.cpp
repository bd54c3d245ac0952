#include "game/scenefx/RegisterLevelPropTypes.h"

#include "game/scenefx/RotationAnimator.h"

namespace cindral {

void RegisterLevelPropTypes(engine::TypeRegistry& registry) {
  registry.Register<RotationAnimator>("RotationAnimator");
}

}  // namespace cindral
