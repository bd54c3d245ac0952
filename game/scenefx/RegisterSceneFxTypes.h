#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect components: groups, utilities, camera-relative pieces, meshes and liquids.
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
