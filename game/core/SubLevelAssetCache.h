#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/io/AssetBundleRequest.h"
#include "game/save/AreaAssetGroup.h"
#include "game/save/AreaAssetList.h"
#include "game/save/AreaSecondaryAssetList.h"

namespace cindral {

// An area's two list assets: textures and prefabs, each naming bundles and assets in them.
using SubLevelTextureList = AreaAssetList;
using SubLevelPrefabList = AreaSecondaryAssetList;
using BundleAssetNames = AreaAssetGroup;

// Keeps the assets an area needs resident before the player enters it: loads the area's
// bundles (counted by the bundle manager), then its listed assets one at a time, and holds
// them. A request for another area loads the new bundles first, drops the assets the new area
// does not list, then releases the old bundles, so shared bundles and assets stay. A plain
// object, pumped once a frame by its owner.
//
// The area key of a scene or list name is its first three characters; the lists are the data
// assets of two resources folders, one list per key and kind.
class SubLevelAssetCache {
 public:
  static constexpr const char* kTextureListFolder = "SubLevelTextureLists";
  static constexpr const char* kPrefabListFolder = "SubLevelPrefabLists";
  // The bundles of other loadable areas whose textures join a merged list.
  static constexpr const char* kSharedBundleA = "shared_textures";
  static constexpr const char* kSharedBundleB = "shared_materials";
  // A filter entry that lets every bundle through (devices that keep all bundles).
  static constexpr const char* kAllBundles = "*";
  static constexpr int kRequestPriority = 100;

  SubLevelAssetCache() = default;
  SubLevelAssetCache(const SubLevelAssetCache&) = delete;
  SubLevelAssetCache& operator=(const SubLevelAssetCache&) = delete;
  ~SubLevelAssetCache();

  // Builds the bundle filter (every bundle when the graphics settings share all of them) and
  // reads every list asset. The settings' high-end flag limits the merge while an area is
  // current and lets Release drop textures.
  void Init();

  // The first three characters; none (with an error) for a shorter name.
  static std::optional<std::string> AreaKey(const std::string& name);

  // Asks for the area's assets; the pump does the work. A name without both lists is an error
  // that leaves a load in progress going on.
  void Request(const std::string& name, std::vector<std::string> shared_scene_names);
  // The same, forgetting what is loading and loaded, so the merged lists are built again.
  void Rerequest(const std::string& name, std::vector<std::string> shared_scene_names);
  // Lets every list, bundle and asset go at once.
  void Clear();
  // Stops the loading in progress; on high-end devices also drops the textures the named area
  // does not list itself. An empty name only stops.
  void Release(const std::string& name);
  void Pump();
  bool IsBusy() const { return loading_key_.has_value(); }

  // The texture list of the key merged with the shared bundles of the other loadable areas.
  std::unique_ptr<SubLevelTextureList> BuildTextureList(const std::string& key) const;

  // Inspection (tools and tests).
  const std::optional<std::string>& LoadingKey() const { return loading_key_; }
  const std::optional<std::string>& PendingKey() const { return pending_key_; }
  const std::optional<std::string>& CompletedKey() const { return completed_key_; }
  const SubLevelTextureList* CurrentTextureList() const { return current_textures_.get(); }
  const SubLevelPrefabList* CurrentPrefabList() const { return current_prefabs_.Get(); }
  const std::vector<std::string>& BundleFilter() const { return bundle_filter_; }
  std::vector<engine::Object*> ResidentTextures() const;
  std::vector<engine::Object*> ResidentPrefabs() const;
  int ProgressIndex() const { return progress_index_; }
  size_t TextureListCount() const { return texture_lists_.size(); }
  size_t PrefabListCount() const { return prefab_lists_.size(); }

 private:
  enum class Kind { kTexture, kPrefab };

  void SwitchTo(const std::string& key);
  void UnloadBundlesOf(const SubLevelTextureList* textures, const SubLevelPrefabList* prefabs);
  bool ShareAll() const;
  bool IsResident(Kind kind, const std::string& name) const;
  bool IsSkipped(Kind kind, const std::string& bundle, const std::string& name) const;
  void TakeArrivedAsset();
  void StepEntry(Kind kind, const BundleAssetNames& entry);
  static bool AreaIsCurrent();

  std::vector<std::string> bundle_filter_;
  std::map<std::string, engine::Ref<SubLevelTextureList>> texture_lists_;
  std::unique_ptr<SubLevelTextureList> current_textures_;
  std::map<std::string, engine::Ref<SubLevelPrefabList>> prefab_lists_;
  engine::Ref<SubLevelPrefabList> current_prefabs_;
  std::vector<std::string> shared_scene_names_;
  std::optional<std::string> loading_key_;
  std::optional<std::string> pending_key_;
  std::optional<std::string> completed_key_;
  int progress_index_ = 0;
  std::vector<engine::Ref<engine::Object>> textures_;
  std::vector<engine::Ref<engine::Object>> prefabs_;
  std::shared_ptr<engine::AssetBundleRequest> request_;
  Kind request_kind_ = Kind::kTexture;
  std::string request_bundle_;
  std::string request_name_;
  // Assets that arrived empty during this load: asked for once, then passed over.
  std::set<std::string> skipped_;
  // Bundles loaded again after they were missing: one retry each, released with the lists.
  std::set<std::string> retried_;
  std::vector<std::string> extra_bundle_loads_;
};

}  // namespace cindral
