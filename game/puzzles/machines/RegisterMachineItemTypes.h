#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The point network with its pieces, the two-grip and pull sliders and the crank pusher.
void RegisterMachineItemTypes(engine::TypeRegistry& registry);

}  // namespace cindral
