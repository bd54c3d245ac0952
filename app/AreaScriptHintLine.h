#pragma once

#include <string>
#include <vector>

namespace cindral::app::testing {

// An area's error lines without the doll's house's hint line on entering an area, which finds
// no hint text in the game scene's HUD yet.
inline std::vector<std::string> WithoutTheHintLine(const std::vector<std::string>& errors) {
  std::vector<std::string> kept;
  for (const std::string& error : errors)
    if (error.find("Show Text: there is no hint text on screen") == std::string::npos)
      kept.push_back(error);
  return kept;
}

}  // namespace cindral::app::testing
