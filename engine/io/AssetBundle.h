#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/io/AssetBundleCreateRequest.h"
#include "engine/io/AssetBundleRequest.h"

namespace engine {

// A loaded asset bundle: a folder of asset files and scene files, named after the folder.
//
// Every file is an asset, found by its path in the folder without the extension
// ("textures/Stone"), else by its file name without the extension ("Stone"), exactly or else in
// any case. A JSON file naming a registered type is a data asset (as in Resources), any other
// file a TextAsset; its references to assets name other assets of the bundle first, then
// resource paths. "<name>.scene.json" files are the bundle's scenes: while the bundle is
// loaded, SceneManager loads them by name. "<name>.prefab.json" files are prefabs: one object in
// scene-file form ({"name": ..., "components": [...], "children": [...]}), taken as a
// GameObject template that never wakes and lives while the bundle's assets do; Instantiate
// gives working copies. Hidden files and ".meta" files are not part of it.
//
// Assets taken from a bundle belong to the World's AssetStore (under "AssetBundles/<bundle>/
// <path>"); taking one again, from this bundle or from a later load of the same folder, gives
// the same object until it is unloaded.
class AssetBundle : public Object {
 public:
  using Accepts = bool (*)(const Object*);

  // Starts reading the folder; the request is done at the end of the next frame.
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
  // Reads the folder now; null (with an error) when it cannot be read.
  static AssetBundle* LoadFromFile(const std::string& path);
  // The bundles of the current World, in load order.
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();

  const std::string& FolderPath() const { return folder_; }
  bool Contains(const std::string& name) const { return FindFile(name) != nullptr; }
  // Asset paths (without extensions), sorted.
  std::vector<std::string> GetAllAssetNames() const;
  // Scene names, sorted.
  std::vector<std::string> GetAllSceneNames() const;
  bool IsStreamedSceneAssetBundle() const { return !scenes_.empty(); }
  // The scene file of a scene of the bundle, or empty.
  std::string ScenePath(const std::string& scene_name) const;

  // The asset of that name that is a `want` (typeid(Object): any); null when there is none.
  Object* LoadAsset(const std::string& name, std::type_index want, Accepts accepts);
  template <class T>
  T* LoadAsset(const std::string& name) {
    return static_cast<T*>(LoadAsset(name, typeid(T), &IsA<T>));
  }
  // The same over a frame.
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name, std::type_index want,
                                                     Accepts accepts);
  template <class T>
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name) {
    return LoadAssetAsync(name, typeid(T), &IsA<T>);
  }

  // Lets the bundle go: its scenes can no longer be loaded and Refs to it read null. With
  // unload_all_loaded_objects the assets taken from it are unloaded as well; otherwise they stay.
  void Unload(bool unload_all_loaded_objects);

  // For the World's bundle list.
  AssetBundle(std::string name, std::string folder);
  // Reads the folder's listing; false with `error` set when it cannot be read.
  bool ReadListing(std::string& error);

 private:
  struct File {
    std::string path;  // relative, without extension, '/'-separated
    std::string stem;
    std::string file;  // native path
    Ref<Object> asset;
    bool prefab = false;
  };

  template <class T>
  static bool IsA(const Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
  }

  const File* FindFile(const std::string& name) const;
  File* FindFile(const std::string& name);
  Object* MakeAsset(File& file);
  Object* MakePrefab(File& file);

  std::string folder_;
  std::vector<File> files_;
  std::map<std::string, std::string> scenes_;  // name → scene file
  int depth_ = 0;
  // The inactive holders of the prefab templates, destroyed with the bundle's assets.
  std::vector<Ref<Object>> prefab_holders_;
};

}  // namespace engine
