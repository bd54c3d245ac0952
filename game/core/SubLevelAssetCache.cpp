/*
 * Brings an area's assets into memory in small steps and lets them go when another area takes
 * over. Init indexes the list assets by area key; Request only records a pending key, and Pump
 * compares it with the loading key, switches lists and bundles, then works through the texture
 * groups and the prefab groups with one asset request under way at a time. The loading and
 * completed keys are not set together, and with loading and pending both empty the cache is idle.
 */
#include "game/core/SubLevelAssetCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"
#include "game/platform/BundleManager.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

constexpr size_t kKeyLength = 3;

// The newline keeps "ab" with "c" apart from "a" with "bc". Callers put "t:" or "p:" before the
// bundle, so a texture and a prefab of one name are skipped separately.
std::string SkipKey(const std::string& bundle, const std::string& name) {
  return bundle + "\n" + name;
}

// Matches by asset name, whichever bundle the asset came from. A null list keeps nothing, and
// references that have gone null are removed as well.
template <class List>
void Drop(std::vector<engine::Ref<engine::Object>>& resident, const List* keep) {
  std::erase_if(resident, [keep](const engine::Ref<engine::Object>& asset) {
    engine::Object* o = asset.Get();
    return o == nullptr || keep == nullptr || !keep->Contains(o->Name());
  });
}

}  // namespace

SubLevelAssetCache::~SubLevelAssetCache() = default;

std::optional<std::string> SubLevelAssetCache::AreaKey(const std::string& name) {
  if (name.size() < kKeyLength) {
    engine::Log::Error(engine::Str("'", name, "' is too short to name an area"));
    return std::nullopt;
  }
  return name.substr(0, kKeyLength);
}

// Must run before the first Request, which fails while the list maps are empty. The maps are not
// cleared here, so a second call keeps the lists already held.
void SubLevelAssetCache::Init() {
  bundle_filter_.clear();
  if (GraphicsQualitySettings::Current().single_area_asset_folder) {
    bundle_filter_.push_back(kAllBundles);
  } else {
    bundle_filter_ = {kSharedBundleA, kSharedBundleB};
  }
  // One list per key and kind: the first (by name) wins, later ones are reported.
  for (SubLevelTextureList* list :
       engine::Resources::LoadAll<SubLevelTextureList>(kTextureListFolder)) {
    std::optional<std::string> key = AreaKey(list->Name());
    if (!key) continue;
    if (!texture_lists_.emplace(*key, list).second)
      engine::Log::Warning(engine::Str("A second texture list for the area key '", *key, "' (",
                                       list->Name(), ") is ignored"));
  }
  for (SubLevelPrefabList* list :
       engine::Resources::LoadAll<SubLevelPrefabList>(kPrefabListFolder)) {
    std::optional<std::string> key = AreaKey(list->Name());
    if (!key) continue;
    if (!prefab_lists_.emplace(*key, list).second)
      engine::Log::Warning(engine::Str("A second prefab list for the area key '", *key, "' (",
                                       list->Name(), ") is ignored"));
  }
}

void SubLevelAssetCache::Request(const std::string& name,
                                 std::vector<std::string> shared_scene_names) {
  std::optional<std::string> key = name.empty() ? std::optional<std::string>("") : AreaKey(name);
  // The key is tested before it is dereferenced, and count() before at(), which throws on a
  // missing key.
  bool known = key && texture_lists_.count(*key) != 0 && prefab_lists_.count(*key) != 0 &&
               texture_lists_.at(*key) && prefab_lists_.at(*key);
  if (known) {
    pending_key_ = key;
  } else {
    engine::Log::Error(engine::Str("No asset lists for the area of '", name, "'"));
    // What is loading goes on loading; otherwise nothing is asked for.
    pending_key_ = loading_key_;
  }
  shared_scene_names_ = std::move(shared_scene_names);
}

