#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral::levels {

// The garden's graph components, so that scenes can place them.
void RegisterGardenTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
