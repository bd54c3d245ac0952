#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the cutscene library's types and enum names (idempotent).
void RegisterCutsceneTypes(TypeRegistry& registry);

}  // namespace engine
