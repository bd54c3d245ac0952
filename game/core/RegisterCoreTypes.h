#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The game core's types.
void RegisterCoreTypes(engine::TypeRegistry& registry);
// Every type of the game library (calls each folder's function).
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace cindral
