/*
 * Takes the game from a start scene to the next one: Start begins a load whose activation is held,
 * Update carries it through the states, and CleanUp removes the startup objects once the new scene
 * is in. The passage is kept on the World because it must outlive the single loader: a loader in a
 * later start scene reads there which scenes came before and refuses to return to one. Failures
 * that stop the start-up go through Fail, and its kFailed state matches neither branch of Update,
 * so nothing more happens after it.
 */
#include "game/platform/StartupSceneLoader.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/FadeManager.h"
#include "game/core/SceneLoader.h"
#include "game/platform/AchievementService.h"

namespace cindral {

namespace {

// The start-up of one World: the start scenes it has come through, in order (a next scene
// among them would bring them back over and over), and whether a loader failed.
struct StartUpPassage : engine::WorldModule {
  // BeginLoad appends the own scene here; Fail and CleanUp empty it when the start-up is over.
  std::vector<std::string> scenes;
  bool failed = false;
};

// Null only when there is no current World, so callers test the pointer before using it.
StartUpPassage* Passage() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<StartUpPassage>() : nullptr;
}

}  // namespace

// Looks the passage up with FindModule and takes a missing one as not failed.
bool StartupSceneLoader::StartUpFailed() {
  engine::World* world = engine::World::Current();
  const StartUpPassage* passage = world != nullptr ? world->FindModule<StartUpPassage>() : nullptr;
  return passage != nullptr && passage->failed;
}

void StartupSceneLoader::Start() {
  FadeManager::EnsureInstance();
  BeginLoad();
}

// Returns the first problem found. BeginLoad calls it before recording its own scene, so the
// passage normally ends with the scene before this one.
std::string StartupSceneLoader::ConfigurationError() const {
  // Scenes are found by name in the content (its folder, its bundles): a path of its own
  // choosing would load a scene file from anywhere.
  if (!engine::FileUtil::IsSafeRelativePath(next_scene_name_) ||
      engine::OneLine(next_scene_name_) != next_scene_name_)
    return engine::Str("nextSceneName '", engine::OneLine(next_scene_name_),
                       "' is no scene's name: it must name a scene of the content, on one line, "
                       "without a path of its own (no leading '/', no '..')");
  // Either would start the game over and over without reaching the next scene.
  const engine::Scene* scene = GetGameObject()->GetScene();
  if (scene != nullptr && next_scene_name_ == scene->Name())
    return engine::Str("nextSceneName names the start scene '", next_scene_name_,
                       "' itself; it must name the scene that follows it");
  if (const StartUpPassage* passage = Passage(); passage != nullptr) {
    const std::vector<std::string>& came = passage->scenes;
    auto before = std::find(came.begin(), came.end(), next_scene_name_);
    if (before != came.end()) {
      // The message shows only the loop, not the way into it. With A and B recorded, and C naming
      // B, the list is B, then C, then B again; A is left out.
      std::vector<std::string> cycle(before, came.end());
      // The own scene is the last entry already if BeginLoad recorded it on an earlier call; it is
      // not listed twice then.
      if (scene != nullptr && (cycle.empty() || cycle.back() != scene->Name()))
        cycle.push_back(scene->Name());
      cycle.push_back(next_scene_name_);
      return engine::Str("nextSceneName names the start scene '", next_scene_name_,
                         "', which the start-up came through already (", engine::Join(cycle, " to "),
                         "): the start scenes would load each other for ever; it must name the "
                         "scene that follows them");
    }
  }
  if (const engine::GameObject* prefab = scene_loader_prefab_.Get()) {
    // A copy of such a prefab would bring a further start-up loader into the scene.
    if (prefab->GetComponentInChildren<StartupSceneLoader>(true) != nullptr)
      return engine::Str("sceneLoaderPrefab names '", prefab->Path(),
                         "', which holds a start-up loader; it must name the scene loader's "
                         "template");
  }
  return std::string();
}

void StartupSceneLoader::BeginLoad() {
  if (std::string error = ConfigurationError(); !error.empty()) {
    Fail(error);
    return;
  }
  const engine::Scene* own = GetGameObject()->GetScene();
  // Recorded only once the configuration has passed. Comparing with the last entry keeps a
  // repeated BeginLoad from adding the same scene twice.
  if (StartUpPassage* passage = Passage(); passage != nullptr && own != nullptr &&
                                           (passage->scenes.empty() ||
                                            passage->scenes.back() != own->Name()))
    passage->scenes.push_back(own->Name());
  if (SceneLoader::Instance() == nullptr) {
    engine::GameObject* prefab = scene_loader_prefab_.Get();
    if (prefab != nullptr) {
      engine::GameObject* copy = engine::Instantiate(prefab);
      // A template kept inactive in the startup scene comes alive as the copy.
      if (copy != nullptr && !copy->ActiveSelf()) copy->SetActive(true);
    } else {
      // Logged without stopping the start-up: the load below goes through SceneManager and needs
      // no SceneLoader.
      engine::Log::Error("There is no scene loader and no scene loader prefab to make one", this);
    }
  }
  load_operation_ =
      engine::SceneManager::LoadSceneAsync(next_scene_name_, engine::LoadSceneMode::kAdditive);
  // Without the hold the next scene could appear before the minimum time and the fade are over.
  load_operation_->SetAllowSceneActivation(false);
  elapsed_ = 0.0f;
  state_ = kLoading;
  // A load can have failed by the time it is returned. The state is set above first, so that
  // kLoading does not overwrite the kFailed that Fail sets.
  if (load_operation_->IsDone() && load_operation_->Failed())
    Fail(engine::Str("The scene '", next_scene_name_, "' cannot be loaded"));
}

