#pragma once

#include <string>

namespace engine {

class GameObject;

// Prefabs by resource path, for loaders that take a prefab by name: a template object (kept
// inactive by whoever made it) is registered under a path. Resource files do not hold prefabs
// yet; content and tests register their templates here. Per World.
class PrefabLibrary {
 public:
  PrefabLibrary() = delete;

  // Replaces what the path held; a null template removes it.
  static void Register(const std::string& path, GameObject* prefab);
  // The template, or null when none is registered or it was destroyed.
  static GameObject* Find(const std::string& path);
};

}  // namespace engine
