#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/input/InputEventQueue.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/CoroutineRunner.h"
#include "engine/scene/InvokeScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class InputState;
class InputBackend;
class Scene;
class Transform;

// Settings of a World: where its files are, the screen, the clock.
struct WorldSettings {
  std::string persistent_data_path;  // save files, preferences (a temporary folder in tests)
  std::string streaming_assets_path;
  std::string resources_path;              // the Resources folder tree
  std::string preferences_file;            // empty: "prefs.json" in the persistent folder
  std::vector<std::string> scene_folders;  // scene files are found here by name
  int screen_width = 1024;
  int screen_height = 768;
  float screen_dpi = 264.0f;
  std::string platform = "IPhonePlayer";
  std::string operating_system = "iOS 10.3";
  std::string system_language = "English";
  std::string device_model = "iPad";
  float fixed_delta_time = 0.02f;
  float maximum_delta_time = 0.3333333f;
  // Web requests: seconds to connect and for the whole request (0: no limit), and the most
  // body bytes taken (0: no limit).
  float web_connect_timeout = 15.0f;
  float web_request_timeout = 60.0f;
  size_t web_max_body_bytes = 16u << 20;
};

// Something a library keeps per World (the physics scene, the asset store, ...).
class WorldModule {
 public:
  virtual ~WorldModule() = default;
  // After the fixed steps of a frame (trigger and collision callbacks).
  virtual void AfterFixedSteps() {}
  // Step 7 of the frame: animation states advance and sample.
  virtual void Animate() {}
  // Step 9 of the frame, after LateUpdate: cameras render into the recording back end.
  virtual void Render() {}
  // At the very end of the frame, after destroyed objects have gone.
  virtual void EndOfFrame() {}
  // After the render step, before the end of the frame: the immediate-mode GUI.
  virtual void Gui() {}
};

// The one World: the clock, input, scenes, modules and the frame loop.
class World {
 public:
  explicit World(WorldSettings settings = WorldSettings());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The World that exists now, or null.
  static World* Current();

  // One frame of unscaled_delta real seconds, in the documented order.
  void Step(float unscaled_delta);

  const WorldSettings& Settings() const { return settings_; }
  WorldSettings& MutableSettings() { return settings_; }
  TimeState& Clock() { return clock_; }
  const TimeState& Clock() const { return clock_; }
  SceneSystem& Scenes() { return scenes_; }
  CoroutineRunner& Coroutines() { return coroutines_; }
  InvokeScheduler& Invokes() { return invokes_; }

  InputState& GetInput() { return *input_; }
  void SetInputBackend(std::unique_ptr<InputBackend> backend);
  InputBackend* GetInputBackend() const { return input_backend_.get(); }

  template <class M>
  M& Module() {
    auto it = modules_.find(typeid(M));
    if (it == modules_.end()) {
      it = modules_.emplace(typeid(M), std::make_unique<M>()).first;
      module_order_.push_back(it->second.get());
    }
    return static_cast<M&>(*it->second);
  }
  template <class M>
  M* FindModule() const {
    auto it = modules_.find(typeid(M));
    return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
  }

  // Destruction: Destroy takes effect at the end of the frame (or after delay seconds of
  // scaled time); DestroyImmediate at once. Memory is freed at the end of the frame either way.
  void Destroy(Object* object, float delay = 0.0f);
  void DestroyImmediate(Object* object);

  // Lifecycle plumbing used by GameObject and Behaviour.
  void OnComponentAdded(Component* component);
  void ActivateHierarchy(GameObject* object);    // Awake/OnEnable of a newly active subtree
  void DeactivateHierarchy(GameObject* object);  // OnDisable of a newly inactive subtree
  void OnBehaviourEnabledChanged(Behaviour* behaviour);
  // Runs a callback of an object, catching and logging what escapes.
  template <class F>
  void Invoke(Object* context, const char* what, F&& call) {
    try {
      call();
    } catch (...) {
      LogEscapedException(context, what);
    }
  }
  // Logs the exception being handled, naming the object.
  static void LogEscapedException(Object* context, const char* what);
  // Keeps a removed object alive until the end of the frame.
  void Bury(std::unique_ptr<Object> object);

  // Where a new object without a parent goes.
  Scene* DefaultScene();

  // Raised at the end of every frame (tools and tests).
  Event<EventArgs> FrameEnded;

 private:
  friend class SceneSystem;

  void RunFixedSteps();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void EndFrame();
  void MergePendingBehaviours();
  // One per-frame callback over its list.
  template <void (Behaviour::*Callback)()>
  void RunPass(const std::vector<Behaviour*>& list, const char* what);
  static bool ByExecutionOrder(const Behaviour* a, const Behaviour* b);
  void AwakeComponent(Component* component);
  void EnableBehaviour(Behaviour* behaviour);
  void DisableBehaviour(Behaviour* behaviour, bool deactivated);
  void DestroyNow(Object* object);
  void DestroyGameObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void ProcessDelayedDestroys();

  WorldSettings settings_;
  TimeState clock_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<InputBackend> input_backend_;
  InputEventQueue input_events_;
  SceneSystem scenes_;
  CoroutineRunner coroutines_;
  InvokeScheduler invokes_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldModule>> modules_;
  std::vector<WorldModule*> module_order_;

  // Per callback, the behaviours whose class overrides it, sorted by (execution order,
  // creation). New behaviours wait in pending_behaviours_ until the next frame's Starts.
  std::vector<Behaviour*> fixed_updates_;
  std::vector<Behaviour*> updates_;
  std::vector<Behaviour*> late_updates_;
  std::vector<Behaviour*> pending_behaviours_;
  std::vector<Behaviour*> start_queue_;
  bool behaviours_dirty_ = false;

  struct DelayedDestroy {
    std::shared_ptr<detail::ObjectLife> life;
    Object* object;
    double at_time;
  };
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

// The engine's object functions.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
// Copies the object with its children and components (serialized fields; references into the
// copied hierarchy point at the copies) and wakes the copy at once.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool world_position_stays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* original_component, Transform* parent = nullptr);

// Every live object of loaded scenes (and the persistent scene) with a component of type T,
// active ones only unless asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool include_inactive = false);
template <class T>
T* FindObjectOfType(bool include_inactive = false);

// Calls f on every live GameObject of the loaded scenes, depth first.
void ForEachGameObject(const std::function<void(GameObject*)>& f);

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Instantiate(const T* original_component, Transform* parent) {
  if (original_component == nullptr) return nullptr;
  GameObject* copy = Instantiate(original_component->GetGameObject(), parent);
  return copy != nullptr ? copy->template GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool include_inactive) {
  std::vector<T*> out;
  ForEachGameObject([&](GameObject* o) {
    if (!include_inactive && !o->ActiveInHierarchy()) return;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  });
  return out;
}
template <class T>
T* FindObjectOfType(bool include_inactive) {
  auto all = FindObjectsOfType<T>(include_inactive);
  return all.empty() ? nullptr : all.front();
}
}  // namespace engine
