#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class World;
class GameObject;

enum class LoadSceneMode { kSingle, kAdditive };

struct SceneEventArgs {
  Scene* scene = nullptr;
  LoadSceneMode mode = LoadSceneMode::kSingle;
  Scene* previous = nullptr;  // active-scene changes: the scene that was active
};

// Fills a new scene with its objects. Return false when the scene cannot be made.
using SceneBuilder = std::function<bool(Scene& scene)>;

// A way to find a scene by name (scene files, builders, asset bundles). It answers whether it
// knows the scene and, when it does, sets the builder.
using SceneSource = std::function<bool(const std::string& name, SceneBuilder& builder)>;

// The World's scenes: the loaded list, the active scene, loads and unloads.
class SceneSystem {
 public:
  explicit SceneSystem(World& world);
  ~SceneSystem();

  int SceneCount() const;
  Scene* GetSceneAt(int index) const;
  Scene* GetSceneByName(const std::string& name) const;
  Scene* GetSceneByBuildIndex(int index) const;
  Scene* ActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  // The hidden scene of objects that survive single loads.
  Scene* PersistentScene();
  std::vector<Scene*> AllScenes() const;  // loaded scenes and the persistent one

  // Builders by name (tests, tools); build indices follow the order of registration.
  void RegisterBuilder(const std::string& name, SceneBuilder builder);
  void AddSource(SceneSource source);
  bool CanLoad(const std::string& name) const;

  // Takes effect at the end of the frame.
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::kSingle);
  // Progress stops at 0.9 while activation is not allowed; loads activate in request order.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::kSingle);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // An empty scene, loaded at once (additive).
  Scene* CreateScene(const std::string& name);
  // A scene for editing tools: objects built in it (or copied under its objects) never wake,
  // and it is none of the loaded scenes. It lives until CloseEditingScene or shutdown.
  Scene* CreateEditingScene(const std::string& name);
  void CloseEditingScene(Scene* scene);
  // Loads a scene at once, bypassing the queue (tools and tests).
  Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::kAdditive);
  void MoveGameObjectToScene(GameObject* object, Scene* scene);

  // Names of the scenes whose builder failed (a scene file that is not a scene), in order.
  const std::vector<std::string>& FailedBuilds() const { return failed_builds_; }

  Event<SceneEventArgs> SceneLoaded;
  // Raised when a scene is about to unload, while all of its objects still exist.
  Event<SceneEventArgs> SceneUnloading;
  Event<SceneEventArgs> SceneUnloaded;
  Event<SceneEventArgs> ActiveSceneChanged;

  // Where new objects without a parent go: the scene being built, else the active scene (an
  // empty one is made when none is loaded).
  Scene* DefaultScene();

  // Advances loads and unloads (end of frame).
  void Advance();
  // Destroys every scene (World shutdown).
  void Shutdown();

 private:
  struct Request {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    bool unload = false;
    Scene* scene = nullptr;  // unloads
    int frames = 0;
  };

  bool FindBuilder(const std::string& name, SceneBuilder& builder) const;
  Scene* Activate(const std::string& name, LoadSceneMode mode, const SceneBuilder& builder);
  void Unload(Scene* scene);
  // Unloads every scene named, each marked torn down before the first goes.
  void UnloadTogether(const std::vector<Scene*>& scenes);
  void DestroyRoots(Scene* scene);
  int BuildIndexOf(const std::string& name) const;

  World& world_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> editing_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<SceneSource> sources_;
  std::vector<Request> loads_;
  std::vector<Request> unloads_;
  // Unloaded scenes live until the end of the frame: handlers may still hold them.
  std::vector<std::unique_ptr<Scene>> retired_scenes_;
  std::vector<std::string> failed_builds_;
  int next_handle_ = 1;
};

// Static access to the current World's scenes.
class SceneManager {
 public:
  static int SceneCount();
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetSceneByBuildIndex(int index);
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::kSingle);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(
      const std::string& name, LoadSceneMode mode = LoadSceneMode::kSingle);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static Scene* CreateScene(const std::string& name);
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);
  // Null when no World exists.
  static SceneSystem* System();
};

}  // namespace engine
