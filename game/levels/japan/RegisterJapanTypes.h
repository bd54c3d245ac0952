#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The Japanese area's graph components.
void RegisterJapanTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
