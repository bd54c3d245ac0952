/*
 * Each request puts a prefab name into a World-wide queue, and a single coroutine takes names off
 * the front, loads them and copies their children. The busy flag and the owner in that queue
 * decide who runs it: LoadQueue sets both when it begins and clears both when the queue is empty,
 * while AbandonQueue clears them when the owner goes away. Since the coroutine suspends between
 * steps, it fetches the queue anew for each name and reaches the prefab and its root through Refs.
 */
#include "game/platform/AsyncPrefabLoader.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/ResourceRequest.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

// The queue shared by every loader of the World; it outlasts scene changes.
struct PrefabQueue : engine::WorldModule {
  std::deque<std::string> pending;
  bool busy = false;
  engine::Ref<AsyncPrefabLoader> owner;
  // The prefab being built and its root, given back when the queue is abandoned.
  std::string current;
  engine::Ref<engine::GameObject> current_root;
};

// Null without a World, with an error logged. IsBusy, Pending and AbandonQueue look the World up
// themselves, so they stay silent in that case.
PrefabQueue* Queue() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("The prefab loader needs a World");
    return nullptr;
  }
  return &world->Module<PrefabQueue>();
}

// A tag that is not defined leaves the object untagged, with a warning: content is at fault,
// the streaming is not.
void TagIfDefined(engine::GameObject* object, const std::string& tag) {
  if (engine::TagManager::IsDefined(tag)) {
    object->SetTag(tag);
    return;
  }
  engine::Log::Warning(
      engine::Str("The tag '", tag, "' is not defined; '", object->Name(), "' stays untagged"));
}

std::string WithoutMarker(std::string name) {
  const std::string marker = AsyncPrefabLoader::kCopyMarker;
  // The search resumes at the place of the erased text, as what followed has moved there:
  // "Lamp(Clone)(Clone)" is cut at 4 twice and gives "Lamp".
  for (size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at))
    name.erase(at, marker.size());
  return name;
}

}  // namespace

void AsyncPrefabLoader::Start() { StartLoad(); }

void AsyncPrefabLoader::StartLoad() {
  PrefabQueue* queue = Queue();
  if (queue == nullptr) return;
  if (prefab_name_.empty()) {
    engine::Log::Warning("A prefab loader without a prefab name loads nothing", this);
    return;
  }
  // Compares only with names still waiting. The prefab being built has left the list, so asking
  // for it again streams it a second time.
  if (std::find(queue->pending.begin(), queue->pending.end(), prefab_name_) !=
      queue->pending.end())
    return;
  queue->pending.push_back(prefab_name_);
  if (!queue->busy) StartCoroutine(LoadQueue());
}

engine::Coroutine AsyncPrefabLoader::LoadQueue() {
  PrefabQueue* queue = Queue();
  if (queue == nullptr || queue->busy || queue->pending.empty()) co_return;
  // Set before the first wait: a loader that asks during that wait sees a busy queue and only adds
  // its name.
  queue->busy = true;
  queue->owner = this;
  co_await engine::Resources::UnloadUnusedAssets();
  while (true) {
    queue = Queue();
    if (queue == nullptr) co_return;
    if (queue->pending.empty()) break;
    std::string name = queue->pending.front();
    queue->pending.pop_front();
    queue->current = name;
    std::string path = kResourceFolder + name;
    std::shared_ptr<engine::ResourceRequest> request =
        engine::Resources::LoadAsync<engine::GameObject>(path);
    co_await request;
    auto* prefab = request != nullptr ? request->AssetAs<engine::GameObject>() : nullptr;
    // The library of registered prefabs is the fallback when the resources hold nothing under the
    // path.
    if (prefab == nullptr) prefab = engine::PrefabLibrary::Find(path);
    if (prefab == nullptr) {
      engine::Log::Info(engine::Str(name, kLoadedText, " (there is no such prefab)"), this);
      continue;
    }
    // The prefab is held by a Ref: it may be unloaded while the pieces stream in.
    engine::Ref<engine::GameObject> source(prefab);
    engine::GameObject* root = engine::GameObject::Create(name);
    TagIfDefined(root, name);
    engine::Ref<engine::GameObject> root_ref(root);
    Queue()->current_root = root_ref;
    // The child count is read again on each pass, and a wait follows each child. A prefab with 3
    // children takes 3 waits, and the pass with index 3 ends the loop.
    for (int index = 0;; ++index) {
      engine::GameObject* from = source.Get();
      engine::GameObject* into = root_ref.Get();
      if (from == nullptr || into == nullptr) {
        engine::Log::Warning(
            engine::Str("The prefab '", name, "' or its root went away while streaming"), this);
        break;
      }
      if (index >= from->GetTransform()->ChildCount()) break;
      engine::Transform* child = from->GetTransform()->GetChild(index);
      engine::GameObject* copy = engine::Instantiate(child->GetGameObject());
      if (copy != nullptr) {
        copy->SetName(WithoutMarker(copy->Name()));
        copy->GetTransform()->SetParent(into->GetTransform(), true);
        TagIfDefined(copy, kCopyTag);
      }
      co_await engine::WaitForFixedUpdate{};
    }
    // Roots of every loader's prefabs go under the loader running the queue.
    engine::GameObject* done = root_ref.Get();
    // The setting is that of the loader running the queue, whichever loader asked for the prefab.
    if (done != nullptr && parent_under_loader_)
      done->GetTransform()->SetParent(GetGameObject()->GetTransform(), true);
    queue = Queue();
    if (queue == nullptr) co_return;
    queue->current.clear();
    queue->current_root.Reset();
    engine::Log::Info(engine::Str(name, kLoadedText), this);
  }
  // No wait lies between finding the queue empty and this line, so no request can be added in
  // between and left without a runner.
  queue->busy = false;
  queue->owner.Reset();
}

