#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The foyer's graph component types, and the hub medallion's, which the doll's house scene
// places.
void RegisterFoyerTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
