#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "game/audio/AudioEventReference.h"
#include "game/core/SubLevelAssetCache.h"
#include "game/core/SubLevelEntry.h"
#include "game/platform/BundleSceneLoadOperation.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// The game scene's list of areas (sub-levels): each area's state (unreached, locked, visited,
// unlocked), what the main scene shows of it, the streaming of its scene from its own bundle
// (additive, activation held until the controller asks), its unloading, the preloading of its
// assets, and the states saved by scene name. The position in the list is the area's index,
// which the save slot stores, so the order is part of the saved data.
class SubLevelManager : public SaveableBehaviour {
 public:
  using LoadedCallback = std::function<void()>;

  static constexpr const char* kBundleSuffix = "_scene";
  // A load counts as ready for activation above this progress.
  static constexpr float kReadyProgress = 0.85f;

  static SubLevelManager* Instance();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- saving ----
  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // ---- states, by scene name ----
  void Lock(const std::string& name);
  void Unlock(const std::string& name);
  // Locked becomes visited; any other state stays.
  void MarkVisited(int index);

  // ---- queries ----
  SubLevelEntry* FindEntry(const std::string& name);
  const SubLevelEntry* FindEntry(const std::string& name) const;
  int IndexOf(const std::string& name) const;
  bool IsLoadable(const std::string& name) const;
  bool IsUnlockedOrVisited(const std::string& name) const;
  std::vector<std::string> GetLoadableSceneNames() const;
  std::vector<std::string> GetAllSceneNames() const;
  int Count() const { return static_cast<int>(sub_levels_.size()); }
  // By index; empty or null for an index that names no entry.
  const SubLevelEntry* EntryAt(int index) const;
  std::string GetSceneName(int index) const;
  Face* GetExitFace(int index) const;
  engine::Transform* GetExitCameraPoint(int index) const;
  float GetExitCameraSpeed(int index) const;
  engine::Transform* GetMarkerPose(int index) const;
  void GetMarkerAngle(int index, engine::Transform*& reference, float& threshold) const;
  LevelSceneInfo* GetAreaData(int index) const;
  int GetState(int index) const;
  AudioEventReference GetSoundA() const { return sound_a_; }
  AudioEventReference GetSoundB() const { return sound_b_; }
  AudioEventReference GetSoundC() const { return sound_c_; }
  AudioEventReference GetSoundD() const { return sound_d_; }
  bool IsSceneLoaded(int index) const;
  // The scene is the one loading and its load is far enough to activate.
  bool IsSceneReady(const std::string& name) const;
  bool IsCacheBusy() const { return cache_ && cache_->IsBusy(); }
  // No unload started, or every one started is done.
  bool IsUnloadDone() const;
  SubLevelAssetCache* Cache() const { return cache_.get(); }

  // ---- loading and activation ----
  // true: BelowNormal while the player plays; false: High while the player waits.
  static void SetStreamingPriority(bool playing);
  void RequestPreload(const std::string& name, bool playing);
  // Starts the held load of the area scene. A second area is refused (false, logged) while a
  // load is pending; the same area only takes the new callback and priority.
  bool LoadSubLevelScene(int index, LoadedCallback on_loaded, bool playing);
  // Lets the held scene activate; for a scene loaded already, calls the callback at once.
  void ActivateLoadedScene();
  void PollSceneLoad();
  void SetActiveSubLevel(int index);
  const std::string& LoadingSceneName() const { return loading_scene_name_; }
  bool IsLoading() const { return load_operation_ != nullptr; }
  BundleSceneLoadOperation* LoadOperation() const { return load_operation_.get(); }
  // The last completed load failed (its callback ran all the same, after an error).
  bool LastLoadFailed() const { return last_load_failed_; }
  // Called by an area scene for itself.
  static void RegisterAreaData(const std::string& scene_name, LevelSceneInfo* area_data);

  // ---- unloading ----
  // The area is left: as its scene goes, its state is kept for its next entry and the next
  // save (SaveManager::KeepSceneState).
  void UnloadSubLevelScene(int index);
  // The game is left: what was not saved of the areas goes with them.
  void UnloadAll();

  static std::string BundleNameFor(const std::string& scene_name);

  // Scene set-up and tests.
  std::vector<SubLevelEntry>& SubLevels() { return sub_levels_; }
  void SetSounds(AudioEventReference a, AudioEventReference b, AudioEventReference c,
                 AudioEventReference d);

  static void RegisterType(engine::TypeBuilder<SubLevelManager>& t);

 private:
  struct Unload {
    std::shared_ptr<engine::AsyncOperation> operation;
    int index;
    bool keep_state;
  };

  SubLevelEntry* EntryAtMutable(int index);
  void StartUnload(int index, bool keep_state);
  void OnSceneUnloading(const engine::Scene* scene);
  void FinishUnloads();
  void FindAreaData(SubLevelEntry& entry);

  AudioEventReference sound_a_;
  AudioEventReference sound_b_;
  AudioEventReference sound_c_;
  AudioEventReference sound_d_;
  std::vector<SubLevelEntry> sub_levels_;

  std::shared_ptr<BundleSceneLoadOperation> load_operation_;
  std::string loading_scene_name_;
  LoadedCallback loaded_callback_;
  std::unique_ptr<SubLevelAssetCache> cache_;
  std::vector<Unload> unloads_;
  bool last_load_failed_ = false;
};

}  // namespace cindral
