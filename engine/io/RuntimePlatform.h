#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The platform the game runs on; the values are fixed (content and saves may hold them).
enum class RuntimePlatform {
  kOSXEditor = 0,
  kOSXPlayer = 1,
  kWindowsPlayer = 2,
  kWindowsEditor = 7,
  kIPhonePlayer = 8,
  kAndroid = 11,
  kLinuxPlayer = 13,
  kLinuxEditor = 16,
};

// "IPhonePlayer" (any case, with or without the "k") → the platform; false when unknown.
bool TryParseRuntimePlatform(std::string_view text, RuntimePlatform& out);
// "IPhonePlayer", or empty for a value outside the enum.
const char* RuntimePlatformName(RuntimePlatform platform);
// Every platform with its name, in value order.
const std::vector<std::pair<const char*, RuntimePlatform>>& RuntimePlatformNames();

}  // namespace engine
