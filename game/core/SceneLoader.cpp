/*
 * Moves the game between the front end and the game scene, always by way of a small loading scene.
 * A public request saves or prepares what it must, sets the destination and calls LoadScene, which
 * shows the loading screen and then runs FadeAndUnload. From there Update drives the steps: leave
 * the game's areas if there are any, load the loading scene, load the target, go idle. Saving is
 * switched off and further requests are refused from LoadScene until OnTargetSceneShown.
 * PrepareGameStart serves the other end of a change, loading the slot and reporting achievements
 * when the game begins.
 */
#include "game/core/SceneLoader.h"

#include <filesystem>
#include <limits>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Handheld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/CindralController.h"
#include "game/core/DebugDraw.h"
#include "game/core/FadeManager.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageList.h"
#include "game/core/SubLevelManager.h"
#include "game/frontend/Localization.h"
#include "game/platform/AchievementService.h"
#include "game/platform/BundleManager.h"
#include "game/platform/DebugMenu.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {
namespace {

// The loader that woke last. It is a Ref and not an owner; OnDestroy clears it.
engine::Ref<SceneLoader> g_scene_loader;

// The engine's background loading priority, kept per World.
struct LoadingPriorityModule : engine::WorldModule {
  ThreadPriority priority = ThreadPriority::kNormal;
};

// Null without a current World. Setting the priority then does nothing, and reading it gives
// kNormal.
LoadingPriorityModule* PriorityModule() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<LoadingPriorityModule>() : nullptr;
}

std::string LookUpText(const std::string& key) { return Localization::Get(key); }

// Whether a scene change of this World ended without its target scene.
struct SceneChangeRecord : engine::WorldModule {
  // Set when a target load fails and never set back, so it stays true for the rest of this World.
  bool target_failed = false;
};

}  // namespace

SceneLoader* SceneLoader::Instance() { return g_scene_loader.Get(); }

// Only looks the record up; a World without one has had no failed change and answers false.
bool SceneLoader::TargetLoadFailed() {
  engine::World* world = engine::World::Current();
  const SceneChangeRecord* record =
      world != nullptr ? world->FindModule<SceneChangeRecord>() : nullptr;
  return record != nullptr && record->target_failed;
}

// ---- lifecycle ----

void SceneLoader::Awake() {
  engine::Log::Info(engine::Str(TypeName(), " is awake"), this);
  DebugDraw::Initialise();
  // Scene changes replace the loaded scene, and this object has to outlive them because its Update
  // carries them through.
  engine::DontDestroyOnLoad(GetGameObject());
  if (g_scene_loader && g_scene_loader.Get() != this)
    engine::Log::Warning("A second scene loader woke; it replaces the first", this);
  g_scene_loader = this;
  SetDefaultLoadingPriority();
  BundleManager::Initialize();
  if (audio_manager_prefab_) {
    AudioManager::EnsureInstance(audio_manager_prefab_.Get());
    // The persistent prefab is considered only inside this branch, so it also depends on an audio
    // manager prefab being set.
    if (!persistent_prefab_path_.empty()) {
      // The cast gives null both when nothing was loaded and when the asset is not a GameObject;
      // both end in the warning below.
      auto* prefab =
          dynamic_cast<engine::GameObject*>(engine::Resources::Load(persistent_prefab_path_));
      if (prefab != nullptr) {
        engine::GameObject* copy = engine::Instantiate(prefab);
        if (copy != nullptr) engine::DontDestroyOnLoad(copy);
      } else {
        engine::Log::Warning(
            engine::Str("There is no persistent prefab at '", persistent_prefab_path_, "'"), this);
      }
    }
  }
  // The service may already sit on this object, and a second one must not be added.
  if (GetComponent<AchievementService>() == nullptr)
    GetGameObject()->AddComponent<AchievementService>();
  DebugMenu::StartUp();
  LanguageList::Create();
  GameUtils::SetTextLookup(&LookUpText);
  // Among the rest, this sets the bundle variant.
  GraphicsQualitySettings::Reapply();
  // Until this point the cache is null, which is why other methods test it before use.
  asset_cache_ = std::make_unique<SubLevelAssetCache>();
  asset_cache_->Init();
  if (GraphicsQualitySettings::Current().clear_shader_cache) engine::Handheld::ClearShaderCache();
}

