#pragma once

#include <string>

namespace cindral {

// The stored form of one scene in a save file: its name and its scene state's XML document.
struct SceneSaveEntry {
  std::string scene_name;
  std::string data;

  friend bool operator==(const SceneSaveEntry&, const SceneSaveEntry&) = default;
};

}  // namespace cindral
