#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene-effect components and their saved records.
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
