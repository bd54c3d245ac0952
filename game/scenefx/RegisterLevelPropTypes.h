#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The props that level graphs drive (gesture hints, the journal, linked copies) and their script
// nodes; called by RegisterSceneFxTypes.
void RegisterLevelPropTypes(engine::TypeRegistry& registry);

}  // namespace cindral