void SceneLoader::OnDestroy() {
  // A loader that was replaced may be destroyed later and must not clear its successor's entry.
  if (g_scene_loader.Get() == this) g_scene_loader.Reset();
  if (asset_cache_) asset_cache_->Clear();
}

void SceneLoader::Update() {
  // Each case returns, so one call makes at most one step and a load started here is first polled
  // on a later call.
  switch (load_state_) {
    case kLoadingSceneLoading:
      if (scene_load_ && !scene_load_->IsDone()) return;
      // Both handles are dropped before one is set again: kTargetLoading tells from the one that
      // is non-null which kind of load it is waiting for.
      scene_load_.reset();
      bundle_level_load_.reset();
      PurgeMemory();
      // Ends the low priority that PreloadGameScene may have set, now that the player is waiting.
      SetLoadingPriority(ThreadPriority::kNormal);
      // The game scene comes out of an asset bundle; any other target is loaded by the scene
      // manager.
      if (target_scene_name_ == game_scene_name_) {
        bundle_level_load_ =
            BundleManager::LoadLevelAsync(GameSceneBundleName(), game_scene_name_, false);
      } else {
        scene_load_ = engine::SceneManager::LoadSceneAsync(target_scene_name_,
                                                           engine::LoadSceneMode::kSingle);
      }
      load_state_ = kTargetLoading;
      // Cleared only after the load has started, since the name is used just above.
      target_scene_name_.clear();
      return;
    case kLeavingGame: {
      SubLevelManager* areas = SubLevelManager::Instance();
      // Waits for the UnloadAll begun in FadeAndUnload. The bundle of the game scene is released
      // only once the areas are gone.
      if (areas != nullptr && !areas->IsUnloadDone()) return;
      BundleManager::UnloadAssetBundle(GameSceneBundleName());
      LoadLoadingScene();
      return;
    }
    case kTargetLoading: {
      // With no load in either handle there is nothing to wait for, and the step counts as done.
      bool done = scene_load_ ? scene_load_->IsDone()
                              : (!bundle_level_load_ || bundle_level_load_->IsDone());
      if (!done) return;
      bool failed = (scene_load_ && scene_load_->Failed()) ||
                    (bundle_level_load_ && bundle_level_load_->Failed());
      // A failure is recorded but does not stop the sequence. The steps below still have to run,
      // or saving would stay off and later changes would be refused.
      if (failed) {
        engine::Log::Error("The target scene of the scene change did not load", this);
        if (engine::World* world = engine::World::Current())
          world->Module<SceneChangeRecord>().target_failed = true;
      }
      scene_load_.reset();
      bundle_level_load_.reset();
      LoadingScreen* screen = LoadingScreen::Instance();
      if (screen != nullptr && CindralController::Instance() == nullptr) {
        // Hide may call back after this loader is gone, so the callback holds a Ref and checks it
        // instead of capturing this.
        engine::Ref<SceneLoader> self(this);
        screen->Hide([self] {
          if (SceneLoader* loader = self.Get()) loader->OnTargetSceneShown();
        });
      } else {
        // In the game scene the controller takes the loading screen down once it has started.
        OnTargetSceneShown();
      }
      engine::Resources::UnloadUnusedAssets();
      // The state turns idle at once, but change_in_progress_ stays set until OnTargetSceneShown
      // runs, which can be later when the screen has to hide first.
      load_state_ = kIdle;
      return;
    }
    default:
      // The cache advances only outside the three loading states.
      if (asset_cache_) asset_cache_->Pump();
      return;
  }
}

// ---- changes ----

void SceneLoader::NewGame() {
  // Checked before the slot is touched, so a refused request leaves the player's progress as it
  // was. The other entry points follow the same order.
  if (RefuseWhileChanging()) return;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->StartNewGame();
    slots->SaveCurrentSlotInfo();
  }
  new_game_start_ = false;
  destination_ = kGameScene;
  LoadScene();
  // PrepareGameStart reads this flag and then skips LoadCurrentSlot, so the slot just started is
  // not loaded again.
  new_game_start_ = true;
}

