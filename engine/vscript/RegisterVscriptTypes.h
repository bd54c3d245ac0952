#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the visual-scripting runtime's types (idempotent).
void RegisterVscriptTypes(TypeRegistry& registry);

}  // namespace engine
