/*
 * Finds the assets of a World by resource path, makes them from files or takes them ready-made,
 * and unloads them again. Load asks the memo, then the added assets, then the files of the
 * matching folder, where LoadFromFile lets DataFor and TextFor build the object. The slots in
 * files_ and added_ hold the objects, while owned_ maps an object to the address of its slot;
 * Adopt and Release keep the two in step. References inside data assets come back into Load
 * through a codec. Queued loads and the sweep of unused assets wait for EndOfFrame.
 */
#include "engine/io/AssetStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/io/FileUtil.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Deeper chains of data assets naming each other are taken for a content mistake.
constexpr int kMaxDepth = 32;

// Symbolic links are followed here, so a link to a regular file counts; an entry whose type cannot
// be read does not.
bool IsAsset(const fs::directory_entry& entry) {
  std::string name = entry.path().filename().string();
  if (name.empty() || name.front() == '.') return false;
  if (EqualsIgnoreCase(entry.path().extension().string(), ".meta")) return false;
  std::error_code ec;
  return entry.is_regular_file(ec);
}

bool IsHidden(const fs::path& p) {
  std::string name = p.filename().string();
  return !name.empty() && name.front() == '.';
}

// Either separator is taken, so "ui\hero" and "ui/hero" end up as the same key in memo_ and
// added_.
std::string NormalizePath(const std::string& path) {
  std::string out = ReplaceAll(path, "\\", "/");
  return out;
}

// The folder child named `name`, exactly, else in any case; empty when none.
fs::path FindChildFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  // An exact name wins over one in another case, and the folder is listed only when there is no
  // exact one.
  if (fs::is_directory(exact, ec)) return exact;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    std::error_code type_ec;
    if (entry.is_directory(type_ec) && EqualsIgnoreCase(entry.path().filename().string(), name))
      return entry.path();
  }
  return fs::path();
}

// The folder of a resource folder path ("" for the root); empty when missing.
fs::path FindFolder(const fs::path& root, const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return fs::path();
  fs::path at = root;
  if (folder.empty()) return at;
  for (const std::string& part : Split(folder, '/')) {
    // Each part is looked up in the folder found before it: "ui/icons" goes from the root to its
    // ui folder, then to icons inside that. The first missing part ends the search.
    at = FindChildFolder(at, part);
    if (at.empty()) return at;
  }
  return at;
}

// Files of the folder whose name without extension is `stem`: exact matches, else matches in
// any case; sorted by file name.
std::vector<fs::path> FindFiles(const fs::path& folder, const std::string& stem) {
  std::vector<fs::path> exact;
  std::vector<fs::path> loose;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!IsAsset(entry)) continue;
    // Only the last extension is dropped: "hero.v2.json" has the stem "hero.v2", so its resource
    // path keeps the ".v2".
    std::string name = entry.path().stem().string();
    if (name == stem) {
      exact.push_back(entry.path());
    } else if (EqualsIgnoreCase(name, stem)) {
      loose.push_back(entry.path());
    }
  }
  std::vector<fs::path>& found = exact.empty() ? loose : exact;
  // Directory listings come in no fixed order. Load takes the first file that suits, so sorting
  // makes the choice repeatable: "hero.json" is tried before "hero.png".
  std::sort(found.begin(), found.end());
  return found;
}

// With the root "/game/Resources", the file "/game/Resources/ui/Hero.png" gives "ui/Hero". The
// work is on the text alone, so the file path must start with the root as FindFolder builds it.
std::string ResourcePathOf(const fs::path& root, const fs::path& file) {
  fs::path relative = file.lexically_relative(root);
  relative.replace_extension();
  return relative.generic_string();
}

// Walks nested lists and maps. An object met twice is pushed twice, which SweepUnused needs
// because it counts references, not targets.
void CollectObjects(const Variant& value, std::vector<Object*>& out) {
  if (Object* o = value.AsObject()) {
    out.push_back(o);
  } else if (const VariantList* list = value.AsList()) {
    for (const Variant& item : *list) CollectObjects(item, out);
  } else if (const VariantMap* map = value.AsMap()) {
    for (const auto& [name, item] : *map) CollectObjects(item, out);
  }
}

