#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The props that level graphs drive (gesture hints, the journal, linked copies) and their script
// nodes; called by RegisterGameTypes.
void RegisterLevelPropTypes(engine::TypeRegistry& registry);

}  // namespace cindral
