#pragma once

#include <string>

namespace engine {

// The settings the native kits take from the build's configuration (application ids, keys,
// store addresses): a flat JSON object of texts, "native-config.json" in the streaming-assets
// folder, read once per World; Set overrides an entry for this World. Values may be secret:
// nothing here logs them.
class NativeConfiguration {
 public:
  NativeConfiguration() = delete;

  static constexpr const char* kFileName = "native-config.json";

  // The entry, or empty when there is none (or no World).
  static std::string Get(const std::string& key);
  static void Set(const std::string& key, std::string value);
};

}  // namespace engine
