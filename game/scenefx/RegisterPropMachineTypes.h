#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene props and small machines: the monitor lift, the piece machine and its gauge, the
// gravity slider, the pressable item and the rotors; called by RegisterSceneFxTypes.
void RegisterPropMachineTypes(engine::TypeRegistry& registry);

}  // namespace cindral
