#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The puzzle mechanisms among the scene props (laser with mirrors, connector network,
// couplings and followers, hop tokens, operation toggles, rockers); called by
// RegisterSceneFxTypes.
void RegisterMechanismFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
