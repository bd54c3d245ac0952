#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the render library's types and enum names (idempotent).
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
