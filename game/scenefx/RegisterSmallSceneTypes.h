#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The small scene components: layer and collider helpers, switches and locks on rotating
// items, transform copiers, beam markers, one-way removers, quality gates, particle helpers and
// the sub-scene state cache.
void RegisterSmallSceneTypes(engine::TypeRegistry& registry);

}  // namespace cindral