void SubLevelAssetCache::Rerequest(const std::string& name,
                                   std::vector<std::string> shared_scene_names) {
  // With either key left in place, Pump would take the same area as loading or completed and not
  // build the merged list again.
  loading_key_.reset();
  completed_key_.reset();
  Request(name, std::move(shared_scene_names));
}

void SubLevelAssetCache::Clear() { SwitchTo(""); }

// Leaves the current lists and their bundle references as they are, so a later SwitchTo can still
// give them back.
void SubLevelAssetCache::Release(const std::string& name) {
  progress_index_ = 0;
  loading_key_.reset();
  pending_key_.reset();
  if (name.empty() || GraphicsQualitySettings::Current().low_end) return;
  std::optional<std::string> key = AreaKey(name);
  if (!key) return;
  auto list = texture_lists_.find(*key);
  if (list == texture_lists_.end() || !list->second) return;
  size_t before = textures_.size();
  Drop(textures_, list->second.Get());
  if (textures_.size() != before) engine::Resources::UnloadUnusedAssets();
}

bool SubLevelAssetCache::ShareAll() const {
  return std::find(bundle_filter_.begin(), bundle_filter_.end(), kAllBundles) !=
         bundle_filter_.end();
}

bool SubLevelAssetCache::AreaIsCurrent() {
  // An area is current while the sub-level manager has made one of its scenes the active one.
  SubLevelManager* manager = SubLevelManager::Instance();
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  return manager != nullptr && active != nullptr && manager->FindEntry(active->Name()) != nullptr;
}

// Starts from a copy of the area's own groups, so merging does not alter the loaded list asset.
// Other areas follow in the order of shared_scene_names_. GAR with {Stone, Moss} and STU with
// {Moss, Wood} in shared_textures merge to {Stone, Moss, Wood}.
std::unique_ptr<SubLevelTextureList> SubLevelAssetCache::BuildTextureList(
    const std::string& key) const {
  auto result = std::make_unique<SubLevelTextureList>();
  auto own = texture_lists_.find(key);
  if (own != texture_lists_.end() && own->second) result->Groups() = own->second->Groups();
  if (CindralController::Instance() == nullptr || shared_scene_names_.empty()) return result;
  if (!GraphicsQualitySettings::Current().low_end && AreaIsCurrent()) return result;
  bool all = ShareAll();
  for (const std::string& scene : shared_scene_names_) {
    if (scene.size() < kKeyLength) continue;
    std::string other_key = scene.substr(0, kKeyLength);
    // The area's own groups were copied in full above, without the bundle filter.
    if (other_key == key) continue;
    auto other = texture_lists_.find(other_key);
    if (other == texture_lists_.end() || !other->second) continue;
    for (const BundleAssetNames& entry : other->second->Groups()) {
      bool shared = all || std::find(bundle_filter_.begin(), bundle_filter_.end(),
                                     entry.bundle_name) != bundle_filter_.end();
      if (!shared) continue;
      auto& groups = result->Groups();
      auto same = std::find_if(groups.begin(), groups.end(), [&](const BundleAssetNames& g) {
        return g.bundle_name == entry.bundle_name;
      });
      if (same == groups.end()) {
        // push_back can move the groups and invalidate `same`, so the loop goes on at once.
        groups.push_back(entry);
        continue;
      }
      for (const std::string& name : entry.asset_names) {
        if (std::find(same->asset_names.begin(), same->asset_names.end(), name) ==
            same->asset_names.end())
          same->asset_names.push_back(name);
      }
    }
  }
  return result;
}

// Makes one call per group, as SwitchTo does when loading, so a bundle named by two groups is
// counted twice both ways. A null list is passed over.
void SubLevelAssetCache::UnloadBundlesOf(const SubLevelTextureList* textures,
                                         const SubLevelPrefabList* prefabs) {
  if (textures != nullptr)
    for (const BundleAssetNames& e : textures->Groups())
      BundleManager::UnloadAssetBundle(e.bundle_name);
  if (prefabs != nullptr)
    for (const BundleAssetNames& e : prefabs->Groups())
      BundleManager::UnloadAssetBundle(e.bundle_name);
}

