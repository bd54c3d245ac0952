#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect components and their saved records: groups, utilities, camera-relative
// pieces, meshes and liquids, post effects, animation-side and placement components.
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