std::map<std::string, AssetStore::FileDecoder>& Decoders() {
  // Made on the first call, so a decoder can be registered while other static objects are still
  // being set up.
  static auto* decoders = new std::map<std::string, AssetStore::FileDecoder>();  // never freed
  return *decoders;
}

AssetStore::FileDecoder DecoderFor(const fs::path& file) {
  std::string extension = ToLower(file.extension().string());
  auto it = Decoders().find(extension);
  return it == Decoders().end() ? nullptr : it->second;
}

// Works on the type alone, since DataFor must decide before an object exists; Add and Unload apply
// the same rule to objects by dynamic_cast.
bool IsSceneType(const TypeInfo& type) {
  return type.Name() == "GameObject" || type.IsA("Component");
}

}  // namespace

// owned_ is cleared first because it holds raw addresses of slots that lie inside added_ and
// files_.
AssetStore::~AssetStore() {
  // Assets that name each other go together; no Ref is followed on the way.
  owned_.clear();
  added_.clear();
  files_.clear();
}

// A second decoder for an extension replaces the first. A file already marked kPlain is not
// decoded again, so decoders should be registered before files of their kind are loaded.
void AssetStore::RegisterFileDecoder(const std::string& extension, FileDecoder decoder) {
  Decoders()[ToLower(extension)] = decoder;
}

AssetStore* AssetStore::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<AssetStore>() : nullptr;
}

Object* AssetStore::Load(const std::string& raw_path, std::type_index want, Accepts accepts) {
  if (!FileUtil::IsSafeRelativePath(raw_path)) {
    Log::Error(Str("Resources: refusing the unsafe path '", raw_path,
                   "' (it must be relative, without empty, '.' or '..' parts)"));
    return nullptr;
  }
  // depth_ counts the data assets whose fields are being read right now. A chain of 32 assets
  // loads, and a reference in the 32nd is refused, even one to an asset already in memory, as this
  // test comes before the memo.
  if (depth_ >= kMaxDepth) {
    Log::Error(Str("Resources: assets name each other more than ", kMaxDepth, " deep at '",
                   raw_path, "'; the reference is left empty"));
    return nullptr;
  }
  std::string path = NormalizePath(raw_path);
  // When this is true accepts is not called, which is what makes a null accepts allowed.
  bool any = want == std::type_index(typeid(Object)) || accepts == nullptr;
  auto key = std::make_pair(path, want);
  auto memo = memo_.find(key);
  if (memo != memo_.end()) {
    auto life = memo->second.life.lock();
    // The object pointer may dangle after an unload, so it is returned only when the weak life
    // still locks and says alive; otherwise the entry goes and the search starts afresh.
    if (life && life->alive) return memo->second.object;
    memo_.erase(memo);
  }
  Object* found = nullptr;
  auto added = added_.find(path);
  // An added asset of another class does not block the path; the files are searched next.
  if (added != added_.end() && (any || accepts(added->second.get()))) found = added->second.get();
  if (found == nullptr) {
    World* world = World::Current();
    if (world == nullptr || world->Settings().resources_path.empty()) return nullptr;
    fs::path root(world->Settings().resources_path);
    size_t slash = path.rfind('/');
    // "ui/icons/star" splits into the folder "ui/icons" and the stem "star"; a path without a
    // slash is looked up in the root itself.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    fs::path dir = FindFolder(root, folder);
    if (dir.empty()) return nullptr;
    for (const fs::path& file : FindFiles(dir, stem)) {
      found = LoadFromFile(root, file, ResourcePathOf(root, file), want, accepts);
      if (found != nullptr) break;
    }
  }
  // Only hits are remembered, so a file that appears after a failed Load can still be found by the
  // next one.
  if (found != nullptr) memo_[key] = Memo{found, found->Life()};
  return found;
}

