#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The scene effects' types (those that earlier folders brought along in least form stay
// registered where they came in).
void RegisterSceneFxTypes(engine::TypeRegistry& registry);

}  // namespace cindral
