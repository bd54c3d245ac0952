/*
 * Writes small texts to a file in the test's data folder, parses them and compares the table with
 * what is expected. The line rules are covered by one parameterised test with a named case for
 * each; the plain tests cover missing keys, parsing again, unreadable paths and the default path.
 */
#include "game/core/KeyValueFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::LogLevel;

class KeyValueFileTest : public engine::testing::EngineTest {
 protected:
  // The file name is fixed, so a second call in the same test replaces the first text under the
  // same path.
  std::string Write(const std::string& text) {
    std::string path = (DataFolder() / "values.txt").string();
    // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(engine::FileUtil::WriteFileAtomic(path, text));
    return path;
  }
};

struct ParseCase {
  std::string name;
  std::string text;
  std::map<std::string, std::string> entries;
  // GoogleTest finds this by its name and prints the case's name in place of its raw contents.
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
};

class KeyValueFileParseTest : public KeyValueFileTest,
                              public ::testing::WithParamInterface<ParseCase> {};

TEST_P(KeyValueFileParseTest, ReadsTheUsableLines) {
  const ParseCase& c = GetParam();
  KeyValueFile file(Write(c.text));
  EXPECT_TRUE(file.Parse());
  // The loop looks up expected keys only, so the count is what catches an entry that should have
  // been ignored.
  EXPECT_EQ(file.Count(), static_cast<int>(c.entries.size()));
  for (const auto& [key, value] : c.entries) {
    SCOPED_TRACE(key);
    EXPECT_EQ(file.Get(key), value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, KeyValueFileParseTest,
    ::testing::Values(
        ParseCase{"Plain", "model=iPad\nos=10.3\n", {{"model", "iPad"}, {"os", "10.3"}}},
        ParseCase{"ValueKeepsLaterEquals", "a=b=c", {{"a", "b=c"}}},
        ParseCase{"EmptyKeyOrValueIgnored", "=x\nx=\n=\nnothing\n\nk=v", {{"k", "v"}}},
        ParseCase{"FirstOfAKeyWins", "k=1\nk=2", {{"k", "1"}}},
        ParseCase{"SpacesBelongToKeyAndValue", " k = v ", {{" k ", " v "}}},
        ParseCase{"AnyLineEnd", "a=1\r\nb=2\rc=3\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        ParseCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyValueFileTest, MissingKeysGiveNothing) {
  KeyValueFile file(Write("k=v"));
  ASSERT_TRUE(file.Parse());
  EXPECT_EQ(file.Get("missing"), std::nullopt);
  EXPECT_EQ(file.Get(""), std::nullopt);
}

TEST_F(KeyValueFileTest, ASecondParseStartsAfresh) {
  std::string path = Write("old=1");
  KeyValueFile file(path);
  ASSERT_TRUE(file.Parse());
  // Goes to the path the object already holds, so the next Parse sees only the new line.
  Write("new=2");
  ASSERT_TRUE(file.Parse());
  EXPECT_EQ(file.Get("old"), std::nullopt);
  EXPECT_EQ(file.Get("new"), "2");
}

TEST_F(KeyValueFileTest, AnUnreadableFileIsFalseWithAnError) {
  KeyValueFile file((DataFolder() / "absent.txt").string());
  EXPECT_FALSE(file.Parse());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "absent.txt"));
  // A folder exists but cannot be read as a file, so existence alone is not enough for Parse.
  KeyValueFile folder(DataFolder().string());
  EXPECT_FALSE(folder.Parse());
}

TEST_F(KeyValueFileTest, TheDefaultFileIsInTheStreamingAssets) {
  KeyValueFile file;
  EXPECT_EQ(file.Path(),
            engine::Application::StreamingAssetsPath() + "/" + KeyValueFile::kFileName);
}

}  // namespace
}  // namespace cindral
