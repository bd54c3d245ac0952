#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The puzzle item framework's types, their saved records, and the hint and eyepiece types the
// items couple to.
void RegisterPuzzleTypes(engine::TypeRegistry& registry);

}  // namespace cindral
