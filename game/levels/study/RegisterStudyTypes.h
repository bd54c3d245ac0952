#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral::levels {

// The study's graph component types.
void RegisterStudyTypes(engine::TypeRegistry& registry);

}  // namespace cindral::levels