std::vector<Object*> AssetStore::LoadAll(const std::string& raw_folder, std::type_index want,
                                         Accepts accepts) {
  std::vector<Object*> out;
  // Trailing slashes go before the check, since IsSafeRelativePath refuses the empty last part of
  // "ui/". An empty folder skips the check and means the root.
  std::string folder = NormalizePath(raw_folder);
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  if (!folder.empty() && !FileUtil::IsSafeRelativePath(folder)) {
    Log::Error(Str("Resources: refusing the unsafe folder '", raw_folder, "'"));
    return out;
  }
  bool any = want == std::type_index(typeid(Object)) || accepts == nullptr;
  World* world = World::Current();
  std::string root_text = world != nullptr ? world->Settings().resources_path : std::string();
  fs::path dir = root_text.empty() ? fs::path() : FindFolder(fs::path(root_text), folder);
  if (!dir.empty()) {
    fs::path root(root_text);
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, ec), end;
    // An error ends the walk, and the files gathered up to then are still loaded.
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code type_ec;
      if (it->is_directory(type_ec) && IsHidden(it->path())) {
        // Skips everything below a hidden folder; without it the walk would go down into the
        // folder after the continue.
        it.disable_recursion_pending();
        continue;
      }
      if (IsAsset(*it)) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      if (Object* o = LoadFromFile(root, file, ResourcePathOf(root, file), want, accepts))
        out.push_back(o);
    }
  } else if (!folder.empty()) {
    if (Object* o = Load(folder, want, accepts)) out.push_back(o);
  }
  // The slash keeps "ui" from matching "uikit/a". The empty prefix matches every added asset.
  std::string prefix = folder.empty() ? std::string() : folder + "/";
  for (auto& [path, asset] : added_) {
    if (!StartsWith(path, prefix) && path != folder) continue;
    if (any || accepts(asset.get())) out.push_back(asset.get());
  }
  // std::unique drops only neighbours, so equal pointers are first brought together. Duplicates do
  // occur: for an asset added at "ui/hero" with no such folder, LoadAll("ui/hero") gets it from
  // Load and again from the loop over added_.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  std::sort(out.begin(), out.end(), [this](const Object* a, const Object* b) {
    if (a->Name() != b->Name()) return a->Name() < b->Name();
    return PathOf(a) < PathOf(b);
  });
  return out;
}

// Several files can share a resource path, so the entry belongs to the file path. One file can
// hold both a data and a text object at once, each made when first asked for.
Object* AssetStore::LoadFromFile(const fs::path& root, const fs::path& file,
                                 const std::string& resource_path, std::type_index want,
                                 Accepts accepts) {
  // References to std::map elements survive later inserts. Nested loads that add files rely on
  // this, and so do the slot addresses kept by Adopt.
  FileEntry& entry = files_[file.string()];
  // An empty resource path marks a file seen for the first time, so the folder check below runs
  // once per file.
  if (entry.resource_path.empty()) {
    entry.resource_path = resource_path;
    // Safe as a name, a resource could still lead out of the folder through a symbolic link
    // (a folder of it, or the file): said once, and never read.
    if (std::string out = WhyOutsideFolder(file.string(), root.string()); !out.empty()) {
      Log::Error(
          Str("Resources: '", resource_path, "' is not loaded from '", file.string(), "': ", out));
      entry.kind = FileKind::kOutside;
    }
  }
  if (entry.kind == FileKind::kOutside) return nullptr;
  // Done before either slot is used, so that the tests for a filled slot below do not hand out a
  // destroyed object.
  DropIfDestroyed(entry.text);
  DropIfDestroyed(entry.data);
  bool text_wanted = want == std::type_index(typeid(TextAsset));
  bool any = want == std::type_index(typeid(Object)) || accepts == nullptr;
  if (!text_wanted) {
    if (Object* data = DataFor(entry, file, want, accepts, any)) return data;
  }
  if (text_wanted || any) return TextFor(entry, file);
  return nullptr;
}

