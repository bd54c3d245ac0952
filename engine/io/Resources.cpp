#include "engine/io/Resources.h"

#include "engine/io/AssetStore.h"
#include "engine/scene/GameObject.h"

namespace engine {

Object* Resources::Load(const std::string& path) { return LoadAs(path, typeid(Object), nullptr); }

std::vector<Object*> Resources::LoadAll(const std::string& folder) {
  return LoadAllAs(folder, typeid(Object), nullptr);
}

Object* Resources::LoadAs(const std::string& path, std::type_index type,
                          bool (*accepts)(const Object*)) {
  AssetStore* store = AssetStore::Current();
  return store != nullptr ? store->Load(path, type, accepts) : nullptr;
}

std::vector<Object*> Resources::LoadAllAs(const std::string& folder, std::type_index type,
                                          bool (*accepts)(const Object*)) {
  AssetStore* store = AssetStore::Current();
  return store != nullptr ? store->LoadAll(folder, type, accepts) : std::vector<Object*>();
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
  return LoadAsyncAs(path, typeid(Object), nullptr);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncAs(const std::string& path,
                                                        std::type_index type,
                                                        bool (*accepts)(const Object*)) {
  if (AssetStore* store = AssetStore::Current()) return store->LoadAsync(path, type, accepts);
  auto request = std::make_shared<ResourceRequest>();
  request->Finish(true);
  return request;
}

std::vector<Object*> Resources::FindObjectsOfTypeAllAs(bool (*accepts)(const Object*)) {
  std::vector<Object*> out;
  ForEachGameObject([&](GameObject* o) {
    for (const auto& c : o->Components()) {
      if (!c->IsDestroyed() && accepts(c.get())) out.push_back(c.get());
    }
  });
  if (AssetStore* store = AssetStore::Current()) {
    store->ForEachAsset([&](Object* asset) {
      if (accepts(asset)) out.push_back(asset);
    });
  }
  return out;
}

namespace {
const AssetStore::Counters* CurrentCounters() {
  AssetStore* store = AssetStore::Current();
  return store != nullptr ? &store->GetCounters() : nullptr;
}
}  // namespace

int Resources::LoadedCount() {
  const auto* counters = CurrentCounters();
  return counters != nullptr ? counters->loaded : 0;
}

int Resources::UnloadedCount() {
  const auto* counters = CurrentCounters();
  return counters != nullptr ? counters->unloaded : 0;
}

int Resources::UnloadUnusedCount() {
  const auto* counters = CurrentCounters();
  return counters != nullptr ? counters->unload_unused : 0;
}

void Resources::UnloadAsset(Object* asset) {
  if (AssetStore* store = AssetStore::Current()) store->Unload(asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  if (AssetStore* store = AssetStore::Current()) return store->UnloadUnused();
  auto done = std::make_shared<AsyncOperation>();
  done->Finish();
  return done;
}

}  // namespace engine
