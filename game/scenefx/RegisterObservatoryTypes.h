#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The observatory set piece's controls, map, view effects and symbol panel; called by
// RegisterSceneFxTypes.
void RegisterObservatoryTypes(engine::TypeRegistry& registry);

}  // namespace cindral