// Gives the file's own asset, making it if needed, or null when the file has none or it is of
// another class. The kind records what was learned: kPlain stops further attempts, while kData
// lets an unloaded asset be made again.
Object* AssetStore::DataFor(FileEntry& entry, const fs::path& file, std::type_index want,
                            Accepts accepts, bool any) {
  if (entry.data) return (any || accepts(entry.data.get())) ? entry.data.get() : nullptr;
  if (entry.kind == FileKind::kPlain) return nullptr;
  if (!EqualsIgnoreCase(file.extension().string(), ".json")) {
    // Set before decoding, so a missing decoder or bytes that do not decode are not tried again at
    // each Load.
    entry.kind = FileKind::kPlain;
    FileDecoder decoder = DecoderFor(file);
    std::string bytes;
    if (decoder == nullptr || !FileUtil::ReadFile(file.string(), bytes)) return nullptr;
    entry.data = decoder(bytes, file.stem().string());
    if (!entry.data) return nullptr;
    entry.kind = FileKind::kData;
    Object* asset = entry.data.get();
    Adopt(entry.data, entry.resource_path, false);
    return (any || accepts(asset)) ? asset : nullptr;
  }
  std::string text;
  // The kind stays as it was after a failed read, so the next Load tries the file again.
  if (!FileUtil::ReadFile(file.string(), text)) {
    Log::Warning(Str("Resources: cannot read '", file.string(), "'"));
    return nullptr;
  }
  std::string why;
  std::optional<json> parsed = ParseJson(text, file.string(), &why);
  json j = parsed ? std::move(*parsed) : json(json::value_t::discarded);
  if (j.is_discarded()) {
    Log::Warning(Str("Resources: ", why, " (not valid JSON; it loads only as text)"));
    entry.kind = FileKind::kPlain;
    return nullptr;
  }
  // A JSON file is a data asset when it names a type; other JSON is text.
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    entry.kind = FileKind::kPlain;
    return nullptr;
  }
  // This refers into j, which must stay alive and keep its "type" while the name is in use.
  const std::string& type_name = j["type"].get_ref<const std::string&>();
  const TypeInfo* type = TypeRegistry::Global().Find(type_name);
  const char* problem = nullptr;
  if (type == nullptr) {
    problem = "is not a registered type";
  } else if (IsSceneType(*type)) {
    problem = "is a scene type, not an asset type";
  } else if (type->IsAbstract()) {
    problem = "is abstract";
  }
  if (problem != nullptr) {
    // Plain JSON may have a "type" of its own; only a file shaped as a data asset is wrong.
    if (j.contains("fields"))
      Log::Warning(Str("Resources: the data asset '", file.string(), "' names '", type_name,
                       "', which ", problem, "; it loads only as text"));
    entry.kind = FileKind::kPlain;
    return nullptr;
  }
  entry.kind = FileKind::kData;
  if (!any) {
    // Turns a request for another class away before an object is made. A wanted class the registry
    // does not know cannot be compared here, so the object is made and accepts decides at the end.
    const TypeInfo* wanted = TypeRegistry::Global().Find(want);
    if (wanted != nullptr && !type->IsA(wanted)) return nullptr;
  }
  entry.data = type->Create();
  if (!entry.data) return nullptr;
  entry.data->SetName(file.stem().string());
  Object* asset = entry.data.get();
  // Owned before its fields are read, so assets naming each other find it.
  Adopt(entry.data, entry.resource_path, false);
  if (j.contains("fields")) {
    ReferenceCodec codec;
    // Reading a field can therefore load further files before this asset is complete. If A names B
    // and B names A, the inner Load finds A in its slot with its fields only partly set, and the
    // cycle ends there.
    codec.resolve = [this](const std::string& path, const FieldType& field_type) -> Object* {
      return Load(path, field_type.ref_type, field_type.accepts);
    };
    codec.write = [this](const Object* o) { return PathOf(o); };
    ++depth_;
    ApplyJsonFields(*asset, j["fields"], codec, Str("Resources/", entry.resource_path));
    --depth_;
  }
  // Setting the fields can run a good deal of other code; an asset destroyed meanwhile is not
  // handed out.
  if (asset->IsDestroyed()) return nullptr;
  return (any || accepts(asset)) ? asset : nullptr;
}

