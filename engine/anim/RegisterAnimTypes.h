#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the animation library's types, enums and structs.
void RegisterAnimTypes(TypeRegistry& registry);

}  // namespace engine
