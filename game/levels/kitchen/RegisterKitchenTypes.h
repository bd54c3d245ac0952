#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The kitchen's graph component types.
void RegisterKitchenTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
