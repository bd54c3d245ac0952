#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the text kit's types (idempotent).
void RegisterTextTypes(TypeRegistry& registry);

}  // namespace engine
