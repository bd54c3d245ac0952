/*
 * Keeps typed preferences in memory for the current World and stores them as one JSON file. The
 * public calls go through StoreFor, which finds the World's store and has it load the file on
 * first use; reads and changes then work on the map in memory. A change marks the store dirty, and
 * the file is written by Save or when the store is destroyed. A file found damaged stays where it
 * is until the first write, which moves it aside before putting a new one in its place.
 */
#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFileVersion = 1;

// A relative file name is joined to the persistent data folder: "prefs.json" with "/data/game"
// gives "/data/game/prefs.json". An absolute one needs no such folder. An empty result means there
// is nowhere to write.
std::string PreferencesPathFor(const WorldSettings& settings) {
  std::string file = settings.preferences_file.empty() ? "prefs.json" : settings.preferences_file;
  fs::path p(file);
  if (p.is_absolute()) return p.string();
  if (settings.persistent_data_path.empty()) return std::string();
  return (fs::path(settings.persistent_data_path) / p).string();
}

// JSON has no NaN or infinity; those are written as text.
json FloatToJson(float value) {
  // Left as a number, NaN would be dumped as null, which FloatFromJson refuses, and the entry
  // would be dropped on the next load.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& text = j.get_ref<const std::string&>();
  if (text == "NaN") {
    out = std::numeric_limits<float>::quiet_NaN();
  } else if (text == "Infinity") {
    out = std::numeric_limits<float>::infinity();
  } else if (text == "-Infinity") {
    out = -std::numeric_limits<float>::infinity();
  } else {
    return false;
  }
  return true;
}

// The preferences of one World.
class PreferenceStore : public WorldModule {
 public:
  using Value = std::variant<int, float, std::string>;

  ~PreferenceStore() override {
    // Changes never saved explicitly are written here. With no path, Write returns false at once
    // and they are lost with the store.
    if (dirty_) Write();
  }

  void EnsureLoaded(const WorldSettings& settings) {
    if (loaded_) return;
    // Set before anything can fail, so a missing or damaged file is looked at once and not on
    // every later call, which would also repeat the warnings.
    loaded_ = true;
    path_ = PreferencesPathFor(settings);
    if (path_.empty()) {
      Log::Warning(
          "PlayerPrefs: there is no persistent data folder; preferences are kept in "
          "memory only");
      return;
    }
    // No file yet is the normal first start, not damage.
    if (!FileUtil::Exists(path_)) return;
    std::string text;
    if (!FileUtil::ReadFile(path_, text)) {
      Damaged("it cannot be read");
      return;
    }
    std::string why;
    std::optional<json> parsed = ParseJson(text, path_, &why);
    if (!parsed) {
      Damaged(Str("it is not valid JSON: ", why));
      return;
    }
    json& j = *parsed;
    if (!j.is_object() || !j.contains("values") || !j["values"].is_object()) {
      Damaged("it has no \"values\" object");
      return;
    }
    int bad = 0;
    for (auto it = j["values"].begin(); it != j["values"].end(); ++it) {
      Value value;
      // One bad entry costs only itself; the others are still loaded.
      if (ReadEntry(it.value(), value)) {
        values_.emplace(it.key(), std::move(value));
      } else {
        Log::Warning(Str("PlayerPrefs: the entry '", it.key(), "' in '", path_,
                         "' is damaged; it is dropped"));
        ++bad;
      }
    }
    // What was dropped still lives in the file; keep it for whoever looks into it.
    if (bad > 0) keep_aside_ = true;
  }

  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // The stored type must match exactly, with no conversion: after SetInt("volume", 3),
    // GetFloat("volume", 0.5f) gives 0.5.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : fallback;
  }

  void Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    dirty_ = true;
  }

  bool Has(const std::string& key) const { return values_.count(key) != 0; }

  void Delete(const std::string& key) {
    // Deleting a key that is not there changes nothing, so it causes no write.
    if (values_.erase(key) != 0) dirty_ = true;
  }

  void Clear() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
  }

  bool Save() {
    if (path_.empty()) {
      Log::Warning("PlayerPrefs::Save: there is no persistent data folder; nothing was written");
      return false;
    }
    // With nothing changed, the file already matches or was never needed, and this counts as
    // success. A damaged file is therefore left in place too until a preference changes.
    if (!dirty_) return true;
    return Write();
  }

  const std::string& Path() const { return path_; }

 private:
  static bool ReadEntry(const json& j, Value& out) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string() || !j.contains("value"))
      return false;
    const std::string& type = j["type"].get_ref<const std::string&>();
    const json& v = j["value"];
    if (type == "int") {
      if (!v.is_number_integer()) return false;
      // Read into a wider type first, so that 3000000000 is seen to exceed a 32-bit int and is
      // refused instead of being cut to another number.
      long long n = v.get<long long>();
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
      out = static_cast<int>(n);
      return true;
    }
    if (type == "float") {
      float f = 0.0f;
      if (!FloatFromJson(v, f)) return false;
      out = f;
      return true;
    }
    if (type == "string") {
      if (!v.is_string()) return false;
      out = v.get<std::string>();
      return true;
    }
    return false;
  }

  void Damaged(const std::string& why) {
    Log::Warning(Str("PlayerPrefs: '", path_, "' is damaged (", why,
                     "); starting with no preferences. It is kept as '", path_,
                     ".damaged' when preferences are next saved"));
    keep_aside_ = true;
  }

  // Moves the damaged file out of the way; false when it could not be.
  bool KeepDamagedAside() {
    // If the file has gone since it was loaded, there is nothing left to preserve and writing may
    // go ahead.
    if (!FileUtil::Exists(path_)) return true;
    std::string aside = FileUtil::KeepDamagedAside(path_);
    if (aside.empty()) return false;
    Log::Warning(Str("PlayerPrefs: the damaged preferences file was kept as '", aside, "'"));
    return true;
  }

  bool Write() {
    if (path_.empty()) return false;
    if (keep_aside_) {
      // On failure the mark stays set, so a later save tries the move again before it writes.
      if (!KeepDamagedAside()) {
        Log::Error(
            Str("PlayerPrefs: not writing '", path_, "' so that the damaged file is not lost"));
        return false;
      }
      // Cleared at once: the next write replaces a file of our own making, which must not be set
      // aside as damaged.
      keep_aside_ = false;
    }
    // Starts as an object, not as null, so that a store emptied by DeleteAll writes "values": {}
    // and loads again without being taken for damaged.
    json values = json::object();
    for (const auto& [key, value] : values_) {
      if (const int* i = std::get_if<int>(&value)) {
        values[key] = {{"type", "int"}, {"value", *i}};
      } else if (const float* f = std::get_if<float>(&value)) {
        values[key] = {{"type", "float"}, {"value", FloatToJson(*f)}};
      } else {
        values[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
      }
    }
    json file = {{"version", kFileVersion}, {"values", std::move(values)}};
    std::string text;
    try {
      text = file.dump(1, '\t');
    } catch (const json::type_error&) {
      // Text that is not UTF-8 cannot go into JSON as it is.
      Log::Warning("PlayerPrefs: a key or value is not valid UTF-8; its bad bytes are replaced");
      // The replacement affects the written text alone; the map keeps the original bytes until the
      // World goes.
      text = file.dump(1, '\t', false, json::error_handler_t::replace);
    }
    fs::path folder = fs::path(path_).parent_path();
    // The atomic write needs an existing folder. The parent is empty for a bare file name, which
    // needs none made.
    if (!folder.empty() && !FileUtil::Exists(folder.string()) &&
        !FileUtil::CreateDirectories(folder.string()))
      return false;
    if (!FileUtil::WriteFileAtomic(path_, text)) return false;
    // Reached only after a successful write; after a failure the store stays dirty, so the next
    // Save or the destructor tries again.
    dirty_ = false;
    return true;
  }

  std::map<std::string, Value> values_;
  std::string path_;
  bool loaded_ = false;
  bool dirty_ = false;
  // True while the file on disk holds something the map does not, and so must be moved aside
  // before it is replaced.
  bool keep_aside_ = false;
};

