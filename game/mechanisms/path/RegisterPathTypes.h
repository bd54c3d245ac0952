/*
 * Declares the one call that registers the path types, RegisterPathEventTypes' included.
 */
#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

void RegisterPathTypes(engine::TypeRegistry& registry);

}  // namespace cindral
