#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene effects' types (components and their script nodes).
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
