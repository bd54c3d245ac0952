#include "game/mechanisms/driven/RegisterDrivenTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/driven/RotationDrivenAnimation.h"
#include "game/mechanisms/driven/RotationDrivenAnimationOnChange.h"
#include "game/mechanisms/driven/RotationDrivenAnimationPlayable.h"
#include "game/mechanisms/driven/RotationDrivenMaterial.h"
#include "game/mechanisms/driven/RotationDrivenTranslation.h"

namespace cindral {

void RegisterDrivenTypes(engine::TypeRegistry& registry) {
  registry.Register<RotationDrivenAnimation>("RotationDrivenAnimation");
  registry.Register<RotationDrivenAnimationOnChange>("RotationDrivenAnimationOnChange");
  registry.Register<RotationDrivenAnimationPlayable>("RotationDrivenAnimationPlayable");
  registry.Register<RotationDrivenTranslation>("RotationDrivenTranslation");
  registry.Register<RotationDrivenMaterial>("RotationDrivenMaterial");
}

}  // namespace cindral
