#pragma once

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app::testing {

// An area's script judged by its log: lines counted by their text, and where a line first comes.
class AreaScriptLogTest : public AreaScriptTest {
 protected:
  // The area's error lines but for those of its hints that have no definition in the content yet
  // (the study's and the Japanese area's), and a text shown with no hint text on the screen.
  static std::vector<std::string> OwnErrors(const engine::LogCapture& log, const std::string& area) {
    std::vector<std::string> errors;
    for (const std::string& line : ErrorsOfTheArea(log)) {
      bool excused =
          line.find("Show Text: there is no hint text on screen") != std::string::npos ||
          line.find("No hint is registered under the key " + area + "::") != std::string::npos;
      if (!excused) errors.push_back(line);
    }
    return errors;
  }

  static int Lines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries())
      n += entry.message.find(text) != std::string::npos;
    return n;
  }

  // The index of the first line holding `text`, or -1.
  static int FirstLine(const engine::LogCapture& log, const std::string& text) {
    const std::vector<engine::LogEntry>& entries = log.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace cindral::app::testing
