#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The doll's house's graph logic and component types.
void RegisterDollsHouseTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
