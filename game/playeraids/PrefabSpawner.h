#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

struct PrefabSpawnedArgs {
  engine::Ref<engine::GameObject> spawned;
};

// Makes a copy of its prefab at start: in its own place (taking over its name and parent, and
// removing itself), under itself, or at a spawn point. The prefab is a template object in a
// loaded scene, named by path in the scene file; a loader may supply it instead.
class PrefabSpawner : public engine::Behaviour {
 public:
  // Supplies the template to copy; null when it cannot.
  using PrefabLoader = std::function<engine::GameObject*()>;

  // Raised with every copy right after it is made, before it is named and placed.
  static engine::Event<PrefabSpawnedArgs>& Spawned();

  void Start() override;

  // The copy, or null (logged) without a prefab.
  engine::GameObject* Spawn(engine::Transform* point);

  void SetPrefab(engine::GameObject* prefab) { prefab_ = prefab; }
  void SetSpawnPoint(engine::Transform* point) { spawn_point_ = point; }
  void SetTakeMyPlace(bool take) { take_my_place_ = take; }
  void SetDestroyImmediately(bool immediately) { destroy_immediately_ = immediately; }
  void SetParentToMe(bool parent) { parent_to_me_ = parent; }
  // Replaces the prefab field as the source of the template (tools and tests); empty
  // restores it.
  void SetPrefabLoader(PrefabLoader loader) { prefab_loader_ = std::move(loader); }

  static void RegisterType(engine::TypeBuilder<PrefabSpawner>& t);

 private:
  engine::GameObject* LoadPrefab() const;

  engine::Ref<engine::GameObject> prefab_;
  engine::Ref<engine::Transform> spawn_point_;
  bool take_my_place_ = false;
  bool destroy_immediately_ = false;
  bool parent_to_me_ = true;
  PrefabLoader prefab_loader_;
};

}  // namespace cindral
