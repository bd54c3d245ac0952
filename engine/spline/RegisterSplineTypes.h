#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the spline library's types and enum names (idempotent).
void RegisterSplineTypes(TypeRegistry& registry);

}  // namespace engine
