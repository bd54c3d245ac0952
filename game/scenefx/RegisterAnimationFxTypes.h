#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene effects around legacy animation (clip sounds, event relays, playback across a
// pause) and the script nodes; called by RegisterSceneFxTypes.
void RegisterAnimationFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