Object* AssetStore::TextFor(FileEntry& entry, const fs::path& file) {
  if (entry.text) return entry.text.get();
  std::string bytes;
  if (!FileUtil::ReadFile(file.string(), bytes)) {
    Log::Warning(Str("Resources: cannot read '", file.string(), "'"));
    return nullptr;
  }
  entry.text = std::make_unique<TextAsset>(file.stem().string(), std::move(bytes));
  Adopt(entry.text, entry.resource_path, false);
  return entry.text.get();
}

// Takes ownership in every case: an asset that is refused is freed on return.
Object* AssetStore::Add(const std::string& raw_path, std::unique_ptr<Object> asset) {
  if (!asset) {
    Log::Error(Str("Resources: no asset was given to add at '", raw_path, "'"));
    return nullptr;
  }
  if (!FileUtil::IsSafeRelativePath(raw_path)) {
    Log::Error(Str("Resources: refusing to add an asset at the unsafe path '", raw_path, "'"));
    return nullptr;
  }
  if (dynamic_cast<GameObject*>(asset.get()) != nullptr ||
      dynamic_cast<Component*>(asset.get()) != nullptr) {
    Log::Error(Str("Resources: a scene object cannot be added as the asset '", raw_path, "'"));
    return nullptr;
  }
  std::string path = NormalizePath(raw_path);
  // Makes an empty slot in the map, or finds the path taken. The asset has to sit in its final
  // slot before Adopt, which stores the slot's address.
  auto [it, inserted] = added_.try_emplace(path);
  if (!inserted) {
    Log::Error(
        Str("Resources: an asset was already added at '", path, "'; the new one is dropped"));
    return nullptr;
  }
  // "ui/hero" gives "hero". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
  // whole path becomes the name.
  if (asset->Name().empty()) asset->SetName(path.substr(path.rfind('/') + 1));
  it->second = std::move(asset);
  Adopt(it->second, path, true);
  // It now comes before files of the same path.
  memo_.clear();
  return it->second.get();
}

bool AssetStore::Unload(Object* asset) {
  if (asset == nullptr) return false;
  if (dynamic_cast<GameObject*>(asset) != nullptr || dynamic_cast<Component*>(asset) != nullptr) {
    Log::Error(
        "Resources::UnloadAsset may only be used on assets, not on game objects or "
        "components",
        asset);
    return false;
  }
  if (!Owns(asset)) {
    Log::Warning(Str("Resources::UnloadAsset: '", asset->Name(), "' is not a loaded asset"), asset);
    return false;
  }
  Release(asset);
  return true;
}

// Only queues the request; no file is touched until EndOfFrame, where the load runs in one go.
std::shared_ptr<ResourceRequest> AssetStore::LoadAsync(const std::string& path,
                                                       std::type_index want, Accepts accepts) {
  auto request = std::make_shared<ResourceRequest>();
  pending_loads_.push_back({request, path, want, accepts});
  return request;
}

std::shared_ptr<AsyncOperation> AssetStore::UnloadUnused() {
  ++counters_.unload_unused;
  auto op = std::make_shared<AsyncOperation>();
  World* world = World::Current();
  // The frame number is kept so that EndOfFrame can tell requests of this frame from older ones.
  pending_unloads_.emplace_back(op, world != nullptr ? world->Clock().frame_count : 0);
  return op;
}

std::string AssetStore::PathOf(const Object* asset) const {
  auto it = owned_.find(asset);
  return it != owned_.end() ? it->second.path : std::string();
}

