#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The machine items worked by buttons, cranks, dials and bodies on the path network, with the
// small scene parts only they use, and their saved records.
void RegisterDriveMachineTypes(engine::TypeRegistry& registry);

}  // namespace cindral
