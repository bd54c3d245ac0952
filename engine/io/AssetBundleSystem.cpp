/*
 * Queues bundle reads and asset loads stamped with the frame they were asked in, and carries them
 * out in EndOfFrame once a later frame has come. Immediate and queued reads share Read, which
 * lists a bundle only after its folder could be read. The first bundle read within a World also
 * installs a scene source there, which searches whatever bundles are loaded at the time of each
 * call.
 */
#include "engine/io/AssetBundleSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two spellings of one folder name the same bundle.
std::string CanonicalFolder(const std::string& path) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::path(path), ec);
  // On an error the path is only normalized as text. Trailing separators are then cut, because
  // "a/b/" would not equal "a/b" and its filename, which becomes the bundle's name, would be
  // empty.
  std::string out = ec ? fs::path(path).lexically_normal().string() : canonical.string();
  while (out.size() > 1 && (out.back() == '/' || out.back() == '\\')) out.pop_back();
  return out;
}

int CurrentFrame() {
  World* world = World::Current();
  return world != nullptr ? world->Clock().frame_count : 0;
}

}  // namespace

AssetBundleSystem::~AssetBundleSystem() = default;

AssetBundleSystem* AssetBundleSystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<AssetBundleSystem>() : nullptr;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleSystem::StartRead(const std::string& path) {
  auto request = std::make_shared<AssetBundleCreateRequest>(path);
  reads_.push_back(PendingRead{request, CurrentFrame()});
  return request;
}

AssetBundle* AssetBundleSystem::ReadNow(const std::string& path, std::string& error) {
  return Read(path, error);
}

AssetBundle* AssetBundleSystem::Read(const std::string& path, std::string& error) {
  std::string folder = CanonicalFolder(path);
  for (const auto& b : bundles_) {
    if (b->FolderPath() == folder) {
      error = Str("the bundle '", b->Name(), "' is already loaded (", path, ")");
      return nullptr;
    }
  }
  std::string name = fs::path(folder).filename().string();
  auto bundle = std::make_unique<AssetBundle>(name, folder);
  if (!bundle->ReadListing(error)) return nullptr;
  AssetBundle* raw = bundle.get();
  bundles_.push_back(std::move(bundle));
  InstallSceneSource();
  return raw;
}

std::shared_ptr<AssetBundleRequest> AssetBundleSystem::StartAssetLoad(
    AssetBundle* bundle, const std::string& name, std::type_index want,
    AssetBundle::Accepts accepts) {
  auto request = std::make_shared<AssetBundleRequest>();
  loads_.push_back(
      PendingLoad{request, Ref<AssetBundle>(bundle), name, want, accepts, CurrentFrame()});
  return request;
}

void AssetBundleSystem::Release(AssetBundle* bundle) {
  auto it =
      std::find_if(bundles_.begin(), bundles_.end(),
                   [bundle](const std::unique_ptr<AssetBundle>& b) { return b.get() == bundle; });
  if (it == bundles_.end()) return;
  // Moved out before the erase, which would otherwise free the bundle while DestroyImmediate still
  // needs it.
  std::unique_ptr<AssetBundle> owned = std::move(*it);
  bundles_.erase(it);
  World* world = World::Current();
  if (world == nullptr) return;  // freed here; Refs read null all the same
  world->DestroyImmediate(owned.get());
  world->Bury(std::move(owned));
}

std::vector<AssetBundle*> AssetBundleSystem::Bundles() const {
  std::vector<AssetBundle*> out;
  for (const auto& b : bundles_) out.push_back(b.get());
  return out;
}

AssetBundle* AssetBundleSystem::FindScene(const std::string& scene_name) const {
  // Searched from the back, so a later bundle hides an earlier one's scene of the same name.
  for (auto it = bundles_.rbegin(); it != bundles_.rend(); ++it)
    if (!(*it)->ScenePath(scene_name).empty()) return it->get();
  return nullptr;
}

void AssetBundleSystem::InstallSceneSource() {
  if (source_installed_) return;
  World* world = World::Current();
  // The flag is still unset here, so the next successful read tries again.
  if (world == nullptr) return;
  source_installed_ = true;
  // The system lives as long as its World, and with it the scene system holding the source.
  world->Scenes().AddSource([this](const std::string& name, SceneBuilder& builder) {
    AssetBundle* bundle = FindScene(name);
    if (bundle == nullptr) return false;
    builder = SceneFile::FileBuilder(bundle->ScenePath(name));
    return true;
  });
}

void AssetBundleSystem::EndOfFrame() {
  if (reads_.empty() && loads_.empty()) return;
  int frame = CurrentFrame();
  // Handlers of a finished request may ask for more; those wait for a later frame.
  std::vector<PendingRead> due_reads;
  std::erase_if(reads_, [&](PendingRead& r) {
    // A request made in frame 5 stays queued at the end of frame 5 and is taken at the end of
    // frame 6. Moving it out is fine because returning true erases the emptied entry.
    if (r.frame >= frame) return false;
    due_reads.push_back(std::move(r));
    return true;
  });
  std::vector<PendingLoad> due_loads;
  std::erase_if(loads_, [&](PendingLoad& l) {
    if (l.frame >= frame) return false;
    due_loads.push_back(std::move(l));
    return true;
  });
  // Reads run before loads, and each request gets its result before Finish, so that whoever is
  // told of the end finds the bundle or the error in place.
  for (PendingRead& r : due_reads) {
    std::string error;
    AssetBundle* bundle = Read(r.request->Path(), error);
    if (bundle != nullptr) {
      r.request->SetBundle(bundle);
    } else {
      r.request->SetError(error);
    }
    r.request->Finish(bundle == nullptr);
  }
  for (PendingLoad& l : due_loads) {
    // Null when the bundle was released after the request was made, in which case the load fails
    // without touching it.
    AssetBundle* bundle = l.bundle.Get();
    Object* asset = bundle != nullptr ? bundle->LoadAsset(l.name, l.want, l.accepts) : nullptr;
    l.request->SetAsset(asset);
    l.request->Finish(asset == nullptr);
  }
}

}  // namespace engine
