#pragma once

#include <string_view>

namespace engine {

class GameObject;
class Scene;

// GameObject::Find within one scene: the first active object with that name, in hierarchy
// order, or the active object at a path ("/Root/Child" or "Root/Child"); null when none.
GameObject* FindInScene(const Scene* scene, std::string_view name_or_path);

}  // namespace engine
