#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The automated play's runner and action kinds.
void RegisterAutoPlayTypes(engine::TypeRegistry& registry);

}  // namespace cindral
