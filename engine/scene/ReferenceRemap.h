#pragma once

#include <unordered_map>

#include "engine/base/Object.h"
#include "engine/base/Variant.h"

namespace engine {

// Old object → the object that takes its place (copies made by Instantiate, replacements made
// by editing tools).
using ReferenceMap = std::unordered_map<const Object*, Object*>;

// The value with every reference the map holds moved to its mapping; lists and maps are walked
// element by element, everything else is returned as it is.
Variant RemapReferences(const Variant& value, const ReferenceMap& map);

}  // namespace engine