// Loads come before the sweep, and operations finish only after their work is done.
void AssetStore::EndOfFrame() {
  if (!pending_loads_.empty()) {
    std::vector<PendingLoad> due;
    // Swapped out first, because a request made while these load would otherwise grow the vector
    // being walked; it waits for the next call.
    due.swap(pending_loads_);
    for (PendingLoad& load : due) {
      Object* asset = Load(load.path, load.want, load.accepts);
      load.request->SetAsset(asset);
      load.request->SetProgress(1.0f);
      load.request->Finish(asset == nullptr);
    }
  }
  if (pending_unloads_.empty()) return;
  World* world = World::Current();
  int frame = world != nullptr ? world->Clock().frame_count : 0;
  std::vector<std::shared_ptr<AsyncOperation>> due;
  std::erase_if(pending_unloads_, [&](const auto& pending) {
    // A request made in frame 5 stays at the end of frame 5 and is due at the end of frame 6. All
    // requests that are due share one sweep.
    if (pending.second >= frame) return false;
    due.push_back(pending.first);
    return true;
  });
  if (due.empty()) return;
  SweepUnused();
  for (auto& op : due) op->Finish();
}

// The slot must already hold the object and must not move while the object is owned, since Release
// empties it through this address.
void AssetStore::Adopt(std::unique_ptr<Object>& slot, const std::string& path, bool added) {
  owned_[slot.get()] = Owned{path, &slot, added};
  if (!added) ++counters_.loaded;
}

// The order matters: the pointer leaves its slot before added_.erase destroys that slot, and the
// path is used before owned_.erase frees it. Emptying a file's slot is what makes the next Load
// build a new object.
void AssetStore::Release(Object* asset) {
  auto it = owned_.find(asset);
  if (it == owned_.end()) return;
  std::unique_ptr<Object> owned = std::move(*it->second.slot);
  ++counters_.unloaded;
  if (it->second.added) added_.erase(it->second.path);
  owned_.erase(it);
  World* world = World::Current();
  if (world == nullptr) return;  // freed here, Refs read null all the same
  // The world gets the memory only after the object is destroyed, and by then the store no longer
  // lists it.
  world->DestroyImmediate(owned.get());
  world->Bury(std::move(owned));
}

void AssetStore::DropIfDestroyed(std::unique_ptr<Object>& slot) {
  // Someone destroyed the asset directly; the next load makes a new one.
  if (slot && slot->IsDestroyed()) Release(slot.get());
}

// Marks from the roots and releases the rest, so assets that only refer to each other go too. With
// A and B naming each other and no other Ref, each has one internal reference and no external one,
// and both are released.
void AssetStore::SweepUnused() {
  // References between assets of the store, found through their registered fields.
  std::unordered_map<const Object*, long> internal;
  std::unordered_map<const Object*, std::vector<const Object*>> edges;
  for (const auto& [asset, owned] : owned_) {
    if (asset->IsDestroyed()) continue;
    const TypeInfo* type = asset->Type();
    if (type == nullptr) continue;
    std::vector<Object*> targets;
    // Only registered fields are seen. A Ref an asset keeps elsewhere counts as external below,
    // which errs towards keeping its target.
    for (const FieldInfo* field : type->AllFields()) CollectObjects(field->get(*asset), targets);
    for (const Object* target : targets) {
      if (owned_.count(target) == 0) continue;
      ++internal[target];
      edges[asset].push_back(target);
    }
  }
  // Roots: assets a Ref outside the store points to (every Ref shares the object's life), and
  // added assets, which cannot be loaded again.
  std::vector<const Object*> stack;
  std::unordered_set<const Object*> kept;
  for (const auto& [asset, owned] : owned_) {
    // The 1 is the object's own hold on its life. A count of 3 with two references from other
    // assets leaves 0 external; the weak pointers in memo_ do not add to it.
    long external = asset->Life().use_count() - 1 - internal[asset];
    if ((external > 0 || owned.added) && !asset->IsDestroyed()) {
      kept.insert(asset);
      stack.push_back(asset);
    }
  }
  while (!stack.empty()) {
    const Object* asset = stack.back();
    stack.pop_back();
    for (const Object* target : edges[asset])
      if (kept.insert(target).second) stack.push_back(target);
  }
  // Gathered first, because Release erases from owned_ and would upset a loop over it.
  std::vector<Object*> unused;
  for (const auto& [asset, owned] : owned_)
    if (kept.count(asset) == 0) unused.push_back(const_cast<Object*>(asset));
  for (Object* asset : unused) Release(asset);
}

}  // namespace engine
