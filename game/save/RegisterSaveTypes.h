#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The save system's components and saved record types.
void RegisterSaveTypes(engine::TypeRegistry& registry);

}  // namespace cindral
