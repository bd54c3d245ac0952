/*
 * Loads bundles by reference count and drives the operations that wait for them. A load enters a
 * name in the pending map; Advance, run each frame by the one registered component, moves finished
 * reads to the loaded map and then updates the operations. The manifest has to come first:
 * variants and dependencies are resolved through it, and other loads are refused until it is set.
 * A load raises the counts of a bundle and, by recursion, of its dependencies, and an unload
 * lowers the same ones, so the two must be paired. The state belongs to the World.
 */
#include "game/platform/BundleManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {
namespace {

namespace fs = std::filesystem;

// Ranks for RemapVariantName, where lower wins: an active variant ranks by its index, an inactive
// one comes after all of those, and this value means that no candidate was found.
constexpr int kNoPreference = std::numeric_limits<int>::max();
constexpr int kInactiveVariant = std::numeric_limits<int>::max() - 1;

// Without a dot, find gives npos and substr returns the whole name.
std::string BaseOf(const std::string& name) { return name.substr(0, name.find('.')); }

// The first dot splits the name: "a.b.c" has the base "a" and the variant "b.c". Without a dot the
// variant is empty.
std::string VariantOf(const std::string& name) {
  size_t dot = name.find('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

// Looked up on each call and not cached, so a change of World is noticed. Null without a World,
// which callers have to check.
BundleManager::State* BundleManager::CurrentState() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<State>() : nullptr;
}

// ---- set-up ----

std::shared_ptr<BundleManifestLoadOperation> BundleManager::Initialize() {
  State* s = CurrentState();
  if (s == nullptr) return nullptr;
  // Only InitializeWithManifest sets this flag. After an early return below, a further call goes
  // through the whole set-up again.
  if (s->initialized) return s->manifest_operation;
  // The list starts anew here, so a variant picked with SetActiveVariant has to be picked after
  // this call. InitializeWithManifest alone keeps an earlier choice.
  s->active_variants = {VariantName(BundleVariant::kStandard)};
  const char* platform = GetPlatformFolder(static_cast<int>(engine::Application::Platform()));
  if (platform == nullptr) {
    Log(kLogInfo, "this platform has no asset bundles");
    return nullptr;
  }
  fs::path base = fs::path(engine::Application::StreamingAssetsPath()) / kBundlesFolder / platform;
  SetSourceDirectory(base.string());
  // With an error code, a failing file system query reads as "no folder" and does not throw.
  std::error_code ec;
  if (!fs::is_directory(base, ec)) {
    // A build without bundles (tools, most tests): nothing streams, nothing waits, and a
    // later load says what is missing.
    Log(kLogInfo, engine::Str("no asset bundles at '", base.string(), "'"));
    return nullptr;
  }
  // The platform folder's name is also that of the manifest bundle: for "Android" it is read from
  // "Android" inside the "Android" folder.
  return InitializeWithManifest(platform);
}

void BundleManager::SetSourceDirectory(const std::string& path) {
  if (State* s = CurrentState()) s->base_path = path;
}

std::string BundleManager::BasePath() {
  State* s = CurrentState();
  return s != nullptr ? s->base_path : std::string();
}

std::shared_ptr<BundleManifestLoadOperation> BundleManager::InitializeWithManifest(
    const std::string& manifest_bundle_name) {
  State* s = CurrentState();
  if (s == nullptr) return nullptr;
  s->initialized = true;
  if (s->active_variants.empty()) s->active_variants = {VariantName(BundleVariant::kStandard)};
  // One component is enough for the World; it survives scene changes, so pending reads go on being
  // advanced while scenes are swapped.
  if (!s->component) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<BundleManager>();
  }
  // The true lets this load pass the manifest check and skips the dependencies, which only a
  // manifest could name.
  LoadAssetBundle(manifest_bundle_name, true);
  auto operation =
      std::make_shared<BundleManifestLoadOperation>(manifest_bundle_name, kManifestAssetName);
  s->operations.push_back(operation);
  s->manifest_operation = operation;
  return operation;
}

void BundleManager::SetManifest(engine::AssetBundleManifest* manifest) {
  State* s = CurrentState();
  if (s == nullptr) return;
  if (s->manifest) Log(kLogError, "a second manifest replaces the first");
  s->manifest = manifest;
}

void BundleManager::SetActiveVariant(bool high_end) {
  State* s = CurrentState();
  if (s == nullptr) return;
  std::string name = VariantName(high_end ? BundleVariant::kHighEnd : BundleVariant::kStandard);
  if (s->active_variants.empty()) {
    s->active_variants.push_back(name);
  } else {
    // Only the first entry, the most preferred, changes. Loaded bundles stay as they are; later
    // name lookups use the new order.
    s->active_variants.front() = name;
  }
}

bool BundleManager::IsHdVariant() {
  State* s = CurrentState();
  // Whatever stands first, other than the standard variant, counts as high-end; an empty list does
  // not.
  return s != nullptr && !s->active_variants.empty() &&
         s->active_variants.front() != VariantName(BundleVariant::kStandard);
}

std::string BundleManager::VariantName(BundleVariant variant) {
  return variant == BundleVariant::kHighEnd ? kHighEndVariant : kStandardVariant;
}

bool BundleManager::IsManifestLoaded() { return Manifest() != nullptr; }

engine::AssetBundleManifest* BundleManager::Manifest() {
  State* s = CurrentState();
  return s != nullptr ? s->manifest.Get() : nullptr;
}

// Initialize passes the platform enum cast to int, so the case numbers have to match that enum.
// Null means the platform has no bundles.
const char* BundleManager::GetPlatformFolder(int platform) {
  switch (platform) {
    case 1:
      return "macOS";
    case 2:
      return "Windows";
    case 8:
      return "iOS";
    case 11:
      return "Android";
    case 17:
      return "WebGL";
    default:
      return nullptr;
  }
}

void BundleManager::Log(int kind, const std::string& text) {
  // Errors are written whatever the log mode, even without a World; other kinds need a World and
  // log mode 0.
  if (kind == kLogError) {
    engine::Log::Error(engine::Str(kLogPrefix, text));
    return;
  }
  State* s = CurrentState();
  if (s != nullptr && s->log_mode == 0) engine::Log::Info(engine::Str(kLogPrefix, text));
}

// ---- variants ----

std::string BundleManager::RemapVariantName(const std::string& raw_name) {
  // Bundle names are lower case, as the manifest and the files have them: a name written in
  // another case is the same bundle, for its load and its unload alike.
  std::string name = engine::ToLower(raw_name);
  engine::AssetBundleManifest* manifest = Manifest();
  State* s = CurrentState();
  if (manifest == nullptr || s == nullptr) {
    Log(kLogError, engine::Str("the manifest is not loaded; '", name, "' is used as it stands"));
    return name;
  }
  // Only the base is compared, so a variant written in the request does not bind the choice. With
  // the active variants "a", "b", the candidates "tree.b" and "tree.a" rank 1 and 0, and "tree.a"
  // is chosen even for "tree.b".
  std::string base = BaseOf(name);
  int best = kNoPreference;
  std::string chosen;
  for (const std::string& candidate : manifest->GetAllAssetBundlesWithVariant()) {
    if (BaseOf(candidate) != base) continue;
    auto it = std::find(s->active_variants.begin(), s->active_variants.end(), VariantOf(candidate));
    int preference = it != s->active_variants.end()
                         ? static_cast<int>(it - s->active_variants.begin())
                         : kInactiveVariant;
    // Strictly less: among candidates of equal rank the first in the manifest's list stays. This
    // matters when several inactive variants compete.
    if (preference < best) {
      best = preference;
      chosen = candidate;
    }
  }
  if (best == kInactiveVariant) {
    engine::Log::Warning(
        engine::Str(kLogPrefix, "no active variant of '", name, "'; '", chosen, "' is used"));
  }
  // A bundle without variants is not among the candidates and comes back under its own lower-case
  // name.
  return best == kNoPreference ? name : chosen;
}

// ---- loading and unloading ----

void BundleManager::LoadAssetBundleByName(const std::string& name) {
  LoadAssetBundle(RemapVariantName(name), false);
}

bool BundleManager::LoadAssetBundle(const std::string& name, bool is_manifest) {
  State* s = CurrentState();
  if (s == nullptr) return false;
  // Refused before a count is raised, so a load that returns false needs no unload.
  if (!is_manifest && !s->manifest) {
    Log(kLogError, engine::Str("'", name, "' cannot load before the manifest"));
    return false;
  }
  LoadAssetBundleInternal(*s, name, is_manifest);
  if (!is_manifest) LoadDependencies(*s, name);
  return true;
}

// An empty result lets the load go on. The text check has to come before the join: fs::path drops
// the base when an absolute name is appended to it.
std::string BundleManager::WhyFolderLeadsOut(const std::string& name) {
  // A manifest names its bundles and their dependencies: folders of the platform's, never a
  // path of their own choosing.
  if (!engine::FileUtil::IsSafeRelativePath(name))
    return engine::Str("the name '", engine::OneLine(name),
                       "' is no folder of the bundles: a relative path without '..' segments");
  State* s = CurrentState();
  const std::string folder = (fs::path(s != nullptr ? s->base_path : "") / name).string();
  // Safe as text, the folder (or the platform's, or the bundles' above it) could still lead out
  // of the content through a symbolic link.
  if (std::string out =
          engine::WhyOutsideFolder(folder, engine::Application::StreamingAssetsPath());
      !out.empty())
    return engine::Str("its folder lies outside the streaming assets (", out, ")");
  return std::string();
}

void BundleManager::LoadAssetBundleInternal(State& s, const std::string& name, bool is_manifest) {
  // Counted before the early return, so a request for a bundle already loaded or being read counts
  // too. Two loads of one name cause one read and a count of 2, and need two unloads.
  ++s.reference_counts[name];
  if (s.loaded.count(name) != 0 || s.pending.count(name) != 0) return;
  Log(kLogInfo, engine::Str("loading ", is_manifest ? "the manifest bundle " : "", "'", name, "'"));
  const std::string folder = (fs::path(s.base_path) / name).string();
  if (std::string out = WhyFolderLeadsOut(name); !out.empty()) {
    // Never read: it fails as a bundle that cannot be read does, with what waits on it.
    auto refused = std::make_shared<engine::AssetBundleCreateRequest>(folder);
    refused->SetError(out);
    refused->Finish(true);
    // Left for Advance to report: the operation that asked is listed only after this returns, so
    // failing the waiting ones here would miss it.
    s.pending[name] = std::move(refused);
    return;
  }
  s.pending[name] = engine::AssetBundle::LoadFromFileAsync(folder);
}

void BundleManager::LoadDependencies(State& s, const std::string& name) {
  if (!s.manifest) {
    Log(kLogError, engine::Str("the dependencies of '", name, "' are unknown without a manifest"));
    return;
  }
  auto it = s.dependencies.find(name);
  // Resolved on the first load only. Later loads and unloads reuse the record, so the same names
  // are counted up and down even if the active variant changes in between.
  if (it == s.dependencies.end()) {
    std::vector<std::string> resolved;
    for (const std::string& d : s.manifest->GetDirectDependencies(name))
      resolved.push_back(RemapVariantName(d));
    // Recorded even when the list is empty, so that unloading a bundle without dependencies finds
    // its entry.
    it = s.dependencies.emplace(name, std::move(resolved)).first;
  }
  // A copy: loading a dependency may record more dependencies.
  std::vector<std::string> dependencies = it->second;
  for (const std::string& d : dependencies) LoadAssetBundle(d, false);
}

void BundleManager::UnloadAssetBundle(const std::string& name) {
  State* s = CurrentState();
  if (s == nullptr) return;
  UnloadResolved(*s, RemapVariantName(name));
}

// Mirrors LoadAssetBundle: the dependencies are released on each call, not just when the count
// reaches zero. If A needs B, two loads of A give both a count of 2, and one unload leaves both at
// 1.
void BundleManager::UnloadResolved(State& s, const std::string& name) {
  UnloadAssetBundleInternal(s, name);
  UnloadDependencies(s, name);
}

void BundleManager::UnloadAssetBundleInternal(State& s, const std::string& name) {
  auto count = s.reference_counts.find(name);
  if (count == s.reference_counts.end()) {
    Log(kLogError, engine::Str("'", name, "' was never loaded and cannot be unloaded"));
    return;
  }
  // Held at zero, so surplus unloads cannot cancel a later load.
  count->second = std::max(count->second - 1, 0);
  if (count->second != 0) return;
  // Its own record decides: a dependency still being read must not keep it in memory.
  auto loaded = s.loaded.find(name);
  // A bundle still being read has no entry here. Its count is now 0, and Advance drops it when the
  // read ends.
  if (loaded == s.loaded.end()) return;
  if (engine::AssetBundle* bundle = loaded->second.bundle.Get()) bundle->Unload(false);
  s.loaded.erase(loaded);
  Log(kLogInfo, engine::Str("unloaded '", name, "'"));
  // Nothing brings it back for an operation still waiting on it.
  FailWaitingOperations(s, name, engine::Str("the bundle '", name, "' was let go before use"));
}

void BundleManager::UnloadDependencies(State& s, const std::string& name) {
  auto it = s.dependencies.find(name);
  if (it == s.dependencies.end()) {
    Log(kLogError, engine::Str("'", name, "' has no recorded dependencies to unload"));
    return;
  }
  // Recorded with their variants resolved: released as they were loaded, whatever the active
  // variant is now.
  std::vector<std::string> dependencies = it->second;
  for (const std::string& d : dependencies) UnloadResolved(s, d);
}

LoadedBundle* BundleManager::GetLoadedBundle(const std::string& name) {
  return FindLoadedBundle(RemapVariantName(name));
}

// Takes a resolved name, unlike GetLoadedBundle, so operations can poll it each frame without a
// variant lookup. Null while the bundle or one of its direct dependencies is not loaded. The
// pointer leads into the loaded map and must not be kept beyond an unload.
LoadedBundle* BundleManager::FindLoadedBundle(const std::string& name) {
  State* s = CurrentState();
  if (s == nullptr) return nullptr;
  auto it = s->loaded.find(name);
  if (it == s->loaded.end()) return nullptr;
  auto deps = s->dependencies.find(name);
  // A bundle without a record, such as the manifest's own, is ready as soon as it is loaded.
  if (deps != s->dependencies.end()) {
    for (const std::string& d : deps->second)
      if (s->loaded.count(d) == 0) return nullptr;
  }
  return &it->second;
}

bool BundleManager::IsBundleLoading(const std::string& raw_name) {
  State* s = CurrentState();
  if (s == nullptr) return false;
  std::string name = RemapVariantName(raw_name);
  // Until the bundle itself is loaded its own read decides; afterwards a direct dependency still
  // being read keeps the answer true.
  if (s->loaded.count(name) == 0) return s->pending.count(name) != 0;
  auto deps = s->dependencies.find(name);
  if (deps == s->dependencies.end()) return false;
  return std::any_of(deps->second.begin(), deps->second.end(),
                     [s](const std::string& d) { return s->pending.count(d) != 0; });
}

// ---- operations ----

std::shared_ptr<BundleAssetLoadOperation> BundleManager::LoadAssetAsync(
    const std::string& raw_bundle, const std::string& asset_name, std::type_index type,
    engine::AssetBundle::Accepts accepts) {
  std::string bundle = RemapVariantName(raw_bundle);
  Log(kLogInfo, engine::Str("loading the asset '", asset_name, "' of '", bundle, "'"));
  // The counts rise here and do not fall when the operation finishes: the caller pairs this with
  // UnloadAssetBundle once done with the bundle.
  bool accepted = LoadAssetBundle(bundle, false);
  auto operation = std::make_shared<BundleAssetLoadOperation>(bundle, asset_name, type, accepts);
  // A refused load would never arrive: the operation finishes with the failure instead.
  if (!accepted)
    operation->SetError(
        engine::Str("'", asset_name, "' of '", bundle, "' was asked for before the manifest"));
  // A refused operation is listed as well; its first Update returns false, which removes it.
  // Without a World it is only returned, with its error already set.
  if (State* s = CurrentState()) s->operations.push_back(operation);
  return operation;
}

std::shared_ptr<BundleSceneLoadOperation> BundleManager::LoadLevelAsync(
    const std::string& raw_bundle, const std::string& scene_name, bool additive) {
  Log(kLogInfo, engine::Str("loading the scene '", scene_name, "' of '", raw_bundle, "'"));
  std::string bundle = RemapVariantName(raw_bundle);
  // Same order as in LoadAssetAsync: the bundle is counted and its read begun before the operation
  // that waits on it is listed.
  bool accepted = LoadAssetBundle(bundle, false);
  auto operation = std::make_shared<BundleSceneLoadOperation>(bundle, scene_name, additive);
  if (!accepted)
    operation->SetError(engine::Str("the scene '", scene_name, "' of '", bundle,
                                    "' was asked for before the manifest"));
  if (State* s = CurrentState()) s->operations.push_back(operation);
  return operation;
}

void BundleManager::FailWaitingOperations(State& s, const std::string& name,
                                          const std::string& why) {
  for (const auto& operation : s.operations) {
    // A started operation has its engine request and no longer waits. One with an error keeps it,
    // so the first cause is the one reported.
    if (operation->Started() || !operation->Error().empty()) continue;
    bool waits = operation->BundleName() == name;
    // An operation on A also fails when B, a direct dependency of A, is lost, because
    // FindLoadedBundle would stay null for A.
    auto deps = s.dependencies.find(operation->BundleName());
    if (!waits && deps != s.dependencies.end())
      waits = std::find(deps->second.begin(), deps->second.end(), name) != deps->second.end();
    if (waits) operation->SetError(why);
  }
}

// ---- per frame ----

void BundleManager::Awake() {
  State* s = CurrentState();
  if (s == nullptr) return;
  // The first component to wake keeps the role; a later one stays idle, as Update compares itself
  // with the registered one.
  if (s->component && s->component.Get() != this) {
    engine::Log::Warning("A second bundle manager component does nothing", this);
    return;
  }
  s->component = this;
}

void BundleManager::OnDestroy() {
  State* s = CurrentState();
  // Only the registered component clears the entry, so destroying a surplus one does not stop the
  // loading.
  if (s != nullptr && s->component.Get() == this) s->component.Reset();
}

void BundleManager::Update() {
  State* s = CurrentState();
  if (s == nullptr || s->component.Get() != this) return;
  Advance(*s);
}

// Reads are settled before the operations are updated, so an operation whose last bundle arrived
// can start its request in the same frame.
void BundleManager::Advance(State& s) {
  std::vector<std::string> finished;
  for (const auto& [name, request] : s.pending) {
    if (!request->IsDone()) continue;
    // Names are collected and erased after the loop, since erasing from the map inside it would
    // invalidate the iterator in use.
    finished.push_back(name);
    engine::AssetBundle* bundle = request->Bundle();
    if (bundle == nullptr) {
      std::string why = engine::Str("cannot read the bundle '", name, "': ", request->Error());
      Log(kLogError, why);
      FailWaitingOperations(s, name, why);
      // Nothing enters the loaded map. As the name also leaves pending below, a later load reads
      // the bundle again.
      continue;
    }
    s.loaded[name] = LoadedBundle{engine::Ref<engine::AssetBundle>(bundle)};
    if (s.reference_counts[name] == 0) {
      // Let go while it was read. Only the bundle goes: its dependencies were released then.
      Log(kLogInfo, engine::Str("'", name, "' was unloaded while it was read"));
      bundle->Unload(false);
      s.loaded.erase(name);
      FailWaitingOperations(s, name,
                            engine::Str("the bundle '", name, "' was let go while it was read"));
    }
  }
  for (const std::string& name : finished) s.pending.erase(name);

  // By index: an operation's update may hand out new operations.
  for (size_t i = 0; i < s.operations.size();) {
    // A copy of the pointer, not a reference: the vector may reallocate if the update adds
    // operations.
    std::shared_ptr<AssetBundleLoadOperation> operation = s.operations[i];
    if (operation->Update()) {
      ++i;
    } else {
      // The index stays, because the next operation moves into this slot.
      s.operations.erase(s.operations.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// ---- inspection ----

int BundleManager::ReferenceCount(const std::string& name) {
  State* s = CurrentState();
  if (s == nullptr) return 0;
  auto it = s->reference_counts.find(name);
  return it != s->reference_counts.end() ? it->second : 0;
}

// Looks at the bundle alone; FindLoadedBundle also asks for its direct dependencies.
bool BundleManager::IsLoaded(const std::string& name) {
  State* s = CurrentState();
  return s != nullptr && s->loaded.count(name) != 0;
}

bool BundleManager::IsReading(const std::string& name) {
  State* s = CurrentState();
  return s != nullptr && s->pending.count(name) != 0;
}

// Counts operations that still need updates; Advance removes one as soon as its Update returns
// false, which can be before its result is there.
int BundleManager::OperationCount() {
  State* s = CurrentState();
  return s != nullptr ? static_cast<int>(s->operations.size()) : 0;
}

void BundleManager::RegisterType(engine::TypeBuilder<BundleManager>& t) {
  t.Base<engine::Behaviour>().ExecutionOrder(-200);
}

}  // namespace cindral
