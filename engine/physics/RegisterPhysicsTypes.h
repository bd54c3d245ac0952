#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the physics library's types (idempotent).
void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
