/*
 * Owns a World's scenes and carries out loading, unloading and switching between them. Load and
 * unload requests are checked and queued when made, then Advance runs the unloads first and the
 * loads in order. A load finds its builder by name, and Activate builds the scene, marks it
 * loaded, wakes its objects and raises SceneLoaded. Unloaded scenes pass through retired_scenes_,
 * so their pointers stay valid until Advance ends. The static functions at the end forward to the
 * current World's system and return a neutral result when there is none.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectMoves.h"
#include "engine/scene/SceneLoadPacing.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
const char kPersistentSceneName[] = "DontDestroyOnLoad";
}

SceneSystem::SceneSystem(World& world) : world_(world) {}
SceneSystem::~SceneSystem() = default;

// Counts scenes_ alone: the persistent and editing scenes are left out, while a scene still being
// built is included.
int SceneSystem::SceneCount() const { return static_cast<int>(scenes_.size()); }

Scene* SceneSystem::GetSceneAt(int index) const {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) {
    Log::Error(Str("GetSceneAt: index ", index, " is out of range"));
    return nullptr;
  }
  return scenes_[index].get();
}

// Additive loads may bring in the same name twice; the one loaded first is returned.
Scene* SceneSystem::GetSceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

// Scenes without a registered builder share index -1, so asking for -1 gives the first of those.
Scene* SceneSystem::GetSceneByBuildIndex(int index) const {
  for (const auto& s : scenes_)
    if (s->BuildIndex() == index) return s.get();
  return nullptr;
}

// Returns true without an event when the scene is already active, and false without a log for the
// persistent scene, which can't be active.
bool SceneSystem::SetActiveScene(Scene* scene) {
  if (scene == nullptr || !scene->IsLoaded()) {
    Log::Error("SetActiveScene: the scene is not loaded");
    return false;
  }
  if (scene == persistent_.get()) return false;
  if (scene == active_) return true;
  SceneEventArgs args;
  args.previous = active_;
  args.scene = scene;
  // Set before the event, so handlers that ask for the active scene get the new one.
  active_ = scene;
  ActiveSceneChanged.Invoke(nullptr, args);
  return true;
}

// Made on first use and kept outside scenes_, which is why a single load, which unloads what
// scenes_ lists, leaves it alone.
Scene* SceneSystem::PersistentScene() {
  if (!persistent_) {
    persistent_ = std::make_unique<Scene>(kPersistentSceneName, "", -1, next_handle_++);
    persistent_->loaded_ = true;
  }
  return persistent_.get();
}

// Loaded scenes come first, in load order. The persistent scene is added only if it already
// exists, and editing scenes are left out.
std::vector<Scene*> SceneSystem::AllScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  if (persistent_) out.push_back(persistent_.get());
  return out;
}

Scene* SceneSystem::DefaultScene() {
  if (building_ != nullptr) return building_;
  if (active_ != nullptr) return active_;
  // CreateScene also makes the new scene active, as none is, so later calls return the same one.
  return CreateScene("Untitled");
}

// Registering a known name replaces its builder in place and keeps its build index: after A, B, C,
// registering B again leaves it at 1.
void SceneSystem::RegisterBuilder(const std::string& name, SceneBuilder builder) {
  for (auto& [n, b] : builders_) {
    if (n == name) {
      b = std::move(builder);
      return;
    }
  }
  builders_.emplace_back(name, std::move(builder));
}

void SceneSystem::AddSource(SceneSource source) { sources_.push_back(std::move(source)); }

// Registered builders win over sources. The builder is handed out as a copy, so one that registers
// others while it runs is not disturbed when builders_ grows.
bool SceneSystem::FindBuilder(const std::string& name, SceneBuilder& builder) const {
  for (const auto& [n, b] : builders_) {
    if (n == name) {
      builder = b;
      return true;
    }
  }
  // Newest source first: later layers (bundles) override earlier ones (files).
  for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
    if ((*it)(name, builder)) return true;
  }
  return false;
}

// Asks the sources as a real load would, but does not run the builder found.
bool SceneSystem::CanLoad(const std::string& name) const {
  SceneBuilder builder;
  return FindBuilder(name, builder);
}

int SceneSystem::BuildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < builders_.size(); ++i)
    if (builders_[i].first == name) return static_cast<int>(i);
  return -1;
}

void SceneSystem::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = LoadSceneAsync(name, mode);
  // Starting at 1 lets the next Advance count to 2 and activate the load at once, if nothing ahead
  // of it, a pacing hold or its operation stops it. The comparison is needed because an unknown
  // scene queues nothing, and the last entry would then be another request.
  if (!loads_.empty() && loads_.back().operation == op) loads_.back().frames = 1;  // no hold
}

// The name is checked here so that an unknown scene fails right away; Advance looks the builder up
// again, since sources may answer differently by then. The returned operation is non-null even on
// failure.
std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(const std::string& name,
                                                            LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  SceneBuilder builder;
  if (!FindBuilder(name, builder)) {
    Log::Error(Str("Scene '", name,
                   "' couldn't be loaded because it has not been added to the build settings or "
                   "no source knows it"));
    op->Finish(true);
    return op;
  }
  Request r;
  r.name = name;
  r.mode = mode;
  r.operation = op;
  loads_.push_back(std::move(r));
  return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  // Compares addresses only, so a pointer to a scene already gone is rejected before anything is
  // read through it.
  bool known = scene != nullptr &&
               std::any_of(scenes_.begin(), scenes_.end(),
                           [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (!known || scene->unloading_) {
    Log::Error("UnloadSceneAsync: the scene is not loaded");
    op->Finish(true);
    return op;
  }
  if (scenes_.size() == 1) {
    Log::Error("Unloading the last loaded scene is not supported");
    op->Finish(true);
    return op;
  }
  // Marked now, though the unload waits for Advance, so a second request for the same scene is
  // refused meanwhile.
  scene->unloading_ = true;
  Request r;
  r.unload = true;
  r.scene = scene;
  r.operation = op;
  r.name = scene->Name();
  unloads_.push_back(std::move(r));
  return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(const std::string& name) {
  // An unknown name becomes null here and ends in the error path of the other overload.
  return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneSystem::CreateScene(const std::string& name) {
  if (GetSceneByName(name) != nullptr) {
    Log::Error(Str("CreateScene: a scene named '", name, "' is already loaded"));
    return nullptr;
  }
  auto scene = std::make_unique<Scene>(name, "", -1, next_handle_++);
  scene->loaded_ = true;
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // An added scene takes over as active only when there is none.
  if (active_ == nullptr) SetActiveScene(raw);
  return raw;
}

// Unlike CreateScene, this accepts a duplicate name and does not mark the scene loaded. Being in
// editing_, it is not found by the lookups or by UnloadSceneAsync.
Scene* SceneSystem::CreateEditingScene(const std::string& name) {
  editing_.push_back(std::make_unique<Scene>(name, "", -1, next_handle_++));
  return editing_.back().get();
}

void SceneSystem::CloseEditingScene(Scene* scene) {
  auto it = std::find_if(editing_.begin(), editing_.end(),
                         [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  // Null or a scene that is not an editing scene is ignored.
  if (it == editing_.end()) return;
  DestroyRoots(scene);
  editing_.erase(it);
}

// Rereads the list on every pass, because destroying a root can run code that adds or removes
// others.
void SceneSystem::DestroyRoots(Scene* scene) {
  while (!scene->roots_.empty()) {
    GameObject* root = scene->roots_.back().get();
    world_.DestroyImmediate(root);
    // If the root is still listed after being destroyed, its ownership goes to the World and the
    // entry is dropped; otherwise the loop would meet it again.
    if (!scene->roots_.empty() && scene->roots_.back().get() == root) {
      world_.Bury(std::move(scene->roots_.back()));
      scene->roots_.pop_back();
    }
  }
}

// Skips pacing and activation control as well as the queue. Null means an unknown name; a scene
// whose build failed is still returned.
Scene* SceneSystem::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  SceneBuilder builder;
  if (!FindBuilder(name, builder)) {
    Log::Error(Str("Scene '", name, "' is not known"));
    return nullptr;
  }
  return Activate(name, mode, builder);
}

void SceneSystem::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (object == nullptr || scene == nullptr || object->IsDestroyed()) return;
  if (object->Parent() != nullptr) {
    Log::Error("MoveGameObjectToScene: only root objects can be moved", object);
    return;
  }
  Scene* from = object->GetScene();
  if (from == scene) return;
  std::unique_ptr<GameObject> owned = from != nullptr ? from->TakeRoot(object) : nullptr;
  if (!owned) return;
  scene->AddRoot(std::move(owned));
  Ref<GameObject> moved(object);
  // The destination decides the waking state: a loaded scene wakes an object whose own flag is on,
  // and a scene that is not loaded puts an active one to sleep.
  if (scene->IsLoaded() && object->ActiveSelf() && !object->ActiveInHierarchy()) {
    world_.ActivateHierarchy(object);
  } else if (!scene->IsLoaded() && object->ActiveInHierarchy()) {
    world_.DeactivateHierarchy(object);
  }
  // A waking callback may have destroyed it; nobody is told about a moved corpse.
  if (!moved || moved->IsDestroyed()) return;
  GameObjectMoves& moves = world_.Module<GameObjectMoves>();
  if (moves.Moved.HasHandlers()) moves.Moved.Invoke(object, {object, from, scene});
}

// In single mode the old scenes are gone before the builder runs, so a failed build does not bring
// them back.
Scene* SceneSystem::Activate(const std::string& name, LoadSceneMode mode,
                             const SceneBuilder& builder) {
  if (mode == LoadSceneMode::kSingle) {
    // Everything but the persistent objects goes.
    std::vector<Scene*> old;
    // Copied first, because Unload erases from scenes_ while the list is being walked.
    for (auto& s : scenes_) old.push_back(s.get());
    UnloadTogether(old);
    active_ = nullptr;
    world_.Clock().time_since_level_load = 0.0;
  }
  auto scene = std::make_unique<Scene>(name, name, BuildIndexOf(name), next_handle_++);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // Saved and restored so that a builder which loads another scene gets its own back as the
  // default for new objects.
  Scene* previous_building = building_;
  building_ = raw;
  // Stays false unless the builder runs to its end and returns true.
  bool built = false;
  world_.Invoke(nullptr, "scene builder", [&] { built = builder(*raw); });
  building_ = previous_building;
  if (!built) {
    Log::Error(Str("Scene '", name, "' was not built completely"));
    failed_builds_.push_back(name);
  }
  // Must come before SetActiveScene, which refuses a scene that is not loaded.
  raw->loaded_ = true;
  if (mode == LoadSceneMode::kSingle || active_ == nullptr) SetActiveScene(raw);
  // Every object wakes and is enabled before any of them starts (Start runs next frame). The
  // roots are taken first: an Awake may move its root out of the scene (DontDestroyOnLoad) or
  // destroy another, and the rest must still wake.
  std::vector<Ref<GameObject>> roots;
  roots.reserve(raw->roots_.size());
  for (auto& root : raw->roots_) roots.emplace_back(root.get());
  for (Ref<GameObject>& ref : roots) {
    GameObject* root = ref.Get();
    if (root != nullptr && root->ActiveSelf() && !root->IsDestroyed())
      world_.ActivateHierarchy(root);
  }
  SceneEventArgs args;
  args.scene = raw;
  args.mode = mode;
  // A scene that failed to build is loaded as far as it went, and said so.
  Log::Info(Str("Scene ", name,
                mode == LoadSceneMode::kAdditive ? " loaded beside the others" : " loaded",
                built ? "" : ", incomplete (its build failed)"));
  SceneLoaded.Invoke(nullptr, args);
  return raw;
}

void SceneSystem::Unload(Scene* scene) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  {
    SceneEventArgs unloading;
    unloading.scene = scene;
    SceneUnloading.Invoke(nullptr, unloading);
  }
  // A handler may have unloaded the scene itself.
  it = std::find_if(scenes_.begin(), scenes_.end(),
                    [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (it == scenes_.end()) return;
  scene->torn_down_ = true;
  // Roots are destroyed at once; their memory goes at the end of the frame.
  DestroyRoots(scene);
  scene->loaded_ = false;
  // Ownership is kept past the erase so that SceneUnloaded handlers can still read the scene.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == scene) {
    // Cleared first, so the event for the replacement scene carries a null previous scene.
    active_ = nullptr;
    if (!scenes_.empty()) SetActiveScene(scenes_.front().get());
  }
  SceneEventArgs args;
  args.scene = owned.get();
  SceneUnloaded.Invoke(nullptr, args);
  retired_scenes_.push_back(std::move(owned));
}

// An unpaced async load takes two calls when activation is allowed: the first counts to 1 and
// shows 0.9, the second counts to 2 and activates.
void SceneSystem::Advance() {
  // Unloads are not held up by held loads.
  std::vector<Request> unloads;
  // Unloads requested by handlers during this pass land in the emptied queue and wait for the next
  // Advance.
  unloads.swap(unloads_);
  for (auto& r : unloads) {
    Unload(r.scene);
    r.operation->Finish();
  }
  // Loads activate in request order; a held one holds the ones behind it. A load still being
  // read (paced) shows its progress and waits.
  const SceneLoadPacing* pacing = world_.FindModule<SceneLoadPacing>();
  auto reading = [pacing](const Request& r) {
    return pacing != nullptr ? pacing->HeldProgress(r.name) : -1.0f;
  };
  while (!loads_.empty()) {
    Request& head = loads_.front();
    // A held load does not count frames, so an async load released at 0 still shows 0.9 for one
    // Advance before activating.
    if (float read = reading(head); read >= 0.0f) {
      head.operation->SetProgress(read);
      break;
    }
    head.frames += 1;
    if (head.frames < 2) {
      head.operation->SetProgress(0.9f);
      break;
    }
    if (!head.operation->AllowSceneActivation()) {
      head.operation->SetProgress(0.9f);
      break;
    }
    // Taken out of the queue before activation: callbacks may request more loads, and growing
    // loads_ would leave head dangling. Such new requests are seen by this same loop.
    Request r = std::move(head);
    loads_.erase(loads_.begin());
    SceneBuilder builder;
    if (!FindBuilder(r.name, builder)) {
      Log::Error(Str("Scene '", r.name, "' is no longer available"));
      r.operation->Finish(true);
      continue;
    }
    Activate(r.name, r.mode, builder);
    r.operation->Finish();
  }
  // Raise progress of the ones waiting behind.
  for (size_t i = 1; i < loads_.size(); ++i) {
    if (float read = reading(loads_[i]); read >= 0.0f) {
      loads_[i].operation->SetProgress(read);
      continue;
    }
    // Waiting counts as the first frame. With A and B queued together, both stand at 1 after one
    // Advance, and the next activates A, then B.
    loads_[i].frames = std::max(loads_[i].frames, 1);
    loads_[i].operation->SetProgress(0.9f);
  }
  // Pointers to scenes unloaded since the last Advance stop being valid here.
  retired_scenes_.clear();
}

void SceneSystem::UnloadTogether(const std::vector<Scene*>& scenes) {
  // The first scene's objects, as they go, raise what objects of the later ones hear: none of
  // those is played any more.
  for (Scene* s : scenes) s->torn_down_ = true;
  for (Scene* s : scenes) Unload(s);
}

void SceneSystem::Shutdown() {
  // Requests are dropped first.
  loads_.clear();
  unloads_.clear();
  std::vector<Scene*> all;
  for (auto& s : scenes_) all.push_back(s.get());
  // Marked before the loaded scenes go, as its objects may hear events raised while those are
  // destroyed.
  if (persistent_) persistent_->torn_down_ = true;
  UnloadTogether(all);
  if (persistent_) DestroyRoots(persistent_.get());
  for (auto& s : editing_) DestroyRoots(s.get());
  editing_.clear();
  active_ = nullptr;
  // Comes last because the unloads above fill this list.
  retired_scenes_.clear();
}

// ---- facade ----

SceneSystem* SceneManager::System() {
  // Looked up on every call, so the facade follows a change of the current World.
  World* world = World::Current();
  return world != nullptr ? &world->Scenes() : nullptr;
}

int SceneManager::SceneCount() { return System() ? System()->SceneCount() : 0; }
Scene* SceneManager::GetActiveScene() { return System() ? System()->ActiveScene() : nullptr; }
bool SceneManager::SetActiveScene(Scene* scene) {
  return System() ? System()->SetActiveScene(scene) : false;
}
Scene* SceneManager::GetSceneAt(int index) {
  return System() ? System()->GetSceneAt(index) : nullptr;
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
  return System() ? System()->GetSceneByName(name) : nullptr;
}
Scene* SceneManager::GetSceneByBuildIndex(int index) {
  return System() ? System()->GetSceneByBuildIndex(index) : nullptr;
}
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (System()) System()->LoadScene(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
  if (System()) return System()->LoadSceneAsync(name, mode);
  // Without a World the caller still gets an operation, already finished, and need not test for
  // null.
  auto op = std::make_shared<AsyncOperation>();
  op->Finish(true);
  return op;
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (System()) return System()->UnloadSceneAsync(scene);
  auto op = std::make_shared<AsyncOperation>();
  op->Finish(true);
  return op;
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (System()) return System()->UnloadSceneAsync(name);
  auto op = std::make_shared<AsyncOperation>();
  op->Finish(true);
  return op;
}
Scene* SceneManager::CreateScene(const std::string& name) {
  return System() ? System()->CreateScene(name) : nullptr;
}
void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
  if (System()) System()->MoveGameObjectToScene(object, scene);
}

}  // namespace engine
