/*
 * Lists a folder as a bundle of named assets and scenes, and makes each asset when it is first
 * asked for. ReadListing must fill files_ and scenes_ before lookups can find anything; LoadAsset
 * then finds the entry and hands it to MakePrefab or MakeAsset. Data and text assets are owned by
 * the AssetStore, whereas prefabs are kept through holder objects the bundle remembers, so Unload
 * treats the two differently. While fields are being read, references lead back into LoadAsset,
 * with depth_ limiting the nesting.
 */
#include "engine/io/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/AssetBundleSystem.h"
#include "engine/io/AssetStore.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PrefabFile.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Two-part suffixes are cut off by length, because the path functions see only ".json" as the
// extension and would leave "Ship.prefab" from "Ship.prefab.json".
constexpr char kSceneSuffix[] = ".scene.json";
constexpr char kPrefabSuffix[] = ".prefab.json";
constexpr char kStoreFolder[] = "AssetBundles";
// Deeper chains of assets naming each other are taken for a content mistake.
constexpr int kMaxDepth = 32;

bool IsHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

// These types live in scenes and are not made as data assets, so a JSON file naming one loads as
// text.
bool IsSceneType(const TypeInfo& type) {
  return type.Name() == "GameObject" || type.IsA("Component");
}

// The registered asset type a JSON file names, or null when it is plain text to us.
const TypeInfo* DataTypeOf(const json& j) {
  // The order of the tests matters: indexing a const JSON object with a missing key is undefined,
  // and reading a non-string as a string throws.
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return nullptr;
  const TypeInfo* type = TypeRegistry::Global().Find(j["type"].get<std::string>());
  if (type == nullptr || IsSceneType(*type) || type->IsAbstract()) return nullptr;
  return type;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::string folder) : Object(std::move(name)) {
  folder_ = std::move(folder);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
  AssetBundleSystem* system = AssetBundleSystem::Current();
  if (system == nullptr) {
    // The caller gets a finished request carrying the error rather than null, so it can handle
    // this like any other failed load.
    auto request = std::make_shared<AssetBundleCreateRequest>(path);
    request->SetError("there is no World to load bundles into");
    request->Finish(true);
    return request;
  }
  return system->StartRead(path);
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
  AssetBundleSystem* system = AssetBundleSystem::Current();
  if (system == nullptr) return nullptr;
  std::string error;
  AssetBundle* bundle = system->ReadNow(path, error);
  if (bundle == nullptr) Log::Error(Str("AssetBundle: ", error));
  return bundle;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  AssetBundleSystem* system = AssetBundleSystem::Current();
  return system != nullptr ? system->Bundles() : std::vector<AssetBundle*>();
}

// Works in two passes: collect the files, then sort and name them. Every failure returns before
// the second pass, so a failed listing adds nothing to files_ or scenes_.
bool AssetBundle::ReadListing(std::string& error) {
  std::error_code ec;
  fs::path root(folder_);
  if (!fs::is_directory(root, ec)) {
    error = Str("no bundle folder at '", folder_, "'");
    return false;
  }
  std::vector<fs::path> found;
  fs::recursive_directory_iterator it(root, ec), end;
  if (ec) {
    error = Str("cannot read the bundle folder '", folder_, "': ", ec.message());
    return false;
  }
  // The increment reports errors through ec instead of throwing. An error also ends the loop, so
  // ec is checked again afterwards to tell a broken walk from a complete one.
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Kept apart from ec so that failing to query one entry's type does not end the whole walk.
    std::error_code type_ec;
    if (IsHiddenName(name)) {
      // Only the entry's own name is tested for the dot, so without this the visible files inside
      // a hidden folder would be listed.
      if (it->is_directory(type_ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(type_ec)) continue;
    if (EqualsIgnoreCase(it->path().extension().string(), ".meta")) continue;
    // A file of the bundle that is a symbolic link out of its folder is no part of it.
    if (std::string out = WhyOutsideFolder(it->path().string(), folder_); !out.empty()) {
      Log::Error(Str("AssetBundle '", Name(), "': '",
                     it->path().lexically_relative(root).generic_string(), "' is left out: ", out));
      continue;
    }
    found.push_back(it->path());
  }
  if (ec) {
    error = Str("cannot read the bundle folder '", folder_, "': ", ec.message());
    return false;
  }
  // The directory walk has no specified order, and the first file to claim a name keeps it;
  // sorting makes the winner the same on every run.
  std::sort(found.begin(), found.end());
  for (const fs::path& file : found) {
    std::string relative = file.lexically_relative(root).generic_string();
    std::string filename = file.filename().string();
    if (EndsWith(filename, kSceneSuffix)) {
      // Scenes are keyed by file name without the folder: "a/Intro.scene.json" and
      // "b/Intro.scene.json" both become "Intro", and the one in "a" is kept.
      std::string scene = filename.substr(0, filename.size() - std::string(kSceneSuffix).size());
      if (!scenes_.emplace(scene, file.string()).second)
        Log::Warning(Str("AssetBundle '", Name(), "': a second scene file of '", scene,
                         "' is ignored (", relative, ")"));
      continue;
    }
    File entry;
    if (EndsWith(filename, kPrefabSuffix)) {
      size_t cut = std::string(kPrefabSuffix).size();
      // "ui/Ship.prefab.json" gets the path "ui/Ship" and the stem "Ship".
      entry.path = relative.substr(0, relative.size() - cut);
      entry.stem = filename.substr(0, filename.size() - cut);
      entry.prefab = true;
    } else {
      // Only the last extension goes, so "data/a.b.txt" becomes "data/a.b".
      entry.path = fs::path(relative).replace_extension().generic_string();
      entry.stem = file.stem().string();
    }
    entry.file = file.string();
    // Paths must be unique once the extension is gone: "icon.png" and "icon.txt" both become
    // "icon", and the second is dropped. Equal stems in different folders are allowed.
    bool taken = std::any_of(files_.begin(), files_.end(),
                             [&](const File& f) { return f.path == entry.path; });
    if (taken) {
      Log::Warning(Str("AssetBundle '", Name(), "': '", relative,
                       "' has the name of another asset and is ignored"));
      continue;
    }
    files_.push_back(std::move(entry));
  }
  return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const File& f : files_) out.push_back(f.path);
  return out;
}

