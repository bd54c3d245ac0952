#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene effects' script nodes.
void RegisterSceneFxNodeTypes(engine::TypeRegistry& registry);

}  // namespace cindral