// An empty key gives everything up, the completed key leaves what is resident alone, and another
// key starts a new load. Pump gets here only with no asset request under way.
void SubLevelAssetCache::SwitchTo(const std::string& key) {
  skipped_.clear();
  retried_.clear();
  std::vector<std::string> extra_loads;
  // Taken out of the member so these references are released once and retries in the coming load
  // start a fresh list.
  extra_loads.swap(extra_bundle_loads_);
  if (key.empty()) {
    UnloadBundlesOf(current_textures_.get(), current_prefabs_.Get());
    for (const std::string& b : extra_loads) BundleManager::UnloadAssetBundle(b);
    current_textures_.reset();
    current_prefabs_.Reset();
    loading_key_.reset();
    pending_key_.reset();
    completed_key_.reset();
    textures_.clear();
    prefabs_.clear();
  } else if (completed_key_ && *completed_key_ == key) {
    pending_key_.reset();
    // The lists stay current, so the references from their retries go back to be released with
    // them.
    extra_bundle_loads_ = std::move(extra_loads);
    return;  // already resident
  } else {
    completed_key_.reset();
    loading_key_ = key;
    // The old lists must outlive the replacement, because their bundle names are needed for the
    // unload below. A bundle that one group in each area names goes from one reference to two and
    // back to one.
    std::unique_ptr<SubLevelTextureList> old_textures = std::move(current_textures_);
    engine::Ref<SubLevelPrefabList> old_prefabs = current_prefabs_;
    current_textures_ = BuildTextureList(key);
    auto prefabs = prefab_lists_.find(key);
    current_prefabs_ = prefabs != prefab_lists_.end() ? prefabs->second : nullptr;
    // New bundles first: the bundle manager counts, so shared bundles never reload.
    for (const BundleAssetNames& e : current_textures_->Groups())
      BundleManager::LoadAssetBundleByName(e.bundle_name);
    if (current_prefabs_)
      for (const BundleAssetNames& e : current_prefabs_->Groups())
        BundleManager::LoadAssetBundleByName(e.bundle_name);
    Drop(textures_, current_textures_.get());
    if (current_prefabs_) Drop(prefabs_, current_prefabs_.Get());
    UnloadBundlesOf(old_textures.get(), old_prefabs.Get());
    for (const std::string& b : extra_loads) BundleManager::UnloadAssetBundle(b);
  }
  engine::Resources::UnloadUnusedAssets();
  progress_index_ = 0;
}

// Goes by name alone, so an asset kept across a switch counts here and is not loaded again.
bool SubLevelAssetCache::IsResident(Kind kind, const std::string& name) const {
  const auto& list = kind == Kind::kTexture ? textures_ : prefabs_;
  return std::any_of(list.begin(), list.end(), [&](const engine::Ref<engine::Object>& a) {
    return a.Get() != nullptr && a.Get()->Name() == name;
  });
}

bool SubLevelAssetCache::IsSkipped(Kind kind, const std::string& bundle,
                                   const std::string& name) const {
  return skipped_.count(SkipKey((kind == Kind::kTexture ? "t:" : "p:") + bundle, name)) != 0;
}

// Needs a finished request. Kind, bundle and name were saved when it began, since Release may have
// reset progress_index_ in between.
void SubLevelAssetCache::TakeArrivedAsset() {
  engine::Object* asset = request_->Asset();
  if (asset == nullptr) {
    // Asking again would fail the same way every frame.
    engine::Log::Error(engine::Str("The asset '", request_name_, "' of the bundle '",
                                   request_bundle_, "' did not load; it is skipped"));
    skipped_.insert(
        SkipKey((request_kind_ == Kind::kTexture ? "t:" : "p:") + request_bundle_, request_name_));
  } else {
    auto& list = request_kind_ == Kind::kTexture ? textures_ : prefabs_;
    // Compares objects, not names, so one asset is not held twice.
    bool known =
        std::any_of(list.begin(), list.end(),
                    [asset](const engine::Ref<engine::Object>& a) { return a.Get() == asset; });
    if (!known) list.emplace_back(asset);
  }
  request_.reset();
}

