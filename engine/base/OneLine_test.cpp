#include "engine/base/OneLine.h"

#include <gtest/gtest.h>

#include <utility>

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

}  // namespace
}  // namespace engine
