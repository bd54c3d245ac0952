#include "game/platform/StartupSceneLoader.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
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

void StartupSceneLoader::Start() {
  FadeManager::EnsureInstance();
  BeginLoad();
}

std::string StartupSceneLoader::ConfigurationError() const {
  // Either would start the game over and over without reaching the next scene.
  const engine::Scene* scene = GetGameObject()->GetScene();
  if (scene != nullptr && next_scene_name_ == scene->Name())
    return engine::Str("nextSceneName names the start scene '", next_scene_name_,
                       "' itself; it must name the scene that follows it");
  if (const engine::GameObject* prefab = scene_loader_prefab_.Get()) {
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
  if (SceneLoader::Instance() == nullptr) {
    engine::GameObject* prefab = scene_loader_prefab_.Get();
    if (prefab != nullptr) {
      engine::GameObject* copy = engine::Instantiate(prefab);
      // A template kept inactive in the startup scene comes alive as the copy.
      if (copy != nullptr && !copy->ActiveSelf()) copy->SetActive(true);
    } else {
      engine::Log::Error("There is no scene loader and no scene loader prefab to make one", this);
    }
  }
  load_operation_ =
      engine::SceneManager::LoadSceneAsync(next_scene_name_, engine::LoadSceneMode::kAdditive);
  load_operation_->SetAllowSceneActivation(false);
  elapsed_ = 0.0f;
  state_ = kLoading;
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
    bool ready = load_operation_ && load_operation_->Progress() > kReadyProgress;
    if (elapsed_ > kMinimumTime && ready) {
      state_ = kFadingAndActivating;
      activation_wait_ = 0.0f;
      FadeManager* fade = FadeManager::EnsureInstance();
      engine::Ref<StartupSceneLoader> self(this);
      auto allow = [self] {
        if (StartupSceneLoader* loader = self.Get()) loader->AllowActivation();
      };
      if (fade != nullptr) {
        fade->FadeOut(allow, false, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), kFadeTime);
      } else {
        allow();
      }
      return;
    }
    if (elapsed_ > timeout_)
      Fail(engine::Str("The scene '", next_scene_name_, "' was not ready after ", timeout_, " s"));
    return;
  }
  if (state_ == kFadingAndActivating) {
    activation_wait_ += engine::Time::UnscaledDeltaTime();
    if (load_operation_ && load_operation_->IsDone()) {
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
  state_ = kFailed;
  engine::Log::Error(why, this);
  LoadFailed.Invoke(this);
}

void StartupSceneLoader::CleanUp() {
  if (AchievementService* service = AchievementService::Instance()) service->Authenticate();
  if (engine::GameObject* root = startup_root_.Get()) engine::Destroy(root);
  engine::DestroyImmediate(GetGameObject());
  engine::Resources::UnloadUnusedAssets();
}

void StartupSceneLoader::RegisterType(engine::TypeBuilder<StartupSceneLoader>& t) {
  t.Base<engine::Behaviour>()
      .Field("startupRoot", &StartupSceneLoader::startup_root_)
      .Field("sceneLoaderPrefab", &StartupSceneLoader::scene_loader_prefab_)
      .Field("nextSceneName", &StartupSceneLoader::next_scene_name_)
      .Field("loadTimeout", &StartupSceneLoader::timeout_);
}

}  // namespace cindral
