#pragma once

#include <string>
#include <vector>

#include "app/AreaScriptTestSupport.h"
#include "engine/base/Log.h"

namespace cindral::app::testing {

// An area's script judged by its log: lines counted by their text, and where a line first comes.
class AreaScriptLogTest : public AreaScriptTest {
 protected:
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