void StartupSceneLoader::Update() {
  if (state_ == kLoading) {
    elapsed_ += engine::Time::UnscaledDeltaTime();
    if (load_operation_ && load_operation_->IsDone() && load_operation_->Failed()) {
      Fail(engine::Str("The scene '", next_scene_name_, "' did not load"));
      return;
    }
    // The load is still held here, so progress above kReadyProgress counts as ready instead of
    // IsDone.
    bool ready = load_operation_ && load_operation_->Progress() > kReadyProgress;
    // Both comparisons are strict: with steps of 0.125 s, the 16th brings elapsed_ to exactly 2.0
    // and waits, and the 17th starts the fade.
    if (elapsed_ > kMinimumTime && ready) {
      state_ = kFadingAndActivating;
      activation_wait_ = 0.0f;
      FadeManager* fade = FadeManager::EnsureInstance();
      // The fade may end after this loader is destroyed; the Ref then gives null and the callback
      // does nothing.
      engine::Ref<StartupSceneLoader> self(this);
      auto allow = [self] {
        if (StartupSceneLoader* loader = self.Get()) loader->AllowActivation();
      };
      if (fade != nullptr) {
        fade->FadeOut(allow, false, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), kFadeTime);
      } else {
        // With no fade manager there is no completion to wait for, so the scene is released at
        // once.
        allow();
      }
      return;
    }
    // Tested after readiness, so a load that gets ready in the very frame that passes the time-out
    // still goes on. The time-out has to exceed kMinimumTime, or it ends the start-up even when
    // the scene is ready.
    if (elapsed_ > timeout_)
      Fail(engine::Str("The scene '", next_scene_name_, "' was not ready after ", timeout_, " s"));
    return;
  }
  if (state_ == kFadingAndActivating) {
    // A fresh count against the same time-out; it starts with the fade, so the fade's own time is
    // part of it.
    activation_wait_ += engine::Time::UnscaledDeltaTime();
    if (load_operation_ && load_operation_->IsDone()) {
      // Read before the reset, which drops the pointer.
      bool failed = load_operation_->Failed();
      load_operation_.reset();
      if (failed) {
        Fail(engine::Str("The scene '", next_scene_name_, "' did not load"));
        return;
      }
      CleanUp();
      return;
    }
    if (activation_wait_ > timeout_)
      Fail(engine::Str("The scene '", next_scene_name_, "' did not activate after ", timeout_,
                       " s"));
  }
}

void StartupSceneLoader::AllowActivation() {
  if (load_operation_) load_operation_->SetAllowSceneActivation(true);
}

void StartupSceneLoader::Fail(const std::string& why) {
  // Set before the event is raised, so subscribers already see kFailed.
  state_ = kFailed;
  // The start-up ends here.
  if (StartUpPassage* passage = Passage()) {
    // Forgetting the names lets a later loader go to one of them; the failed flag stays for
    // StartUpFailed.
    passage->scenes.clear();
    passage->failed = true;
  }
  engine::Log::Error(why, this);
  LoadFailed.Invoke(this);
}

void StartupSceneLoader::CleanUp() {
  // A next scene without a start-up loader of its own ends the start-up's passage.
  bool handed_on = false;
  // The next scene is active by now, so a loader it brought along is found here and keeps the
  // passage going.
  for (StartupSceneLoader* loader : engine::FindObjectsOfType<StartupSceneLoader>(true))
    handed_on = handed_on || loader != this;
  if (StartUpPassage* passage = Passage(); passage != nullptr && !handed_on)
    passage->scenes.clear();
  if (AchievementService* service = AchievementService::Instance()) service->Authenticate();
  if (engine::GameObject* root = startup_root_.Get()) engine::Destroy(root);
  // This destroys the loader itself, so nothing below may touch a member.
  engine::DestroyImmediate(GetGameObject());
  engine::Resources::UnloadUnusedAssets();
}

// ConfigurationError quotes nextSceneName and sceneLoaderPrefab in its messages; a renamed field
// must be renamed there too.
void StartupSceneLoader::RegisterType(engine::TypeBuilder<StartupSceneLoader>& t) {
  t.Base<engine::Behaviour>()
      .Field("startupRoot", &StartupSceneLoader::startup_root_)
      .Field("sceneLoaderPrefab", &StartupSceneLoader::scene_loader_prefab_)
      .Field("nextSceneName", &StartupSceneLoader::next_scene_name_)
      .Field("loadTimeout", &StartupSceneLoader::timeout_);
}

}  // namespace cindral
