#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SceneSaveState.h"

namespace cindral {

// One per scene (the game scene, each area scene, the inventory scene): collects the scene's
// saveables, captures them into one SceneSaveState in load order and applies a stored one back.
// It is in the save manager's list while enabled.
class SceneSaveRegistration : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // The name of the scene that holds the registration's object.
  std::string SceneName() const;

  // Adds under the saveable's key unless the key is taken (the first holder stays).
  void Add(SaveableBehaviour* saveable);
  void Remove(SaveableBehaviour* saveable);
  bool Contains(const SaveableBehaviour* saveable) const;
  int Count() const { return static_cast<int>(by_key_.size()); }

  // The registered saveables whose ShouldSave holds, by load order (rebuilt when changed).
  const std::vector<engine::Ref<SaveableBehaviour>>& GetSortedSaveables();

  std::unique_ptr<SceneSaveState> CaptureScene();
  // Records whose key matches no registered saveable are ignored.
  void ApplySceneState(const SceneSaveState& state);

  // True on the game scene: the object has a LevelSceneInfo that is not an area's.
  bool IsMainCandidate() const;

  // Whether a loaded game is applied to this scene at once (the inventory scene restores its
  // own later).
  bool ApplyOnLoad() const { return apply_on_load_; }
  void SetApplyOnLoad(bool apply) { apply_on_load_ = apply; }

  static void RegisterType(engine::TypeBuilder<SceneSaveRegistration>& t);

 private:
  std::vector<engine::Ref<SaveableBehaviour>> sorted_;
  bool sorted_built_ = false;
  bool dirty_ = true;
  std::map<std::string, engine::Ref<SaveableBehaviour>> by_key_;
  bool apply_on_load_ = true;
};

}  // namespace cindral
