/*
 * Pins down the table format: how lines and keys are split, which brace forms count as
 * placeholders, and what is logged for repeated keys and bad indexes. Whole tables go through
 * Parse, while placeholder cases call ParseEntry directly and so involve no line splitting or
 * escapes. The case tables carry the input in the failure message, so a broken row can be told
 * from its neighbours.
 */
#include "game/frontend/StringTable.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"

namespace cindral {
namespace {

using engine::LogLevel;

TEST(StringTableTest, LinesSplitIntoKeysAndValues) {
  struct Case {
    const char* name;
    std::string text;
    std::map<std::string, std::string> entries;  // every entry of the table
  };
  // In the last case, "a=1\r\r\nb=2", the break takes the LF and one CR, and the other CR stays in
  // the value.
  const Case cases[] = {
      {"further equals signs stay in the value", "a=b=c", {{"a", "b=c"}}},
      {"a leading equals sign gives the empty key", "=x", {{"", "x"}}},
      {"lines without equals sign are skipped, a comment with one is an entry",
       "Heading\n\n# note = kept\nk=v",
       {{"# note ", " kept"}, {"k", "v"}}},
      {"keys and values are not trimmed", " k = v \n", {{" k ", " v "}}},
      {"backslash-n breaks a value, not a key", "a\\nb=one\\ntwo", {{"a\\nb", "one\ntwo"}}},
      {"LF", "a=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
      {"CR LF", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"a lone CR is no line break", "a=1\rb=2\r", {{"a", "1\rb=2\r"}}},
      {"mixed endings", "a=1\r\nb=2\nc=3\rd=4", {{"a", "1"}, {"b", "2"}, {"c", "3\rd=4"}}},
      {"a CR before the break belongs to CR LF only", "a=1\r\r\nb=2", {{"a", "1\r"}, {"b", "2"}}},
  };
  for (const Case& c : cases) {
    StringBuilderPool pool(500, 3);
    StringTable table = StringTable::Parse(c.text, pool);
    // Together with the lookup of every expected key, the equal size rules out extra entries.
    EXPECT_EQ(table.Size(), c.entries.size()) << c.name;
    for (const auto& [key, value] : c.entries) {
      const TextEntry* entry = table.Find(key);
      ASSERT_NE(entry, nullptr) << c.name << ": " << key;
      EXPECT_EQ(entry->text, value) << c.name;
    }
  }
}

TEST(StringTableTest, ARepeatedKeyKeepsTheFirstValueAndTheParseGoesOn) {
  engine::LogCapture log;
  StringBuilderPool pool(500, 3);
  // The repeat sits on the third line and another key follows it, so the test sees both the
  // reported line number and that parsing continues.
  StringTable table = StringTable::Parse("a=1\r\nb=2\r\na=3\r\nc=4", pool, "en");
  EXPECT_EQ(table.Find("a")->text, "1");
  ASSERT_NE(table.Find("c"), nullptr);
  EXPECT_EQ(table.Find("c")->text, "4");
  // Must hold before front() is called, which needs at least one message.
  ASSERT_EQ(log.Count(LogLevel::kError), 1);
  std::string error = log.Messages(LogLevel::kError).front();
  EXPECT_NE(error.find("'a'"), std::string::npos) << error;
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(StringTableTest, PlaceholdersAreTakenOutOfTheText) {
  StringBuilderPool pool(500, 3);
  // The literal pieces are "Hi ", ", " and "!", of 3, 2 and 1 characters, which together make the
  // six characters of the text.
  TextEntry entry = StringTable::ParseEntry("Hi {Player.Name}, {Game.Item[12]}!{x.y[-3]}", pool);
  EXPECT_EQ(entry.text, "Hi , !");
  ASSERT_EQ(entry.placeholders.size(), 3u);
  const Placeholder& name = entry.placeholders[0];
  EXPECT_EQ(name.argument, "Player");
  EXPECT_EQ(name.member, "Name");
  EXPECT_FALSE(name.has_index);
  EXPECT_EQ(name.literal_length, 3);
  const Placeholder& item = entry.placeholders[1];
  EXPECT_EQ(item.argument, "Game");
  EXPECT_EQ(item.member, "Item");
  EXPECT_TRUE(item.has_index);
  EXPECT_EQ(item.index, 12);
  EXPECT_EQ(item.literal_length, 2);
  // A minus sign is accepted, so an index may be negative.
  EXPECT_EQ(entry.placeholders[2].index, -3);
  EXPECT_EQ(entry.placeholders[2].literal_length, 1);
}

TEST(StringTableTest, PlaceholderFormsAndNearMisses) {
  struct Case {
    const char* value;
    std::string text;
    std::string argument;  // of the one placeholder; empty: none
    std::string member;
  };
  // Near misses must come back unchanged. "{a.b[1]x}" fails because the closing brace does not
  // follow the square bracket, while "{a.b[]}" is accepted without an index.
  const Case cases[] = {
      {"{only.placeholder}", "", "only", "placeholder"},
      {"{a.b.c}", "", "a.b", "c"},  // the argument runs to the last dot
      {"{{a.b}}", "{}", "a", "b"},
      {"{nodot}", "{nodot}", "", ""},
      {"{.member}", "{.member}", "", ""},
      {"{arg.}", "{arg.}", "", ""},
      {"{a.b[1]x}", "{a.b[1]x}", "", ""},
      {"{a.b", "{a.b", "", ""},
      {"{a.b[]}", "", "a", "b"},
  };
  for (const Case& c : cases) {
    StringBuilderPool pool(500, 3);
    TextEntry entry = StringTable::ParseEntry(c.value, pool);
    EXPECT_EQ(entry.text, c.text) << c.value;
    if (c.argument.empty()) {
      EXPECT_FALSE(entry.HasPlaceholders()) << c.value;
      continue;
    }
    ASSERT_EQ(entry.placeholders.size(), 1u) << c.value;
    EXPECT_EQ(entry.placeholders[0].argument, c.argument) << c.value;
    EXPECT_EQ(entry.placeholders[0].member, c.member) << c.value;
    EXPECT_FALSE(entry.placeholders[0].has_index) << c.value;
  }
}

TEST(StringTableTest, AnIndexThatIsNoNumberWarnsAndCountsAsAbsent) {
  // These fail in different ways: no digits at all, characters left over after the 1, a value
  // beyond 32 bits, and a leading space, which the parser does not skip.
  for (const char* index : {"x", "1.5", "99999999999", " 2"}) {
    // Created anew for each index, so the count below belongs to that index alone.
    engine::LogCapture log;
    StringBuilderPool pool(500, 3);
    TextEntry entry = StringTable::ParseEntry(std::string("{a.b[") + index + "]}", pool);
    // Only the index is dropped; the placeholder itself is still recorded.
    ASSERT_EQ(entry.placeholders.size(), 1u) << index;
    EXPECT_FALSE(entry.placeholders[0].has_index) << index;
    EXPECT_EQ(log.Count(LogLevel::kWarning), 1) << index;
  }
}

}  // namespace
}  // namespace cindral
