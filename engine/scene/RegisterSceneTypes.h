#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the scene library's types (idempotent).
void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace engine
