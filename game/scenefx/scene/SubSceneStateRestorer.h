#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Root of a group of objects whose states the SubSceneStateCache carries across the unloading
// and reloading of their scene. The group is captured when its scene is about to unload, while
// its components still exist, and put back once the save system has restored the scene again.
class SubSceneStateRestorer : public SaveableBehaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  void OnSceneRestored(engine::Object* sender, const SceneRestoredEventArgs& args);
  void OnSceneUnloading(engine::Object* sender, const engine::SceneEventArgs& args);
  void CaptureChildren();

  static void RegisterType(engine::TypeBuilder<SubSceneStateRestorer>& t);

 private:
  bool subscribed_unloading_ = false;
};

}  // namespace cindral
