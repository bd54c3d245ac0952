#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The graphics-quality, post-effect and portal types.
void RegisterRenderingTypes(engine::TypeRegistry& registry);

}  // namespace cindral
