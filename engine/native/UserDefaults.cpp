/*
 * Keeps key-value settings as one JSON object in memory, loaded from the file on first use in a
 * World. Getters and setters work on that object alone; Synchronize is what writes it back, so
 * changes not synchronized go with the World. Without a World, reads give the defaults and changes
 * are dropped.
 */
#include "engine/native/UserDefaults.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class UserDefaultsState : public WorldModule {
 public:
  nlohmann::json& Values() {
    if (!loaded_) Load();
    return values_;
  }

  bool Write() {
    // Synchronize may be the first call in a World. Without loading here, the path would still be
    // unset and the stored values unknown.
    if (!loaded_) Load();
    if (path_.empty()) {
      Log::Error("UserDefaults: there is no persistent data folder to keep them in");
      return false;
    }
    if (damaged_) {
      // The damaged file is kept for a look, never overwritten.
      if (!FileUtil::Rename(path_, path_ + ".damaged")) {
        Log::Error(Str("UserDefaults: '", path_, "' could not be set aside; not written"));
        return false;
      }
      // Cleared once the rename has worked: a failed rename is tried again at the next write, and
      // later writes leave the set-aside file alone.
      damaged_ = false;
    }
    if (!FileUtil::WriteFileAtomic(path_, values_.dump(2))) {
      Log::Error(Str("UserDefaults: '", path_, "' could not be written"));
      return false;
    }
    return true;
  }

 private:
  void Load() {
    // Set before the early returns, so the file is read at most once per World, whatever the
    // result.
    loaded_ = true;
    // An empty object, not the default null, on which erasing a key would throw.
    values_ = nlohmann::json::object();
    World* world = World::Current();
    // Without a folder the path stays empty: values still work in memory, and Write refuses.
    if (world == nullptr || world->Settings().persistent_data_path.empty()) return;
    path_ =
        (std::filesystem::path(world->Settings().persistent_data_path) / UserDefaults::kFileName)
            .string();
    // No file is the normal first start, so nothing is logged.
    if (!FileUtil::Exists(path_)) return;
    std::string text;
    std::string why = "it cannot be read";
    // Starts as null, so the object check below catches a failed read and a failed parse alike.
    nlohmann::json j;
    if (FileUtil::ReadFile(path_, text)) {
      if (std::optional<nlohmann::json> parsed = ParseJsonObject(text, path_, &why))
        j = std::move(*parsed);
    }
    if (!j.is_object()) {
      Log::Warning(Str("UserDefaults: '", path_, "' is damaged (", why,
                       "); starting empty, the file goes to '", path_,
                       ".damaged' at the next write"));
      damaged_ = true;
      return;
    }
    values_ = std::move(j);
  }

  bool loaded_ = false;
  bool damaged_ = false;
  std::string path_;
  nlohmann::json values_;
};

nlohmann::json* Values() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<UserDefaultsState>().Values() : nullptr;
}

// The result points into the stored values, so use it before changing them.
const nlohmann::json* Find(const std::string& key) {
  const nlohmann::json* values = Values();
  if (values == nullptr) return nullptr;
  auto it = values->find(key);
  return it != values->end() ? &*it : nullptr;
}

}  // namespace

bool UserDefaults::GetBool(const std::string& key) {
  const nlohmann::json* v = Find(key);
  if (v == nullptr) return false;
  if (v->is_boolean()) return v->get<bool>();
  // Numbers count as true unless zero: 3 reads true, 0 reads false. Text such as "true" reads
  // false.
  if (v->is_number()) return v->get<double>() != 0.0;
  return false;
}

int UserDefaults::GetInt(const std::string& key) {
  const nlohmann::json* v = Find(key);
  if (v == nullptr) return 0;
  // Fractions are not rounded: 2.5 is neither an integer nor a boolean and reads as 0.
  if (v->is_number_integer()) return v->get<int>();
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  return 0;
}

std::string UserDefaults::GetString(const std::string& key) {
  const nlohmann::json* v = Find(key);
  return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

bool UserDefaults::HasKey(const std::string& key) { return Find(key) != nullptr; }

void UserDefaults::SetBool(const std::string& key, bool value) {
  // Adds the key or replaces its value, even one of another kind.
  if (nlohmann::json* values = Values()) (*values)[key] = value;
}

void UserDefaults::SetInt(const std::string& key, int value) {
  if (nlohmann::json* values = Values()) (*values)[key] = value;
}

void UserDefaults::SetString(const std::string& key, std::string value) {
  if (nlohmann::json* values = Values()) (*values)[key] = std::move(value);
}

void UserDefaults::RemoveObject(const std::string& key) {
  // Erasing an absent key does nothing.
  if (nlohmann::json* values = Values()) values->erase(key);
}

bool UserDefaults::Synchronize() {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("UserDefaults::Synchronize needs a World");
    return false;
  }
  return world->Module<UserDefaultsState>().Write();
}

}  // namespace engine