std::vector<std::string> AssetBundle::GetAllSceneNames() const {
  std::vector<std::string> out;
  for (const auto& [name, file] : scenes_) out.push_back(name);
  return out;
}

std::string AssetBundle::ScenePath(const std::string& scene_name) const {
  auto it = scenes_.find(scene_name);
  return it != scenes_.end() ? it->second : std::string();
}

// Tries exact paths, then exact stems, then either one ignoring case, each over the whole list, so
// a better match wins wherever it stands. With "a/ship" and "ship" listed, asking for "ship" gives
// the second, although the first has that stem. Backslashes count as slashes.
const AssetBundle::File* AssetBundle::FindFile(const std::string& raw) const {
  std::string name = ReplaceAll(raw, "\\", "/");
  for (const File& f : files_)
    if (f.path == name) return &f;
  for (const File& f : files_)
    if (f.stem == name) return &f;
  for (const File& f : files_)
    if (EqualsIgnoreCase(f.path, name) || EqualsIgnoreCase(f.stem, name)) return &f;
  return nullptr;
}

AssetBundle::File* AssetBundle::FindFile(const std::string& name) {
  // Casting const away is valid because this overload runs only on a non-const bundle.
  return const_cast<File*>(std::as_const(*this).FindFile(name));
}

Object* AssetBundle::LoadAsset(const std::string& name, std::type_index want, Accepts accepts) {
  if (IsDestroyed()) return nullptr;
  File* file = FindFile(name);
  if (file == nullptr) return nullptr;
  Object* asset = file->asset.Get();
  // Runs on the first load, and again whenever the entry holds no object, for instance after a
  // failed attempt.
  if (asset == nullptr) asset = file->prefab ? MakePrefab(*file) : MakeAsset(*file);
  if (asset == nullptr) return nullptr;
  // The type is checked last, so asking with the wrong type returns null but leaves the asset
  // loaded for a later request.
  bool any = want == std::type_index(typeid(Object)) || accepts == nullptr;
  return (any || accepts(asset)) ? asset : nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name,
                                                                std::type_index want,
                                                                Accepts accepts) {
  AssetBundleSystem* system = AssetBundleSystem::Current();
  if (system == nullptr || IsDestroyed()) {
    auto request = std::make_shared<AssetBundleRequest>();
    request->Finish(true);
    return request;
  }
  return system->StartAssetLoad(this, name, want, accepts);
}

