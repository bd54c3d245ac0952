/*
 * Serves configuration texts by key from a map kept per World. The first Get or Set reads the JSON
 * file into the map, and later calls use the map alone, so edits to the file after that are not
 * seen.
 */
#include "engine/native/NativeConfiguration.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class ConfigurationState : public WorldModule {
 public:
  std::map<std::string, std::string>& Entries(const WorldSettings& settings) {
    if (!loaded_) {
      // Set before loading, so a missing or unusable file is tried once and not again on each
      // lookup.
      loaded_ = true;
      Load(settings);
    }
    return entries_;
  }

 private:
  void Load(const WorldSettings& settings) {
    if (settings.streaming_assets_path.empty()) return;
    std::string path =
        (std::filesystem::path(settings.streaming_assets_path) / NativeConfiguration::kFileName)
            .string();
    std::string text;
    if (!FileUtil::Exists(path) || !FileUtil::ReadFile(path, text)) return;
    std::string why;
    std::optional<nlohmann::json> j = ParseJsonObject(text, path, &why);
    if (!j) {
      Log::Warning(Str("The native configuration cannot be used (", why, "); ignored"));
      return;
    }
    // Entries are judged one by one: of {"a": "x", "b": 5}, "a" is kept and "b" is skipped with a
    // warning.
    for (const auto& [key, value] : j->items()) {
      if (value.is_string()) {
        entries_[key] = value.get<std::string>();
      } else {
        // The key is named, never the value.
        Log::Warning(Str("The native configuration entry '", key, "' is not text; ignored"));
      }
    }
  }

  bool loaded_ = false;
  std::map<std::string, std::string> entries_;
};

}  // namespace

std::string NativeConfiguration::Get(const std::string& key) {
  World* world = World::Current();
  if (world == nullptr) return std::string();
  auto& entries = world->Module<ConfigurationState>().Entries(world->Settings());
  auto it = entries.find(key);
  // A key stored with an empty text looks the same to the caller as a missing key.
  return it != entries.end() ? it->second : std::string();
}

void NativeConfiguration::Set(const std::string& key, std::string value) {
  World* world = World::Current();
  if (world == nullptr) return;
  // Entries() loads the file before the assignment, so a later load cannot overwrite the override.
  world->Module<ConfigurationState>().Entries(world->Settings())[key] = std::move(value);
}

}  // namespace engine