// Does one thing per call: waits for the bundle, retries it, starts one asset request, or moves on
// to the next group.
void SubLevelAssetCache::StepEntry(Kind kind, const BundleAssetNames& entry) {
  const std::string& bundle = entry.bundle_name;
  if (BundleManager::IsBundleLoading(bundle)) return;
  LoadedBundle* loaded = BundleManager::GetLoadedBundle(bundle);
  engine::AssetBundle* engine_bundle = loaded != nullptr ? loaded->bundle.Get() : nullptr;
  if (engine_bundle == nullptr) {
    // insert().second is true only the first time, which limits a bundle to one retry per switch,
    // even when several groups name it. The extra load is recorded so that SwitchTo can match it
    // with an unload.
    if (retried_.insert(bundle).second) {
      engine::Log::Error(engine::Str("The bundle '", bundle, "' is not loaded; loading it again"));
      BundleManager::LoadAssetBundleByName(bundle);
      extra_bundle_loads_.push_back(bundle);
    } else {
      engine::Log::Error(
          engine::Str("The bundle '", bundle, "' did not load again; its assets are skipped"));
      ++progress_index_;
    }
    return;
  }
  // Scans from the front on each call and passes over resident and skipped names, so with Stone
  // held the next request is Moss. Falling out of the loop means the group is finished.
  for (const std::string& name : entry.asset_names) {
    if (IsResident(kind, name) || IsSkipped(kind, bundle, name)) continue;
    request_ = engine_bundle->LoadAssetAsync(name, typeid(engine::Object), nullptr);
    request_->SetPriority(kRequestPriority);
    request_kind_ = kind;
    request_bundle_ = bundle;
    request_name_ = name;
    return;
  }
  ++progress_index_;
}

void SubLevelAssetCache::Pump() {
  if (!BundleManager::IsManifestLoaded()) return;
  // A request under way is finished before a switch is considered, so a new area waits for one
  // asset at most. SwitchTo then drops that asset if the new list does not name it.
  if (request_) {
    if (!request_->IsDone()) return;
    TakeArrivedAsset();
    return;
  }
  if (loading_key_ != pending_key_) {
    if (pending_key_) {
      SwitchTo(*pending_key_);
    } else {
      loading_key_.reset();
    }
    return;
  }
  if (!loading_key_) return;
  // One index runs over both lists. With two texture groups and one prefab group, 0 and 1 are
  // textures, 2 is prefab group 2 - 2 = 0, and 3 means done.
  int textures = current_textures_ ? static_cast<int>(current_textures_->Groups().size()) : 0;
  int prefabs = current_prefabs_ ? static_cast<int>(current_prefabs_->Groups().size()) : 0;
  if (progress_index_ < textures) {
    StepEntry(Kind::kTexture, current_textures_->Groups()[progress_index_]);
  } else if (progress_index_ < textures + prefabs) {
    StepEntry(Kind::kPrefab, current_prefabs_->Groups()[progress_index_ - textures]);
  }
  // Tested after the step, so the last group's advance completes the load in the same call, as do
  // two empty lists. A step that only started a request leaves the index below the end.
  if (progress_index_ >= textures + prefabs) {
    completed_key_ = loading_key_;
    progress_index_ = 0;
    loading_key_.reset();
    pending_key_.reset();
  }
}

// The pointers do not own the assets; a later Pump, Clear or Release can drop the references
// behind them.
std::vector<engine::Object*> SubLevelAssetCache::ResidentTextures() const {
  std::vector<engine::Object*> out;
  for (const auto& t : textures_)
    if (t.Get() != nullptr) out.push_back(t.Get());
  return out;
}

std::vector<engine::Object*> SubLevelAssetCache::ResidentPrefabs() const {
  std::vector<engine::Object*> out;
  for (const auto& p : prefabs_)
    if (p.Get() != nullptr) out.push_back(p.Get());
  return out;
}

}  // namespace cindral
