#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's tags: the built-in ones and those the content defines. Giving an object a tag
// that is not defined is a content fault the caller reports. Per World.
class TagManager {
 public:
  TagManager() = delete;

  static constexpr const char* kUntagged = "Untagged";

  static bool IsDefined(const std::string& tag);
  // Adds a tag (an empty one is refused).
  static void Define(const std::string& tag);
  static std::vector<std::string> Tags();
};

}  // namespace engine
