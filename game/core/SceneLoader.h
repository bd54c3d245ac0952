#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/core/SubLevelAssetCache.h"
#include "game/core/ThreadPriority.h"
#include "game/platform/BundleSceneLoadOperation.h"

namespace cindral {

// The persistent scene loader: every change between the front end and the game scene goes
// through it, in a fixed order: saving off, the loading screen up, the fade cleared, the areas
// unloaded when leaving the game, the loading scene loaded alone, memory purged, the target
// scene loaded (the game scene from its bundle), the loading screen down, saving on. Its wake
// sets up the run-wide services. It starts new games, continues a slot, loads developer saves,
// finishes the game and reports the areas' achievements.
class SceneLoader : public engine::Behaviour {
 public:
  // Destinations.
  static constexpr int kFrontEnd = 0;
  static constexpr int kGameScene = 1;
  static constexpr int kNoDestination = 2;
  // Why the front end is entered.
  static constexpr int kGameFinished = 0;
  static constexpr int kQuitGame = 1;
  static constexpr int kCloudReload = 2;
  static constexpr int kFirstLaunch = 3;
  // Load states.
  static constexpr int kLoadingSceneLoading = 0;
  static constexpr int kLeavingGame = 1;
  static constexpr int kTargetLoading = 2;
  static constexpr int kIdle = 3;

  static constexpr const char* kLoadingSceneName = "Loading";
  static constexpr const char* kBundleSuffix = "_scene";
  static constexpr const char* kDefaultDevSaveFolder = "DevSaves";
  static constexpr const char* kFinaleAreaName = "Attic";
  static constexpr int kAreaCount = 8;

  static SceneLoader* Instance();
  // Whether a scene change of the current World has ended without its target scene (the game
  // scene's bundle missing for the platform, a scene no content holds): a headless run stops.
  static bool TargetLoadFailed();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // ---- changes ----
  void NewGame();
  // Refused, with an error, when the current slot is damaged or unreadable.
  void ContinueGame();
  void LoadGameScene();
  // The same, for message calls.
  void LoadGameSceneAlt();
  // Loads the developer save of that name into the current slot and enters the game; false
  // (nothing changed) without exactly one matching file.
  bool LoadDevSave(std::string name);
  void ReturnToFrontEnd();
  void ReloadFrontEnd();
  void FinishGame();
  // Starts the change to the destination. A change already under way refuses a second one.
  void LoadScene();

  // ---- the game scene's start ----
  // The controller's first start-up state: the slot's save unless it is a new game or a direct
  // start, then the achievements.
  void PrepareGameStart();
  void ReportLevelEnd();
  void PreloadGameScene();
  void ClearAssetCache();

  static void ResetSlotState();
  static void SetLoadingPriority(ThreadPriority priority);
  static void SetDefaultLoadingPriority();
  static ThreadPriority LoadingPriority();

  bool DirectStart() const { return direct_start_; }
  void MarkDirectStart() { direct_start_ = true; }
  void SetDirectStart(bool direct) { direct_start_ = direct; }
  bool HasDestination() const { return destination_ != kNoDestination; }
  int Destination() const { return destination_; }
  int EntryReason() const { return entry_reason_; }
  void SetEntryReason(int reason) { entry_reason_ = reason; }
  int LoadState() const { return load_state_; }
  bool NewGameStart() const { return new_game_start_; }
  bool IsChangeInProgress() const { return change_in_progress_; }
  const std::string& TargetSceneName() const { return target_scene_name_; }
  SubLevelAssetCache* AssetCache() const { return asset_cache_.get(); }
  // The achievements reported this run, in order (the achievement service takes them).
  const std::vector<std::string>& ReportedAchievements() const { return reported_achievements_; }

  const std::string& GameSceneName() const { return game_scene_name_; }
  void SetGameSceneName(std::string name) { game_scene_name_ = std::move(name); }
  const std::string& FrontEndSceneName() const { return front_end_scene_name_; }
  void SetFrontEndSceneName(std::string name) { front_end_scene_name_ = std::move(name); }
  const std::string& DevSaveFolder() const { return dev_save_folder_; }
  const std::vector<std::string>& AreaNames() const { return area_names_; }
  // Lower case, with the bundle suffix.
  std::string GameSceneBundleName() const;

  static void RegisterType(engine::TypeBuilder<SceneLoader>& t);

 protected:
  void SetDestination(int destination) { destination_ = destination; }

 private:
  // True (with a warning) while a change is under way.
  bool RefuseWhileChanging();
  void FadeAndUnload();
  void LoadLoadingScene();
  void PurgeMemory();
  void OnTargetSceneShown();
  void ReportAchievement(const std::string& area_name);

  std::string game_scene_name_ = "Game";
  std::string front_end_scene_name_ = "FrontEnd";
  engine::Ref<engine::GameObject> audio_manager_prefab_;
  std::string persistent_prefab_path_;
  std::string dev_save_folder_ = kDefaultDevSaveFolder;
  std::unique_ptr<SubLevelAssetCache> asset_cache_;
  int entry_reason_ = kFirstLaunch;
  int destination_ = kNoDestination;
  int load_state_ = kIdle;
  std::shared_ptr<engine::AsyncOperation> scene_load_;
  std::shared_ptr<BundleSceneLoadOperation> bundle_level_load_;
  bool new_game_start_ = false;
  std::string target_scene_name_;
  bool direct_start_ = false;
  // The order the doll's house opens them in.
  std::vector<std::string> area_names_ = {"Foyer",     "Garden", "Kitchen",  "Study",
                                          "Curiosity", "Japan",  "Maritime", "ArtRoom"};
  bool change_in_progress_ = false;
  std::vector<std::string> reported_achievements_;
};

}  // namespace cindral
