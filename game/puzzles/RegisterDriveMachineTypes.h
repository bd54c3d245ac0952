#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The machine items worked by buttons, cranks and dials, with the small scene parts only they
// use, and their saved records.
void RegisterDriveMachineTypes(engine::TypeRegistry& registry);

}  // namespace cindral
