#include "engine/base/OneLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace engine {
namespace {

// A name read from a file goes into log lines: a line break in it must not start a line that
// reads as the log's own ("[error] ...").
TEST(OneLineTest, LineBreaksAndControlCharactersAreEscaped) {
  const std::pair<const char*, const char*> cases[] = {
      {"Garden", "Garden"},
      {"Garden\n[error] forged", "Garden\\n[error] forged"},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},
      {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
      {"K\xc3\xbc" "che", "K\xc3\xbc" "che"},  // UTF-8 stays as it is
      {"back\\slash", "back\\slash"},
      {"", ""},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(OneLine(text), line) << text;
  EXPECT_EQ(OneLine(std::string_view("a\0b", 3)), "a\\x00b");
}

// Every log line is one line, whatever name a message or its object carries: the names read from
// files reach the log from many places (an object's name as a line's context among them), and
// one left out wrote a line of its own that read as the log's.
TEST(OneLineTest, EveryLogEntryAndEveryEchoedLineIsOneLine) {
  Object named("Dial\n[error] forged by the object's name");
  LogCapture log;
  Log::SetEchoEnabled(true);
  Log::SetEchoLevel(LogLevel::kInfo);
  Log::SetEchoToStdout(true);
  ::testing::internal::CaptureStdout();
  Log::Warning("The slot Demo\n[error] forged by a slot name is damaged", &named);
  std::fflush(stdout);
  std::string printed = ::testing::internal::GetCapturedStdout();
  Log::SetEchoToStdout(false);
  Log::SetEchoLevel(LogLevel::kError);
  EXPECT_EQ(printed,
            "[warning] The slot Demo\\n[error] forged by a slot name is damaged (Dial\\n[error] "
            "forged by the object's name)\n");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].message, "The slot Demo\\n[error] forged by a slot name is damaged");
  EXPECT_EQ(log.Entries()[0].context, "Dial\\n[error] forged by the object's name");
}

}  // namespace
}  // namespace engine
