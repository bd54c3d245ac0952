#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The eyepiece, hints, inventory and HUD types.
void RegisterPlayerAidsTypes(engine::TypeRegistry& registry);

}  // namespace cindral
