#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the audio library's types and enum names (idempotent).
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace engine
