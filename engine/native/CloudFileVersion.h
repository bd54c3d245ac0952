#pragma once

#include <string>

namespace engine {

// One version of a file in the cloud container: the current one (the file itself) or a
// conflicting version another device wrote.
struct CloudFileVersion {
  // Where the version's bytes are.
  std::string path;
  // Empty for the current version.
  std::string id;
  bool is_current = false;

  bool IsValid() const { return !path.empty(); }
};

}  // namespace engine
