#pragma once

namespace engine {
class TypeRegistry;
}

namespace cindral {

// Every area library's types, so that the player and its tools load any level's scenes.
void RegisterLevelTypes(engine::TypeRegistry& registry);

}  // namespace cindral