// Looks in the store first, then reads the file and makes either a registered data asset or a
// TextAsset. Any file that is not JSON naming a usable type becomes text, including broken JSON.
Object* AssetBundle::MakeAsset(File& file) {
  AssetStore* store = AssetStore::Current();
  if (store == nullptr) return nullptr;
  // For a bundle "ui" and the asset "icons/star" the key is "AssetBundles/ui/icons/star".
  std::string store_path = Str(kStoreFolder, "/", Name(), "/", file.path);
  // A later load of the same folder hands out what an earlier one made.
  if (Object* known = store->Load(store_path, typeid(Object), nullptr)) {
    file.asset = known;
    return known;
  }
  std::string bytes;
  if (!FileUtil::ReadFile(file.file, bytes)) {
    Log::Warning(Str("AssetBundle '", Name(), "': cannot read '", file.file, "'"));
    return nullptr;
  }
  const TypeInfo* type = nullptr;
  json j;
  if (EqualsIgnoreCase(fs::path(file.file).extension().string(), ".json")) {
    std::string why;
    std::optional<json> parsed = ParseJson(bytes, file.path, &why);
    if (parsed) {
      j = std::move(*parsed);
      type = DataTypeOf(j);
    } else {
      Log::Warning(Str("AssetBundle '", Name(), "': ", why, " (not valid JSON; it loads as text)"));
    }
    // Both keys are required, so ordinary JSON that merely has a "type" loads as text quietly.
    // After a failed parse j is still null, which avoids a second warning.
    if (type == nullptr && j.is_object() && j.contains("type") && j.contains("fields"))
      Log::Warning(Str("AssetBundle '", Name(), "': '", file.path,
                       "' names no asset type that is registered; it loads as text"));
  }
  if (type == nullptr) {
    Object* text = store->Add(store_path, std::make_unique<TextAsset>(file.stem, std::move(bytes)));
    file.asset = text;
    return text;
  }
  std::unique_ptr<Object> made = type->Create();
  if (!made) return nullptr;
  made->SetName(file.stem);
  // Owned and remembered before its fields are read, so assets naming each other find it.
  Object* asset = store->Add(store_path, std::move(made));
  if (asset == nullptr) return nullptr;
  file.asset = asset;
  if (j.contains("fields")) {
    ReferenceCodec codec;
    // References are looked up in this bundle first and then in the store by the same path. Each
    // nested asset has its own codec, but depth_ belongs to the bundle and so counts the whole
    // chain. At the limit the bundle lookup is skipped with an error, and the store is still
    // tried.
    codec.resolve = [this, store](const std::string& path, const FieldType& field) -> Object* {
      Object* found = nullptr;
      if (depth_ < kMaxDepth) {
        ++depth_;
        found = LoadAsset(path, field.ref_type, field.accepts);
        --depth_;
      } else {
        Log::Error(Str("AssetBundle '", Name(), "': assets name each other more than ", kMaxDepth,
                       " deep at '", path, "'"));
      }
      return found != nullptr ? found : store->Load(path, field.ref_type, field.accepts);
    };
    codec.write = [store](const Object* o) { return store->PathOf(o); };
    ApplyJsonFields(*asset, j["fields"], codec, Str("AssetBundle ", Name(), "/", file.path));
  }
  // Covers an asset that was destroyed while its fields were being applied.
  return asset->IsDestroyed() ? nullptr : asset;
}

Object* AssetBundle::MakePrefab(File& file) {
  std::string bytes;
  if (!FileUtil::ReadFile(file.file, bytes)) {
    Log::Warning(Str("AssetBundle '", Name(), "': cannot read '", file.file, "'"));
    return nullptr;
  }
  // The values are matched by position and are all strings, so a swapped pair would go unnoticed
  // by the compiler.
  PrefabSource from{file.path, file.stem, Str("AssetBundle '", Name(), "'"),
                    Str(Name(), "/", file.path), Str("AssetBundle ", Name(), "/", file.path),
                    Str("AssetBundlePrefab ", Name(), "/", file.path)};
  GameObject* holder = nullptr;
  GameObject* made = BuildPrefabFromText(bytes, from, &holder);
  // Recorded even when no prefab came back, so that Unload can still destroy the holder.
  if (holder != nullptr) prefab_holders_.emplace_back(holder);
  file.asset = made;
  return made;
}

// With false, only the bundle is released and the objects it made are left alone. With true,
// prefab holders are destroyed and the other assets are unloaded from the store.
void AssetBundle::Unload(bool unload_all_loaded_objects) {
  if (IsDestroyed()) return;
  if (unload_all_loaded_objects) {
    for (const Ref<Object>& holder : prefab_holders_)
      if (auto* object = dynamic_cast<GameObject*>(holder.Get())) Destroy(object);
    prefab_holders_.clear();
    if (AssetStore* store = AssetStore::Current()) {
      for (File& f : files_) {
        // Prefabs are skipped because MakePrefab never adds them to the store; destroying their
        // holders has dealt with them.
        if (Object* asset = f.asset.Get(); asset != nullptr && !f.prefab) store->Unload(asset);
        f.asset.Reset();
      }
    }
  }
  // Kept last, so no member of the bundle is touched after the system has been told to release it.
  if (AssetBundleSystem* system = AssetBundleSystem::Current()) system->Release(this);
}

}  // namespace engine
