#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// The puzzle item families: the rotating, segment, switch, slider and drag items, their saved
// records and their plain structs.
void RegisterFamilyTypes(engine::TypeRegistry& registry);

}  // namespace cindral
