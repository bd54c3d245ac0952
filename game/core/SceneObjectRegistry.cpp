/*
 * Answers name and path lookups from a table filled at wake, falling back to wider searches.
 * Register needs the game controller to exist already; nothing here tries again later. Find goes
 * from the cheapest step to the dearest, and a table entry that fails its path check does not end
 * the lookup but passes it on. The table refers to objects without keeping them alive, so an entry
 * can turn null.
 */
#include "game/core/SceneObjectRegistry.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

namespace {

// The object itself, when the name is its own.
engine::GameObject* IfNamed(engine::Component* component, const std::string& name) {
  if (component == nullptr) return nullptr;
  engine::GameObject* object = component->GetGameObject();
  return object != nullptr && object->Name() == name ? object : nullptr;
}

}  // namespace

void SceneObjectRegistry::Awake() { Register(); }

void SceneObjectRegistry::OnDestroy() { Unregister(); }

void SceneObjectRegistry::Register() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Warning("The scene object registry found no game controller; it stays unused",
                         this);
    return;
  }
  // Emptied first, so that registering again after SetObjects leaves no names from the earlier
  // list.
  table_.clear();
  for (size_t i = 0; i < objects_.size(); ++i) {
    engine::GameObject* object = objects_[i].Get();
    if (object == nullptr) {
      engine::Log::Warning(engine::Str("Scene object registry: slot ", i, " is empty; skipped"),
                           this);
      continue;
    }
    // Keyed by the name the object has now; a later rename does not move the entry.
    table_[object->Name()] = object;
  }
  controller->RegisterObjectRegistry(this);
}

void SceneObjectRegistry::Unregister() {
  // The controller may already be gone when the scene is torn down. Passing this registry lets the
  // controller ignore the call when another one is registered.
  if (CindralController* controller = CindralController::Instance())
    controller->UnregisterObjectRegistry(this);
}

bool SceneObjectRegistry::IsRegistered() const {
  CindralController* controller = CindralController::Instance();
  return controller != nullptr && controller->ObjectRegistry() == this;
}

engine::GameObject* SceneObjectRegistry::FindInTable(const std::string& s) const {
  if (s.find('/') == std::string::npos) {
    auto it = table_.find(s);
    return it != table_.end() ? it->second.Get() : nullptr;
  }
  std::vector<std::string> parts = engine::Split(s, '/');
  auto it = table_.find(parts.back());
  if (it == table_.end()) return nullptr;
  engine::GameObject* found = it->second.Get();
  // A path asks for a parent, so "P/Root" fails for a root object that plain "Root" finds.
  if (found == nullptr || found->Parent() == nullptr) return nullptr;
  // The parents' names against the path from the second-to-last element back to the second;
  // the first element is never compared.
  engine::GameObject* ancestor = found->Parent();
  // For "Grand/B/Obj" the index starts at 3 - 1 = 2 and drops to 1 before the body, which compares
  // "B"; the loop then ends before index 0. With two elements the body never runs.
  for (size_t i = parts.size() - 1; i-- > 1;) {
    if (ancestor == nullptr || ancestor->Name() != parts[i]) return nullptr;
    ancestor = ancestor->Parent();
  }
  return found;
}

engine::GameObject* SceneObjectRegistry::Find(const std::string& name_or_path) const {
  std::string s = name_or_path;
  if (!s.empty() && s[0] == '/') s.erase(0, 1);
  if (engine::GameObject* found = FindInTable(s)) return found;
  // These three compare the whole string with the object's name. They also find inactive objects,
  // which the engine's search misses.
  if (engine::GameObject* own = IfNamed(CindralController::Instance(), s)) return own;
  if (engine::GameObject* inventory = IfNamed(InventoryManager::Instance(), s)) return inventory;
  if (engine::GameObject* eyepiece = IfNamed(GogglesController::Instance(), s)) return eyepiece;
  return engine::GameObject::Find(s);
}

void SceneObjectRegistry::RegisterType(engine::TypeBuilder<SceneObjectRegistry>& t) {
  t.Base<engine::Behaviour>().Field("Objects", &SceneObjectRegistry::objects_);
}

}  // namespace cindral
