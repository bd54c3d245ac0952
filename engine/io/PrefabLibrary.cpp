/*
 * Maps resource paths to prefab templates in a module of the current World, so the registrations
 * end with that World. Without one, Register does nothing and Find gives null.
 */
#include "engine/io/PrefabLibrary.h"

#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct PrefabState : WorldModule {
  // A template destroyed elsewhere leaves its entry here, and the Ref then reads as null.
  std::map<std::string, Ref<GameObject>> prefabs;
};

}  // namespace

void PrefabLibrary::Register(const std::string& path, GameObject* prefab) {
  World* world = World::Current();
  if (world == nullptr) return;
  auto& prefabs = world->Module<PrefabState>().prefabs;
  if (prefab == nullptr) {
    prefabs.erase(path);
    return;
  }
  prefabs[path] = prefab;
}

GameObject* PrefabLibrary::Find(const std::string& path) {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  const auto& prefabs = world->Module<PrefabState>().prefabs;
  auto it = prefabs.find(path);
  return it != prefabs.end() ? it->second.Get() : nullptr;
}

}  // namespace engine
