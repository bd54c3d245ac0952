#include "engine/io/Resources.h"

#include "engine/io/AssetStore.h"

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
