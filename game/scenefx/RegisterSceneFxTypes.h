#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect components: float targets, material and light effects and their savers,
// groups, utilities, camera-relative pieces, meshes and liquids.
void RegisterSceneFxTypes(engine::TypeRegistry& registry);
// Its post effects, rendering helpers and animation-side components; called by the above.
void RegisterPostFxAndMotionTypes(engine::TypeRegistry& registry);

}  // namespace cindral
