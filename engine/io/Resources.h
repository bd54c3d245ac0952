#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Object.h"
#include "engine/io/ResourceRequest.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/World.h"

namespace engine {

// Static access to the current World's assets (see AssetStore): paths are relative to the
// Resources folder and have no extension. A missing asset gives null without a log line (the
// caller says what it needed); an unsafe path ("..", absolute) gives null and an error.
// Keep a Ref to a loaded asset, not the pointer: unloading destroys it.
class Resources {
 public:
  Resources() = delete;

  // Any asset at the path: a data asset, else the file as a TextAsset.
  static Object* Load(const std::string& path);
  // The asset at the path that is a T (a TextAsset for any file, JSON included). A GameObject
  // is a prefab template: one registered in PrefabLibrary, else built once from the path's
  // ".prefab.json" file; Instantiate copies it.
  template <class T>
  static T* Load(const std::string& path) {
    return static_cast<T*>(LoadAs(path, typeid(T), &IsA<T>));
  }

  // Every asset (of type T) in the folder and below, sorted by name.
  static std::vector<Object*> LoadAll(const std::string& folder);
  template <class T>
  static std::vector<T*> LoadAll(const std::string& folder) {
    std::vector<T*> out;
    for (Object* o : LoadAllAs(folder, typeid(T), &IsA<T>)) out.push_back(static_cast<T*>(o));
    return out;
  }

  // Loads over a frame: the request is done at the end of this frame, with the asset Load
  // would give (null, and Failed, when there is none). Without a World it is done at once.
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
    return LoadAsyncAs(path, typeid(T), &IsA<T>);
  }

  // Every live object that is a T: components of loaded scenes' objects, inactive ones too,
  // and loaded assets; in no particular order.
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAll() {
    std::vector<T*> out;
    for (Object* o : FindObjectsOfTypeAllAs(&IsA<T>)) out.push_back(static_cast<T*>(o));
    return out;
  }

  // How many assets were loaded from files and unloaded, and how often unused assets were
  // asked to go, in the current World.
  static int LoadedCount();
  static int UnloadedCount();
  static int UnloadUnusedCount();

  // Destroys the asset now; loading its path again makes a new one.
  static void UnloadAsset(Object* asset);
  // Done at the end of the next frame, once every asset nothing refers to is unloaded.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  static Object* LoadAs(const std::string& path, std::type_index type,
                        bool (*accepts)(const Object*));
  static std::vector<Object*> LoadAllAs(const std::string& folder, std::type_index type,
                                        bool (*accepts)(const Object*));
  static std::shared_ptr<ResourceRequest> LoadAsyncAs(const std::string& path, std::type_index type,
                                                      bool (*accepts)(const Object*));
  static std::vector<Object*> FindObjectsOfTypeAllAs(bool (*accepts)(const Object*));

 private:
  template <class T>
  static bool IsA(const Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
  }
};

}  // namespace engine
