#pragma once

#include "engine/base/TypeRegistry.h"

namespace engine {

// Registers the io library's types and enums, and makes scene files read and write asset
// references through Resources (idempotent).
void RegisterIoTypes(TypeRegistry& registry);

}  // namespace engine
