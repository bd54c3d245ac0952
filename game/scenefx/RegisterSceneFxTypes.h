#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect components: groups, utilities, camera-relative pieces, meshes and liquids,
// sounds, animation, lights and blend shapes (those that earlier folders brought along in least
// form stay registered where they came in).
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
