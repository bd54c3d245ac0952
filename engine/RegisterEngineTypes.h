#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the types of every engine library (idempotent).
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
