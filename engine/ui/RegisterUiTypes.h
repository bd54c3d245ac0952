#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the user-interface library's types and enum names (idempotent).
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
