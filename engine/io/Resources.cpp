/*
 * Forwards static calls to the current World's AssetStore and supplies a neutral answer when there
 * is none: null, an empty list, zero or an already finished operation. The typed templates in the
 * header end in the "As" functions here, which carry the type and a check for it. GameObjects take
 * an extra path: when the store finds none, a prefab is looked up or built from its file.
 */
#include "engine/io/Resources.h"

#include "engine/base/StringUtil.h"
#include "engine/io/AssetStore.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PrefabFile.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A null accepts with typeid(Object) asks for an asset of whatever type.
Object* Resources::Load(const std::string& path) { return LoadAs(path, typeid(Object), nullptr); }

std::vector<Object*> Resources::LoadAll(const std::string& folder) {
  return LoadAllAs(folder, typeid(Object), nullptr);
}

namespace {

// A prefab by resource path: a registered template, else one built once from the
// "<path>.prefab.json" file and kept registered for the World's life.
GameObject* LoadPrefab(AssetStore& store, const std::string& path) {
  if (GameObject* known = PrefabLibrary::Find(path)) return known;
  // For "Panels/Done" this loads "Panels/Done.prefab", the extensionless path of
  // "Done.prefab.json", as text. The check accepts nothing but a TextAsset, which makes the
  // static_cast valid.
  auto* file = static_cast<TextAsset*>(store.Load(path + ".prefab", typeid(TextAsset),
                                                  [](const Object* o) {
                                                    return dynamic_cast<const TextAsset*>(o) !=
                                                           nullptr;
                                                  }));
  if (file == nullptr) return nullptr;
  // Copied out before the unload, which destroys the asset. The text is needed only once, as the
  // built template is what stays.
  std::string text = file->Text();
  store.Unload(file);
  // "Panels/Done" gives the stem "Done"; a path without a slash is its own stem.
  size_t slash = path.rfind('/');
  std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
  PrefabSource from{path, stem, "Resources", Str("Resources/", path), Str("Resources ", path),
                    Str("ResourcesPrefab ", path)};
  GameObject* made = BuildPrefabFromText(text, from, nullptr);
  // A failed build is not registered, so the next load reads the file and logs again.
  if (made != nullptr) PrefabLibrary::Register(path, made);
  return made;
}

}  // namespace

Object* Resources::LoadAs(const std::string& path, std::type_index type,
                          bool (*accepts)(const Object*)) {
  AssetStore* store = AssetStore::Current();
  if (store == nullptr) return nullptr;
  Object* found = store->Load(path, type, accepts);
  // Only an exact request for GameObject falls back to prefabs. An unsafe path stops here, so
  // LoadPrefab never sees one.
  if (found == nullptr && type == std::type_index(typeid(GameObject)) &&
      FileUtil::IsSafeRelativePath(path))
    found = LoadPrefab(*store, path);
  return found;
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
  // Finished as failed, so a caller waiting on it goes on with a null asset.
  request->Finish(true);
  return request;
}

// Gathers components first, then assets. GameObjects themselves are not offered to the check as
// part of the scenes.
std::vector<Object*> Resources::FindObjectsOfTypeAllAs(bool (*accepts)(const Object*)) {
  std::vector<Object*> out;
  ForEachGameObject([&](GameObject* o) {
    for (const auto& c : o->Components()) {
      // A destroyed component can still be in its object's list, so it is skipped explicitly.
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
// Points into the store, so use it at once and do not keep it past the World.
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
  // An operation already done, so code awaiting it does not hang without a World.
  auto done = std::make_shared<AsyncOperation>();
  done->Finish();
  return done;
}

}  // namespace engine
