#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect types: float targets, material and light effects and their savers.
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
