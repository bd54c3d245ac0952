#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// The types of the front end and the localisation.
void RegisterFrontendTypes(engine::TypeRegistry& registry);

}  // namespace cindral
