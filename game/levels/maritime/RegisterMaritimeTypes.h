#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The maritime area's graph components.
void RegisterMaritimeTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
