#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The screen-space pieces of the interface: immediate-mode overlays and their region drawer,
// inset layout and the corner panel.
void RegisterScreenHudTypes(engine::TypeRegistry& registry);

}  // namespace cindral
