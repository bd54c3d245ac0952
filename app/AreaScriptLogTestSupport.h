#pragma once

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app::testing {

// An area's script judged by its log: its own error lines, apart from those the game scene's
// parts cause while it plays (a text shown with no hint text on the screen, and the area's hints
// asked for before the game's hint list holds them), and lines counted by their text.
class AreaScriptLogTest : public AreaScriptTest {
 protected:
  static std::vector<std::string> OwnErrors(const engine::LogCapture& log, const std::string& area) {
    std::vector<std::string> errors;
    for (const std::string& line : ErrorsOfTheArea(log)) {
      bool game_scene =
          line.find("Show Text: there is no hint text on screen") != std::string::npos ||
          line.find("No hint is registered under the key " + area + "::") != std::string::npos;
      if (!game_scene) errors.push_back(line);
    }
    return errors;
  }

  static int Lines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries())
      n += entry.message.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace cindral::app::testing