void SceneLoader::ContinueGame() {
  if (RefuseWhileChanging()) return;
  SaveSlotManager* slots = SaveSlotManager::Instance();
  // Either flag alone is enough to refuse. Without a slot manager or a current slot the check is
  // passed over.
  if (slots != nullptr && slots->CurrentSlot() != nullptr &&
      (slots->CurrentSlot()->status_flags & (kSlotDamaged | kSlotUnreadable)) != 0) {
    // Its progress cannot be read, and every save of the session would be refused.
    engine::Log::Error(engine::Str("The slot ", slots->CurrentSlotName(),
                                   " is damaged and cannot be continued; a new game in it keeps "
                                   "the damaged file aside"),
                       this);
    return;
  }
  new_game_start_ = false;
  destination_ = kGameScene;
  LoadScene();
}

void SceneLoader::LoadGameScene() {
  if (RefuseWhileChanging()) return;
  destination_ = kGameScene;
  LoadScene();
}

// Registered as a message under this name in RegisterType, so keep the two in step.
void SceneLoader::LoadGameSceneAlt() { LoadGameScene(); }

bool SceneLoader::LoadDevSave(std::string name) {
  if (RefuseWhileChanging()) return false;
  SaveManager* saves = SaveManager::Instance();
  // Lets the save writer finish before the store's content is replaced below.
  if (saves != nullptr) saves->WaitForWriter();
  std::filesystem::path folder =
      std::filesystem::path(engine::Application::StreamingAssetsPath()) / dev_save_folder_;
  // With an error code the check does not throw; a folder that cannot be queried is treated like a
  // missing one.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    engine::Log::Warning(
        engine::Str("There is no developer save folder at '", folder.string(), "'"), this);
    return false;
  }
  std::vector<std::string> matches;
  for (const std::string& file :
       engine::FileUtil::ListFiles(folder.string(), SaveManager::kSaveFileExtension)) {
    // The name is matched as a prefix. Given files starting "door1" and "door10", the name "door1"
    // matches both and is refused as ambiguous.
    if (engine::StartsWith(file, name)) matches.push_back(file);
  }
  if (matches.size() != 1) {
    engine::Log::Warning(
        engine::Str(matches.size(), " developer saves match '", name, "'; exactly one must"), this);
    return false;
  }
  std::string path = (folder / matches.front()).string();
  // The folder name comes from a data field. An absolute path there would replace the streaming
  // assets part when joined, and ".." could climb out of it, so the final path is checked.
  if (std::string out = engine::WhyOutsideFolder(path, engine::Application::StreamingAssetsPath());
      !out.empty()) {
    engine::Log::Error(engine::Str("The developer save '", path, "' is not loaded: ", out), this);
    return false;
  }
  SaveSlotInfo record;
  // The last point of failure. Up to here neither the current slot nor the store has been changed.
  if (SaveFile::LoadSlotInfoFromFile(path, &record) != SlotFileStatus::kOk) return false;
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots != nullptr) slots->CopyCheckpointsFrom(record);
  if (saves != nullptr)
    saves->LoadFileIntoStore(path, slots != nullptr ? slots->CurrentSlotName() : std::string());
  if (slots != nullptr) slots->SaveCurrentSlotInfo();
  destination_ = kGameScene;
  LoadScene();
  return true;
}

void SceneLoader::ReturnToFrontEnd() {
  if (RefuseWhileChanging()) return;
  if (SaveManager* saves = SaveManager::Instance()) {
    // A checkpoint's save asked for in this frame is written before the game goes.
    saves->FinishSaves();
    // Must follow FinishSaves, which still needs the store's content.
    saves->ClearStore();
  }
  entry_reason_ = kQuitGame;
  destination_ = kFrontEnd;
  LoadScene();
}

// Unlike ReturnToFrontEnd, this neither finishes saves nor clears the store; only the entry reason
// tells the front end why it was loaded.
void SceneLoader::ReloadFrontEnd() {
  if (RefuseWhileChanging()) return;
  entry_reason_ = kCloudReload;
  destination_ = kFrontEnd;
  LoadScene();
}

