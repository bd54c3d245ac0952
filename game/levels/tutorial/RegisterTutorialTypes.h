#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral::levels {

// The tutorial's graph components, so that scenes can place them.
void RegisterTutorialTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