void AsyncPrefabLoader::OnDisable() {
  // Deactivating the object ends its coroutines; disabling the component alone does not.
  if (!GetGameObject()->ActiveInHierarchy()) AbandonQueue();
}

void AsyncPrefabLoader::OnDestroy() { AbandonQueue(); }

void AsyncPrefabLoader::AbandonQueue() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  PrefabQueue& queue = world->Module<PrefabQueue>();
  // Loaders that do not run the queue leave it alone. An owner Ref that is already empty counts as
  // gone, and then whichever loader comes here cleans up.
  if (!queue.busy || (queue.owner && queue.owner.Get() != this)) return;
  // Cleared before the hand-over below, because LoadQueue returns at once while the queue is busy.
  queue.busy = false;
  queue.owner.Reset();
  // The half-built prefab goes and is streamed again from the start.
  if (engine::GameObject* root = queue.current_root.Get()) engine::Destroy(root);
  queue.current_root.Reset();
  // With "Hall" half built and "Cellar" waiting, the queue becomes "Hall", "Cellar". If the name
  // was asked for again meanwhile, it keeps that place and is not added twice.
  if (!queue.current.empty() &&
      std::find(queue.pending.begin(), queue.pending.end(), queue.current) == queue.pending.end())
    queue.pending.push_front(queue.current);
  queue.current.clear();
  if (queue.pending.empty()) return;
  // The first other active loader takes over, and its LoadQueue makes it the owner. One is enough,
  // since the queue is shared.
  for (AsyncPrefabLoader* other : engine::FindObjectsOfType<AsyncPrefabLoader>()) {
    if (other != this && other->IsActiveAndEnabled()) {
      other->StartCoroutine(other->LoadQueue());
      return;
    }
  }
  engine::Log::Info(
      engine::Str("The prefab queue stopped with its loader; ", queue.pending.size(),
                  " prefab(s) wait for the next load request"));
}

bool AsyncPrefabLoader::IsBusy() {
  engine::World* world = engine::World::Current();
  return world != nullptr && world->Module<PrefabQueue>().busy;
}

// A copy of the waiting names, without the prefab being built; empty when there is no World.
std::vector<std::string> AsyncPrefabLoader::Pending() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return {};
  const std::deque<std::string>& pending = world->Module<PrefabQueue>().pending;
  return std::vector<std::string>(pending.begin(), pending.end());
}

void AsyncPrefabLoader::RegisterType(engine::TypeBuilder<AsyncPrefabLoader>& t) {
  t.Base<engine::Behaviour>()
      .Field("prefabName", &AsyncPrefabLoader::prefab_name_)
      .Field("parentUnderLoader", &AsyncPrefabLoader::parent_under_loader_)
      .Message("StartLoad", &AsyncPrefabLoader::StartLoad);
}

}  // namespace cindral
