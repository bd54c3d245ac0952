#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect components (groups, utilities, camera-relative pieces, meshes and liquids,
// animation and its sounds) and their script nodes.
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
