#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The platform folder's types: bundles, the startup loader.
void RegisterPlatformTypes(engine::TypeRegistry& registry);

}  // namespace cindral
