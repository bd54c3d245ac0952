/*
 * Exercises JSON text checking and in-place editing: where parse errors and repeated keys are
 * reported, which byte spans a scan finds, and how edits built from those spans come out.
 * ParseJsonObject and RepeatedKeys take a source name and put it, with line and column, at the
 * head of their messages. In the editing test JsonSpans.Scan indexes the text, Member and Item
 * walk the index, and the byte offsets from At feed TextEdits, whose Apply writes a new string.
 * Edits are stated against the offsets of the original text.
 */
#include "engine/scene/JsonSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(JsonSourceTest, ASyntaxErrorSaysItsLineAndColumn) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Lines and columns count from 1. A value of the wrong type is placed at its first character: a
  // newline and two spaces before "text" give 2:3.
  const Case cases[] = {
      {"{\"a\": 1,\n \"b\": 2,\n}", "f.json:3:1: syntax error while parsing object key"},
      {"{\"a\": [1, 2\n", "f.json:2:1: syntax error while parsing array"},
      {"{\"a\": tru}", "f.json:1:10: syntax error while parsing value"},
      {"", "f.json:1:1: syntax error while parsing value - unexpected end of input"},
      {"[1, 2]", "f.json:1:1: the text is a list, not a JSON object"},
      {"\n  \"text\"", "f.json:2:3: the text is a text, not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ParseJsonObject(c.text, "f.json", &error));
    // rfind from position 0 matches at the start alone, so the parser's own wording may follow the
    // prefix.
    EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
  }
  std::string error;
  EXPECT_TRUE(ParseJsonObject("{\"a\": [1]}", "f.json", &error)) << error;
}

// Rewriting one value keeps every other byte of the text, whatever its spacing and numbers.
TEST(JsonSourceTest, EditsReplaceOnlyTheValuesTheyName) {
  const std::string text =
      "{ \"keep\" : 0.6000, \"list\":[1,  {\"x\":\"a\\\"b\"} ,[]],\n"
      "  \"change\": {\"deep\": null}, \"esc\\u0061ped\": {} }";
  JsonSpans spans;
  ASSERT_TRUE(spans.Scan(text));
  int list = spans.Member(spans.Root(), "list");
  ASSERT_GE(list, 0);
  EXPECT_EQ(spans.At(list).items.size(), 3u);
  int x = spans.Member(spans.Item(list, 1), "x");
  EXPECT_EQ(text.substr(spans.At(x).begin, spans.At(x).end - spans.At(x).begin), "\"a\\\"b\"");
  // The text spells this key with an escape; the lookup uses the decoded name.
  EXPECT_GE(spans.Member(spans.Root(), "escaped"), 0);
  int deep = spans.Member(spans.Member(spans.Root(), "change"), "deep");
  EXPECT_EQ(text.substr(spans.At(deep).key, 6), "\"deep\"");

  TextEdits edits;
  edits.Replace(spans.At(deep).begin, spans.At(deep).end, "\"/Root\"");
  // end is one past the closing bracket, so end - 1 lands inside the empty list and [] becomes
  // [7].
  edits.Insert(spans.At(spans.Item(list, 2)).end - 1, "7");
  std::string out;
  ASSERT_TRUE(edits.Apply(text, out));
  EXPECT_EQ(out,
            "{ \"keep\" : 0.6000, \"list\":[1,  {\"x\":\"a\\\"b\"} ,[7]],\n"
            "  \"change\": {\"deep\": \"/Root\"}, \"esc\\u0061ped\": {} }");
  EXPECT_EQ(edits.Changes(text), 2u);
  // An edit that writes what its part holds already changes nothing.
  TextEdits same;
  same.Replace(spans.At(x).begin, spans.At(x).end, "\"a\\\"b\"");
  same.Insert(0, "");
  same.Insert(0, " ");
  // The replacement equals the bytes it covers and the empty insert adds none, which leaves the
  // single space as the one change.
  EXPECT_EQ(same.Changes(text), 1u);

  TextEdits overlapping;
  overlapping.Replace(0, 5, "x");
  overlapping.Replace(3, 7, "y");
  // The ranges 0 to 5 and 3 to 7 share bytes 3 and 4, so Apply refuses the whole set.
  EXPECT_FALSE(overlapping.Apply(text, out));
  for (const char* bad : {"{", "[1,", "{\"a\" 1}", "1 2", ""}) EXPECT_FALSE(spans.Scan(bad)) << bad;
}

// Each later copy of a key within one object is named at its place, with its first; the same
// key in two objects, or as a value, is no repeat.
TEST(JsonSourceTest, RepeatedKeysAreNamedWhereTheyStand) {
  struct Case {
    const char* text;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {R"({"a": 1, "b": {"a": 2}, "c": ["a", {"a": 3}]})", {}},
      {"{\"a\": 1,\n \"a\": 2}",
       {"f.json:2:2: the key 'a' is given again in the same object (first at line 1, column 2)"}},
      {R"({"a": 1, "\u0061": 2})",
       {"f.json:1:10: the key 'a' is given again in the same object (first at line 1, column 2)"}},
      {R"([{"x": {"k": 1, "k": 2, "k": 3}}, {"y": 0, "y": 0}])",
       {"f.json:1:17: the key 'k' is given again in the same object (first at line 1, column 9)",
        "f.json:1:25: the key 'k' is given again in the same object (first at line 1, column 9)",
        "f.json:1:44: the key 'y' is given again in the same object (first at line 1, column 36)"}},
      {R"({"a": 1, "a": )", {}},  // not JSON: the parser reports it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RepeatedKeys(c.text, "f.json"), c.found);
  }
}

TEST(JsonSourceTest, DeepNestingCostsNoStack) {
  // Recursing once per level would exhaust the native stack at this depth.
  constexpr int kDepth = 200000;
  std::string text(kDepth, '[');
  text += std::string(kDepth, ']');
  JsonSpans spans;
  EXPECT_TRUE(spans.Scan(text));
  EXPECT_EQ(spans.At(spans.Root()).end, text.size());
}

}  // namespace
}  // namespace engine
