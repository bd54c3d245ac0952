#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// Registers the visibility controller, the blackboard, cross-scene references and events, their
// nodes and their saved record types (idempotent).
void RegisterBlackboardTypes(engine::TypeRegistry& registry);

}  // namespace cindral
