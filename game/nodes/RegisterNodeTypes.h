#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// Registers the game's script nodes and event components (idempotent).
void RegisterNodeTypes(engine::TypeRegistry& registry);

}  // namespace cindral
