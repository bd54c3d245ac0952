#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The camera subsystem's types, and the few services of other subsystems it brought along in
// least form (quality settings and post effects, faders, material index, motions, anchors,
// object groups, hint text) until their own folders register them.
void RegisterCameraTypes(engine::TypeRegistry& registry);

}  // namespace cindral
