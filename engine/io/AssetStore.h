#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/io/ResourceRequest.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/World.h"

namespace engine {

// The assets of one World: files of the Resources folder (text assets and data assets) and
// assets made in memory (bundles add theirs). It owns them; everyone else holds Refs.
//
// A resource path is relative to the Resources folder (WorldSettings::resources_path), with
// '/' between folders and without the file's extension; each part matches exactly, else in
// any case. Hidden files and ".meta" files are not assets.
//
// Data assets are JSON files {"type": "RegisteredTypeName", "fields": {...}}: the type is
// made through the type registry and its fields set as scene files set them, with references
// to other assets by resource path. Any file, data assets too, also loads as a TextAsset.
class AssetStore : public WorldModule {
 public:
  // Whether an asset is of the requested class (dynamic_cast), as FieldType::accepts.
  using Accepts = bool (*)(const Object*);

  AssetStore() = default;
  ~AssetStore() override;
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  // The current World's store (made on first use), or null without a World.
  static AssetStore* Current();

  // Makes files with the extension (".png") assets of their own through the decoder (file
  // bytes and asset name to an asset, or null when they do not decode). For the whole program.
  using FileDecoder = std::unique_ptr<Object> (*)(const std::string& bytes,
                                                  const std::string& name);
  static void RegisterFileDecoder(const std::string& extension, FileDecoder decoder);

  // The asset at the resource path that is a `want` (typeid(Object): any asset, a data asset
  // before a text asset). The same file gives the same object until it is unloaded. Null
  // when there is none (nothing logged) or the path is unsafe (an error).
  Object* Load(const std::string& path, std::type_index want, Accepts accepts);
  // Every such asset in the folder and its subfolders ("" for all), sorted by name, then by
  // path. A path that names an asset rather than a folder gives that asset.
  std::vector<Object*> LoadAll(const std::string& folder, std::type_index want, Accepts accepts);

  // Puts an asset made in memory at the resource path, where Load finds it before any file.
  // Named after the path's last part unless it has a name. Null (logged) when the path is
  // unsafe or already holds an added asset. Added assets are unloaded only by Unload.
  Object* Add(const std::string& path, std::unique_ptr<Object> asset);

  // Destroys the asset at once (Refs read null; memory goes at the end of the frame); a later
  // Load of its path makes a new one. False (logged) for anything the store does not own.
  bool Unload(Object* asset);
  // Unloads, at the end of the next frame, every asset loaded from a file that nothing holds
  // a Ref to, directly or through other assets (a raw pointer does not keep an asset).
  std::shared_ptr<AsyncOperation> UnloadUnused();

  // The resource path of an owned asset, or empty.
  std::string PathOf(const Object* asset) const;
  bool Owns(const Object* asset) const { return owned_.count(asset) != 0; }
  size_t Count() const { return owned_.size(); }

  // What the store has done since the World began (tests and memory tools read them).
  struct Counters {
    int loaded = 0;         // assets made from files
    int unloaded = 0;       // assets unloaded, one by one or as unused
    int unload_unused = 0;  // UnloadUnused requests
  };
  const Counters& GetCounters() const { return counters_; }
  // Every asset it owns that is alive.
  template <class F>
  void ForEachAsset(F&& f) const {
    for (const auto& [asset, owned] : owned_) {
      if (!asset->IsDestroyed()) f(const_cast<Object*>(asset));
    }
  }

  // Loads the asset at the end of the frame; the request is done then (with a null asset and
  // Failed when there is none).
  std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index want,
                                             Accepts accepts);

  void EndOfFrame() override;

 private:
  // kOutside: a symbolic link leads it out of the resources folder; it is never read.
  enum class FileKind { kUnknown, kPlain, kData, kOutside };
  struct FileEntry {
    std::string resource_path;
    std::unique_ptr<Object> text;
    std::unique_ptr<Object> data;
    FileKind kind = FileKind::kUnknown;
  };
  struct Owned {
    std::string path;
    std::unique_ptr<Object>* slot;  // where the owning pointer lives
    bool added;
  };
  struct Memo {
    Object* object;
    std::weak_ptr<detail::ObjectLife> life;
  };

  Object* LoadFromFile(const std::filesystem::path& root, const std::filesystem::path& file,
                       const std::string& resource_path, std::type_index want, Accepts accepts);
  Object* DataFor(FileEntry& entry, const std::filesystem::path& file, std::type_index want,
                  Accepts accepts, bool any);
  Object* TextFor(FileEntry& entry, const std::filesystem::path& file);
  void Adopt(std::unique_ptr<Object>& slot, const std::string& path, bool added);
  void Release(Object* asset);
  void DropIfDestroyed(std::unique_ptr<Object>& slot);
  void SweepUnused();

  std::map<std::string, FileEntry> files_;                // by file path
  std::map<std::string, std::unique_ptr<Object>> added_;  // by resource path
  std::unordered_map<const Object*, Owned> owned_;
  std::map<std::pair<std::string, std::type_index>, Memo> memo_;
  std::vector<std::pair<std::shared_ptr<AsyncOperation>, int>> pending_unloads_;
  struct PendingLoad {
    std::shared_ptr<ResourceRequest> request;
    std::string path;
    std::type_index want;
    Accepts accepts;
  };
  std::vector<PendingLoad> pending_loads_;
  Counters counters_;
  int depth_ = 0;
};

}  // namespace engine
