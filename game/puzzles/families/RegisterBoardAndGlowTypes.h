#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The workshop's boards and buttons and the items that glow or flash under the finger.
void RegisterBoardAndGlowTypes(engine::TypeRegistry& registry);

}  // namespace cindral
