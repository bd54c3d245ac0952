#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

void RegisterRenderingTypes(engine::TypeRegistry& registry);

}  // namespace cindral