void SceneLoader::FinishGame() {
  if (RefuseWhileChanging()) return;
  if (SaveManager* saves = SaveManager::Instance()) saves->FinishSaves();
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->MarkFinished();
    slots->SaveCurrentSlotInfo();
  }
  if (SaveManager* saves = SaveManager::Instance()) {
    // The slot's info was saved after FinishSaves, so the writer is waited for here before the
    // store is emptied.
    saves->WaitForWriter();
    saves->ClearStore();
  }
  entry_reason_ = kGameFinished;
  destination_ = kFrontEnd;
  LoadScene();
}

bool SceneLoader::RefuseWhileChanging() {
  if (!change_in_progress_) return false;
  // A second start would load the loading scene twice and lose the first destination.
  engine::Log::Warning("A scene change is already under way; the new one is ignored", this);
  return true;
}

void SceneLoader::LoadScene() {
  // The entry points have already asked, but none of them sets the flag, so this second check
  // passes for them and covers direct calls.
  if (RefuseWhileChanging()) return;
  change_in_progress_ = true;
  // Anything that must reach the disk has to be saved before LoadScene is called.
  // OnTargetSceneShown switches saving on again.
  if (SaveManager* saves = SaveManager::Instance()) saves->SetSavingEnabled(false);
  LoadingScreen* screen = LoadingScreen::Instance();
  if (screen == nullptr) {
    FadeAndUnload();
    return;
  }
  engine::Ref<SceneLoader> self(this);
  // The rest of the change waits for the screen's callback, so the old scene is not torn down
  // before then.
  screen->Show([self] {
    if (SceneLoader* loader = self.Get()) loader->FadeAndUnload();
  });
}

void SceneLoader::FadeAndUnload() {
  switch (destination_) {
    case kFrontEnd:
      target_scene_name_ = front_end_scene_name_;
      break;
    case kGameScene:
      target_scene_name_ = game_scene_name_;
      break;
    default:
      engine::Log::Error(
          "A scene change was started without a destination; the front end is loaded", this);
      target_scene_name_ = front_end_scene_name_;
      break;
  }
  FadeManager* fade = FadeManager::Instance();
  if (fade != nullptr && !fade->IsClear()) fade->FadeIn(0.0f);
  // No controller means the game scene is not running: there are no areas to wait for, and the
  // loading scene can start at once.
  if (CindralController::Instance() == nullptr) {
    LoadLoadingScene();
    return;
  }
  if (SubLevelManager* areas = SubLevelManager::Instance()) areas->UnloadAll();
  load_state_ = kLeavingGame;
}

// Reached directly from FadeAndUnload when leaving the front end, or from Update once the game's
// areas are unloaded.
void SceneLoader::LoadLoadingScene() {
  load_state_ = kLoadingSceneLoading;
  scene_load_ =
      engine::SceneManager::LoadSceneAsync(kLoadingSceneName, engine::LoadSceneMode::kSingle);
  bundle_level_load_.reset();
}

// Runs while only the loading scene is up, after the old scene has gone and before the target
// needs memory.
void SceneLoader::PurgeMemory() {
  engine::Resources::UnloadUnusedAssets();
  GraphicsQualitySettings::Reapply();
  if (GraphicsQualitySettings::Current().clear_shader_cache) engine::Handheld::ClearShaderCache();
  if (asset_cache_) asset_cache_->Release("");
}

// Undoes what LoadScene set up. Each path that ends a change must come through here, or the loader
// refuses all later ones.
void SceneLoader::OnTargetSceneShown() {
  if (SaveManager* saves = SaveManager::Instance()) saves->SetSavingEnabled(true);
  destination_ = kNoDestination;
  change_in_progress_ = false;
}

// ---- the game scene's start ----

void SceneLoader::PrepareGameStart() {
  // A direct start skips both the slot and the achievements.
  if (!direct_start_) {
    if (!new_game_start_) {
      if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->LoadCurrentSlot();
    }
    ReportLevelEnd();
  }
  // Cleared on each path, so the flag counts for one start only and a later continue loads its
  // slot.
  new_game_start_ = false;
}

