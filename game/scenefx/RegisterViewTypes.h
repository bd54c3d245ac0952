#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// Cameras rendered on demand, windows into areas, the portal traveller, scrolling scenery,
// face proxies and camera-fitted backdrops; called by RegisterSceneFxTypes.
void RegisterViewTypes(engine::TypeRegistry& registry);

}  // namespace cindral
