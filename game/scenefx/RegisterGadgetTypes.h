#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene's set-piece mechanisms (gears, rails and circles, switch networks, beams, path
// points); called by RegisterSceneFxTypes.
void RegisterGadgetTypes(engine::TypeRegistry& registry);

}  // namespace cindral
