#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The startup scene's one component: brings up the fade manager and the persistent scene
// loader, loads the next scene with its activation held, keeps the startup screen up for a
// minimum time, fades to black, lets the next scene activate behind the cover, and then removes
// the startup content and itself. Times are real time, so a paused clock does not hold it; a
// load that fails or does not get far enough within the time-out is reported and stops it.
class StartupSceneLoader : public engine::Behaviour {
 public:
  enum State { kIdle = 0, kLoading = 1, kFadingAndActivating = 2, kFailed = 3 };

  static constexpr float kMinimumTime = 2.0f;
  static constexpr float kReadyProgress = 0.85f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDefaultTimeout = 30.0f;
  static constexpr const char* kDefaultNextScene = "FrontEnd";

  // Raised once when the next scene cannot be loaded or does not get ready in time.
  engine::Event<engine::EventArgs> LoadFailed;

  void Start() override;
  void Update() override;

  // Starts the held load; a configuration that could never reach the next scene (below) is
  // reported as a failed load instead.
  void BeginLoad();
  // Empty, or the one line that names the field at fault: a next scene that is the start scene
  // itself or one the start-up came through already (start scenes naming each other), or a
  // scene loader prefab that holds a start-up loader (its own object, or the startup root with
  // the two fields swapped).
  std::string ConfigurationError() const;
  // Whether a start-up loader of the current World has failed: the start scenes after the
  // first are loaded by the start-up itself, so no one has subscribed to their loaders.
  static bool StartUpFailed();
  // The fade's completion: the held scene may activate.
  void AllowActivation();

  State GetState() const { return state_; }
  float Elapsed() const { return elapsed_; }
  const std::string& NextSceneName() const { return next_scene_name_; }
  void SetNextSceneName(std::string name) { next_scene_name_ = std::move(name); }
  void SetStartupRoot(engine::GameObject* root) { startup_root_ = root; }
  void SetSceneLoaderPrefab(engine::GameObject* prefab) { scene_loader_prefab_ = prefab; }
  float Timeout() const { return timeout_; }
  void SetTimeout(float seconds) { timeout_ = seconds; }

  static void RegisterType(engine::TypeBuilder<StartupSceneLoader>& t);

 private:
  void CleanUp();
  void Fail(const std::string& why);

  engine::Ref<engine::GameObject> startup_root_;
  engine::Ref<engine::GameObject> scene_loader_prefab_;
  std::string next_scene_name_ = kDefaultNextScene;
  std::shared_ptr<engine::AsyncOperation> load_operation_;
  State state_ = kIdle;
  float elapsed_ = 0.0f;  // real seconds spent loading
  float activation_wait_ = 0.0f;
  float timeout_ = kDefaultTimeout;
};

}  // namespace cindral
