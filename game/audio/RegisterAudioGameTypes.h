#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The audio subsystem's assets, components and saved record types.
void RegisterAudioGameTypes(engine::TypeRegistry& registry);

}  // namespace cindral
