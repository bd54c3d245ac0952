/*
 * Checks, level by level, which engine log level ScriptRuntime::Log writes to and that the logged
 * line starts with the runtime's tag.
 */
#include "engine/vscript/ScriptRuntime.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(ScriptRuntimeTest, LogLevelsMapToTheEngineLogWithTheRuntimeTag) {
  struct Case {
    int level;
    int info, warning, error;
  };
  // Levels outside 0 to 3, here -1, 4 and 7, count as information, while 3 must leave all three
  // counts at zero.
  const Case cases[] = {
      {0, 1, 0, 0},  {1, 0, 1, 0}, {2, 0, 0, 1}, {3, 0, 0, 0},
      {-1, 1, 0, 0}, {4, 1, 0, 0}, {7, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LogCapture log;
    ScriptRuntime::Log("hello", c.level);
    EXPECT_EQ(log.Count(LogLevel::kInfo), c.info);
    EXPECT_EQ(log.Count(LogLevel::kWarning), c.warning);
    EXPECT_EQ(log.Count(LogLevel::kError), c.error);
    for (const LogEntry& e : log.Entries())
      EXPECT_EQ(e.message, std::string(ScriptRuntime::kLogTag) + "hello");
  }
}

}  // namespace
}  // namespace engine
