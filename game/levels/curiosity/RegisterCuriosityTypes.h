#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The curiosity area's graph component types. Registering twice is harmless.
void RegisterCuriosityTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