// Returns null when there is no World. Calls that change or save pass `warn`, since their effect
// is lost; reads stay quiet and give their default. The store belongs to the World, so the pointer
// must not be kept beyond the call.
PreferenceStore* StoreFor(const char* what, bool warn) {
  World* world = World::Current();
  if (world == nullptr) {
    if (warn) Log::Warning(Str("PlayerPrefs::", what, ": no World exists; nothing changed"));
    return nullptr;
  }
  PreferenceStore& store = world->Module<PreferenceStore>();
  store.EnsureLoaded(world->Settings());
  return &store;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int default_value) {
  PreferenceStore* store = StoreFor("GetInt", false);
  return store != nullptr ? store->Get<int>(key, default_value) : default_value;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (PreferenceStore* store = StoreFor("SetInt", true)) store->Set(key, value);
}

float PlayerPrefs::GetFloat(const std::string& key, float default_value) {
  PreferenceStore* store = StoreFor("GetFloat", false);
  return store != nullptr ? store->Get<float>(key, default_value) : default_value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (PreferenceStore* store = StoreFor("SetFloat", true)) store->Set(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& default_value) {
  PreferenceStore* store = StoreFor("GetString", false);
  return store != nullptr ? store->Get<std::string>(key, default_value) : default_value;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  if (PreferenceStore* store = StoreFor("SetString", true)) store->Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
  PreferenceStore* store = StoreFor("HasKey", false);
  return store != nullptr && store->Has(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (PreferenceStore* store = StoreFor("DeleteKey", true)) store->Delete(key);
}

void PlayerPrefs::DeleteAll() {
  if (PreferenceStore* store = StoreFor("DeleteAll", true)) store->Clear();
}

bool PlayerPrefs::Save() {
  PreferenceStore* store = StoreFor("Save", true);
  return store != nullptr && store->Save();
}

// Asking for the path also loads the preferences, because the path is worked out during loading.
// Empty without a World or without a place to write.
std::string PlayerPrefs::FilePath() {
  PreferenceStore* store = StoreFor("FilePath", false);
  return store != nullptr ? store->Path() : std::string();
}

}  // namespace engine
