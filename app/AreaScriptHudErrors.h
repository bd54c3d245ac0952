#pragma once

#include <string>
#include <vector>

namespace cindral::app::testing {

// Error lines of the game scene that an area's own steps bring out: a hub graph shows a text as
// any area is entered, and the HUD is hidden and shown by the areas' graphs, while the game
// scene has no hint text and its HUD no panel clips. Until its frame gives them, an area's
// script is judged without these too.
inline std::vector<std::string> WithoutHudErrors(const std::vector<std::string>& errors) {
  static const char* const kHud[] = {"Show Text: there is no hint text on screen",
                                     "The HUD has no panel animation or clip to play"};
  std::vector<std::string> kept;
  for (const std::string& error : errors) {
    bool hud = false;
    for (const char* text : kHud) hud = hud || error.find(text) != std::string::npos;
    if (!hud) kept.push_back(error);
  }
  return kept;
}

}  // namespace cindral::app::testing
