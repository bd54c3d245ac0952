/*
 * Instantiates a template, announces the copy through a shared event, then names, parents and
 * places it according to the spawner's flags and the optional spawn point. Handlers run between
 * creation and placement, so the copy and the spawner are both checked again before work goes on.
 * A spawn point decides the position ahead of the other settings, while the flags still decide
 * name and parent.
 */
#include "game/playeraids/PrefabSpawner.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

// Per World, so that no handler outlives the game it was added in.
struct PrefabSpawnerEvents : engine::WorldModule {
  engine::Event<PrefabSpawnedArgs> spawned;
};

}  // namespace

engine::Event<PrefabSpawnedArgs>& PrefabSpawner::Spawned() {
  if (engine::World* world = engine::World::Current())
    return world->Module<PrefabSpawnerEvents>().spawned;
  // With no current world there is no module to hold the event, so callers get one shared static
  // event instead of a dangling reference.
  static engine::Event<PrefabSpawnedArgs> detached;
  return detached;
}

void PrefabSpawner::Start() { Spawn(spawn_point_.Get()); }

engine::GameObject* PrefabSpawner::LoadPrefab() const {
  // A set loader wins even when it returns null; the prefab field is not tried as a fallback.
  return prefab_loader_ ? prefab_loader_() : prefab_.Get();
}

engine::GameObject* PrefabSpawner::Spawn(engine::Transform* point) {
  engine::GameObject* prefab = LoadPrefab();
  if (prefab == nullptr) {
    engine::Log::Error(
        engine::Str("The spawner ", GetGameObject()->Name(), " has no prefab; nothing is spawned"),
        this);
    return nullptr;
  }
  engine::GameObject* spawned = engine::Instantiate(prefab);
  if (spawned == nullptr) return nullptr;
  // Tracks the copy through the handlers, which a raw pointer could not do.
  engine::Ref<engine::GameObject> copy(spawned);
  Spawned().Invoke(this, PrefabSpawnedArgs{copy});
  // A handler may have destroyed the copy, or this spawner's object.
  spawned = copy.Get();
  if (spawned == nullptr || IsDestroyed()) return spawned;

  engine::Transform* own = GetTransform();
  engine::Transform* placed = spawned->GetTransform();
  if (take_my_place_) {
    spawned->SetName(GetGameObject()->Name());
    placed->SetParent(own->Parent(), false);
  } else {
    spawned->SetName(prefab->Name());
    if (parent_to_me_) placed->SetParent(own, false);
  }

  if (point != nullptr) {
    placed->SetPositionAndRotation(point->Position(), point->Rotation());
  } else if (take_my_place_) {
    // Local values suffice because the copy now has the same parent as the spawner.
    placed->SetLocalPosition(own->LocalPosition());
    placed->SetLocalRotation(own->LocalRotation());
    placed->SetLocalScale(own->LocalScale());
    // Reached only without a spawn point. From here on just the local pointer is used, as the
    // spawner may already be gone.
    if (destroy_immediately_) {
      engine::DestroyImmediate(GetGameObject());
    } else {
      engine::Destroy(GetGameObject());
    }
  } else if (parent_to_me_) {
    placed->SetLocalPosition(engine::Vector3::Zero());
    placed->SetLocalRotation(engine::Quaternion::Identity());
    placed->SetLocalScale(engine::Vector3::One());
  } else {
    placed->SetPositionAndRotation(own->Position(), own->Rotation());
  }
  return spawned;
}

void PrefabSpawner::RegisterType(engine::TypeBuilder<PrefabSpawner>& t) {
  t.Base<engine::Behaviour>()
      .Field("prefab", &PrefabSpawner::prefab_)
      .Field("spawnPoint", &PrefabSpawner::spawn_point_)
      .Field("takeMyPlace", &PrefabSpawner::take_my_place_)
      .Field("destroyImmediately", &PrefabSpawner::destroy_immediately_)
      .Field("parentToMe", &PrefabSpawner::parent_to_me_);
}

}  // namespace cindral
