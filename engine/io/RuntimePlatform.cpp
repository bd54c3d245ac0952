/*
 * Converts between platform values and their names through one shared table, which both directions
 * search from the start, so a platform missing from it can be neither parsed nor named.
 */
#include "engine/io/RuntimePlatform.h"

#include <cctype>
#include <string>

#include "engine/base/StringUtil.h"

namespace engine {

const std::vector<std::pair<const char*, RuntimePlatform>>& RuntimePlatformNames() {
  static const std::vector<std::pair<const char*, RuntimePlatform>> names = {
      {"OSXEditor", RuntimePlatform::kOSXEditor},
      {"OSXPlayer", RuntimePlatform::kOSXPlayer},
      {"WindowsPlayer", RuntimePlatform::kWindowsPlayer},
      {"WindowsEditor", RuntimePlatform::kWindowsEditor},
      {"IPhonePlayer", RuntimePlatform::kIPhonePlayer},
      {"Android", RuntimePlatform::kAndroid},
      {"LinuxPlayer", RuntimePlatform::kLinuxPlayer},
      {"LinuxEditor", RuntimePlatform::kLinuxEditor},
  };
  return names;
}

bool TryParseRuntimePlatform(std::string_view text, RuntimePlatform& out) {
  std::string name = Trim(text);
  // Only a lowercase k before a capital is a prefix: "kAndroid" becomes "Android", but "kandroid"
  // stays whole and matches nothing.
  if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1])))
    name.erase(0, 1);
  for (const auto& [n, value] : RuntimePlatformNames()) {
    if (EqualsIgnoreCase(name, n)) {
      // out is written only on a match, so a caller's default survives unknown text.
      out = value;
      return true;
    }
  }
  return false;
}

const char* RuntimePlatformName(RuntimePlatform platform) {
  for (const auto& [n, value] : RuntimePlatformNames())
    if (value == platform) return n;
  return "";
}

}  // namespace engine
