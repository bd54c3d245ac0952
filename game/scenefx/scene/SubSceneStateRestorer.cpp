/*
 * Hands a group of saveables to the shared cache when its scene unloads and asks for them back
 * when that scene is restored. Start subscribes to two events, OnDestroy takes both handlers off
 * again, and each handler first checks that the event concerns this object's own scene. The cache
 * is looked up at the moment of use, so it may appear after this object has started; without one,
 * a warning is logged and nothing is carried over.
 */
#include "game/scenefx/scene/SubSceneStateRestorer.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scenefx/scene/SubSceneStateCache.h"

namespace cindral {

void SubSceneStateRestorer::Start() {
  if (SaveManager* manager = SaveManager::Instance()) {
    // Removing first leaves a single registration even if the handler was already added, so one
    // restore event does not apply the cache twice.
    manager->SceneRestored.Remove(this, &SubSceneStateRestorer::OnSceneRestored);
    manager->SceneRestored.Add(this, &SubSceneStateRestorer::OnSceneRestored);
  } else {
    engine::Log::Warning("A sub-scene state restorer found no save manager; it restores nothing",
                         this);
  }
  if (engine::SceneSystem* scenes = engine::SceneManager::System()) {
    scenes->SceneUnloading.Add(this, &SubSceneStateRestorer::OnSceneUnloading);
    subscribed_unloading_ = true;
  }
}

void SubSceneStateRestorer::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  if (SaveManager* manager = SaveManager::Instance())
    manager->SceneRestored.Remove(this, &SubSceneStateRestorer::OnSceneRestored);
  // Set only once the unloading handler has really been added, so the removal is tried only for a
  // subscription that was made.
  if (subscribed_unloading_) {
    if (engine::SceneSystem* scenes = engine::SceneManager::System())
      scenes->SceneUnloading.Remove(this, &SubSceneStateRestorer::OnSceneUnloading);
    subscribed_unloading_ = false;
  }
}

void SubSceneStateRestorer::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs& args) {
  const engine::Scene* scene = GetGameObject()->GetScene();
  // The restore event identifies its scene by name, while the unloading event carries the scene
  // itself and is compared by pointer.
  if (scene == nullptr || scene->Name() != args.scene_name) return;
  SubSceneStateCache* cache = SubSceneStateCache::Instance();
  if (cache == nullptr) {
    engine::Log::Warning("No sub-scene state cache exists; the group keeps its restored state",
                         this);
    return;
  }
  cache->Restore(GetGameObject());
}

void SubSceneStateRestorer::OnSceneUnloading(engine::Object*, const engine::SceneEventArgs& args) {
  if (args.scene == nullptr || args.scene != GetGameObject()->GetScene()) return;
  CaptureChildren();
}

void SubSceneStateRestorer::CaptureChildren() {
  SubSceneStateCache* cache = SubSceneStateCache::Instance();
  if (cache == nullptr) {
    engine::Log::Warning("No sub-scene state cache exists; the group's state is not kept", this);
    return;
  }
  cache->Capture(GetGameObject());
}

void SubSceneStateRestorer::RegisterType(engine::TypeBuilder<SubSceneStateRestorer>& t) {
  t.Base<SaveableBehaviour>().Message("CaptureChildren", &SubSceneStateRestorer::CaptureChildren);
}

}  // namespace cindral