// Walks the areas in their listed order. In an unfinished game it stops at the first locked one:
// with areas A and B unlocked and C locked, A and B are reported and the finale is not. A best
// time still at the float maximum means the game has not been finished.
void SceneLoader::ReportLevelEnd() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  // Without a slot there is no best time to go by: nothing is finished.
  bool finished = slots != nullptr && !slots->CurrentSlotName().empty() &&
                  slots->BestTime() != std::numeric_limits<float>::max();
  if (finished)
    engine::Log::Info(engine::Str("The game was finished in ", slots->BestTime(), " s"), this);
  SubLevelManager* areas = SubLevelManager::Instance();
  size_t handled = 0;
  for (const std::string& name : area_names_) {
    const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(name) : nullptr;
    bool unlocked = entry != nullptr && entry->IsUnlocked();
    if (!finished && !unlocked) break;
    engine::Log::Info(engine::Str("The area ", name, " is complete"), this);
    ReportAchievement(name);
    ++handled;
  }
  // A finished game never leaves the loop early, so the count then matches, even for an empty
  // list.
  if (handled == area_names_.size() && finished) {
    engine::Log::Info("Every area is complete and the game is finished", this);
    ReportAchievement(kFinaleAreaName);
  }
}

void SceneLoader::ReportAchievement(const std::string& area_name) {
  SubLevelManager* areas = SubLevelManager::Instance();
  const SubLevelEntry* entry = areas != nullptr ? areas->FindEntry(area_name) : nullptr;
  if (entry == nullptr || entry->achievement.empty()) return;
  // Nothing filters repeats: each start that reports areas adds their achievements again.
  reported_achievements_.push_back(entry->achievement);
  engine::Log::Info(engine::Str("Achievement ", entry->achievement, " unlocked"), this);
  AchievementService::UnlockAchievement(entry->achievement);
}

// Meant to run behind other work, hence the low priority; the next scene change raises it again.
void SceneLoader::PreloadGameScene() {
  if (asset_cache_) asset_cache_->Request(game_scene_name_, {});
  SetLoadingPriority(ThreadPriority::kLow);
}

void SceneLoader::ClearAssetCache() {
  if (asset_cache_) asset_cache_->Clear();
}

void SceneLoader::ResetSlotState() {
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->ResetSlot();
}

void SceneLoader::SetLoadingPriority(ThreadPriority priority) {
  if (LoadingPriorityModule* module = PriorityModule()) module->priority = priority;
}

void SceneLoader::SetDefaultLoadingPriority() { SetLoadingPriority(ThreadPriority::kBelowNormal); }

ThreadPriority SceneLoader::LoadingPriority() {
  LoadingPriorityModule* module = PriorityModule();
  return module != nullptr ? module->priority : ThreadPriority::kNormal;
}

// Loading and unloading both build the name here, so they refer to the same bundle. A scene called
// "Main" gives "main" plus the suffix.
std::string SceneLoader::GameSceneBundleName() const {
  return engine::ToLower(game_scene_name_) + kBundleSuffix;
}

// These strings are the names data uses, and they are independent of the member names. Renaming a
// member is harmless; changing a string breaks the link to stored values.
void SceneLoader::RegisterType(engine::TypeBuilder<SceneLoader>& t) {
  t.Base<engine::Behaviour>()
      .Field("gameSceneName", &SceneLoader::game_scene_name_)
      .Field("frontEndSceneName", &SceneLoader::front_end_scene_name_)
      .Field("audioManagerPrefab", &SceneLoader::audio_manager_prefab_)
      .Field("persistentPrefabPath", &SceneLoader::persistent_prefab_path_)
      .Field("devSaveFolder", &SceneLoader::dev_save_folder_)
      .Field("areaNames", &SceneLoader::area_names_)
      .Field("directStart", &SceneLoader::direct_start_)
      .Message("LoadGameSceneAlt", &SceneLoader::LoadGameSceneAlt);
}

}  // namespace cindral
