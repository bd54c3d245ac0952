/*
 * Checks the tolerant parser together with the writer, the escaper and the number text functions,
 * mostly through tables of input and expected output. The reading table compares the document
 * written back, so a failing row there can come from the parser or from the writer. The failure
 * table checks a part of the message and the byte offset. The ASCII-only setting is shared by the
 * whole process, so the tests here change it through a scope object that puts it back.
 */
#include "game/platform/JsonTextParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/platform/JsonArray.h"
#include "game/platform/JsonNull.h"
#include "game/platform/JsonNumberText.h"
#include "game/platform/JsonObject.h"
#include "game/platform/JsonString.h"

namespace cindral {
namespace {

// Restores the process-wide escape setting a test changes.
class AsciiOnlyScope {
 public:
  // previous_ is initialised before the body runs, so it holds the setting from before the change.
  explicit AsciiOnlyScope(bool on) : previous_(JsonNode::AsciiOnly()) {
    JsonNode::SetAsciiOnly(on);
  }
  ~AsciiOnlyScope() { JsonNode::SetAsciiOnly(previous_); }

 private:
  bool previous_;
};

TEST(JsonTextParserTest, TolerantReadingTable) {
  struct Case {
    const char* text;
    const char* compact;  // the parsed document written back
  };
  // In the row of numbers, (3) and 4- read as negatives, 1e400 overflows to Infinity, and 1,000
  // splits at the comma into 1 and 000, which is 0. TRUE and nULL match in any case, but nan in
  // lower case is no number and stays a string. A vertical tab is not structural, so it joins the
  // token and the number reader skips it. A repeated key keeps its last value. One literal is
  // split before the A because a hex escape would otherwise take that letter as another digit.
  const Case cases[] = {
      {"[1, 2 ,3]", "[1,2,3]"},
      {"[1 2]", "[12]"},
      {"[1,]", "[1]"},
      {"[1,2,]", "[1,2]"},
      {"[,]", "[]"},
      {"[,,1]", "[1]"},
      {"{a:b}", R"({"a":"b"})"},
      {"{a:1]", R"({"a":1})"},
      {"[1}", "[1]"},
      {R"([""])", R"([""])"},
      {R"({"k":""})", R"({"k":""})"},
      {"[ ]", "[]"},
      {R"([TRUE,Null,false,"true",nULL])", R"([true,null,false,"true",null])"},
      {"[\"a\nb\r\"]", R"(["ab"])"},
      {R"(["a\nb\tc\rd\be\ff"])", R"(["a\nb\tc\rd\be\ff"])"},
      {R"(["\/\"\\\q"])", R"(["/\"\\q"])"},
      {"[1,2", "[1]"},
      {"[1][2]", "[2]"},
      {"[1.5e3, -2, (3), 4-, +5, 1e400, 1,000]", "[1500,-2,-3,-4,5,Infinity,1,0]"},
      {"[NaN, Infinity, -Infinity, nan]", R"([NaN,Infinity,-Infinity,"nan"])"},
      {"[abc, a b, 1x, \"12\"]", R"(["abc","ab","1x","12"])"},
      {"[\v1]", "[1]"},
      {R"({"k":{"n":[1,{}]},"e":[]})", R"({"k":{"n":[1,{}]},"e":[]})"},
      {R"({"a":1,"a":2})", R"({"a":2})"},
      {R"(["\u00e9", "\u00C9"])", "[\"\xC3\xA9\",\"\xC3\x89\"]"},
      {R"(["\ud83d\ude00"])", "[\"\xF0\x9F\x98\x80\"]"},
      {R"(["\ud83dx", "\ude00", "\ud83d\u0041"])",
       "[\"\xEF\xBF\xBDx\",\"\xEF\xBF\xBD\",\"\xEF\xBF\xBD"
       "A\"]"},
      {"[\"caf\xC3\xA9\"]", "[\"caf\xC3\xA9\"]"},
      {"x\\y[1]", "[1]"},
      {"a,[1],b,", "[1,\"b\"]"},
  };
  for (const auto& c : cases) {
    JsonReadResult result = JsonNode::Parse(c.text);
    ASSERT_TRUE(result.Ok()) << c.text << ": " << result.error;
    // A result can be Ok without a node, so this has to be checked before the node is used.
    ASSERT_NE(result.node, nullptr) << c.text;
    EXPECT_EQ(result.node->ToString(), c.compact) << c.text;
  }
}

TEST(JsonTextParserTest, TokensAndBracketsKeepTheirKinds) {
  JsonReadResult result = JsonNode::Parse(R"({"s":"1", n:1, b:true, q:"true", z:null, e:""})");
  ASSERT_TRUE(result.Ok());
  auto& doc = *result.node;
  EXPECT_TRUE(doc.Item("s")->IsString());
  EXPECT_TRUE(doc.Item("n")->IsNumber());
  EXPECT_TRUE(doc.Item("b")->IsBool());
  EXPECT_TRUE(doc.Item("q")->IsString());
  // Compares pointers, so Item must return the very node that JsonNull::Get gives.
  EXPECT_EQ(doc.Item("z"), JsonNull::Get());
  EXPECT_TRUE(doc.Item("e")->IsString());
  // Elements without a key go under fresh keys; they are not lost.
  JsonReadResult keyless = JsonNode::Parse("{1, 2}");
  ASSERT_TRUE(keyless.Ok());
  // A missing key must not make the second element replace the first.
  EXPECT_EQ(keyless.node->Count(), 2);
  EXPECT_EQ(keyless.node->Keys()[0].size(), 36u);
}

// Without a container FinishElement returns before it makes a node, so bare values, lists and a
// key with its value are read and dropped without an error.
TEST(JsonTextParserTest, TextWithoutAContainerGivesNoNodeAndNoError) {
  for (const char* text : {"", "5", "\"x\"", "true", "1,2,3", "a:b,"}) {
    JsonReadResult result = JsonNode::Parse(text);
    EXPECT_TRUE(result.Ok()) << text << ": " << result.error;
    EXPECT_EQ(result.node, nullptr) << text;
  }
}

TEST(JsonTextParserTest, FailuresNameTheProblemAndWhereItIs) {
  // One bracket past the limit. The allowed ones have offsets 0 to kMaxDepth - 1, so the failing
  // one is at kMaxDepth.
  std::string too_deep(JsonNode::kMaxDepth + 1, '[');
  struct Case {
    std::string text;
    const char* message;
    size_t offset;
  };
  // Offsets count bytes from 0. A bad escape is reported at its backslash, which is 2 after the
  // bracket and the quote. Open quotes are reported at the end of the text, so ["abc gives 5.
  const Case cases[] = {
      {"]", "too many closing brackets", 0},
      {"[1]]", "too many closing brackets", 3},
      {"[\"abc", "unbalanced quotation marks", 5},
      {"{\"a\":\"b}", "unbalanced quotation marks", 8},
      {R"(["\u12"])", "four hex digits", 2},
      {R"(["\uZZZZ"])", "four hex digits", 2},
      {"[\"\\", "a backslash ends the text", 2},
      {too_deep, "deeper than 512", static_cast<size_t>(JsonNode::kMaxDepth)},
  };
  for (const auto& c : cases) {
    JsonReadResult result = JsonNode::Parse(c.text);
    EXPECT_FALSE(result.Ok()) << c.text;
    // A failure must not give out the part of the tree built before it.
    EXPECT_EQ(result.node, nullptr) << c.text;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.text << ": " << result.error;
    EXPECT_EQ(result.offset, c.offset) << c.text;
  }
}

TEST(JsonTextParserTest, NestingUpToTheLimitReadsAndWrites) {
  const int depth = JsonNode::kMaxDepth;
  // The innermost array is empty, so the compact text equals the input, and one comparison checks
  // parser and writer at the limit.
  std::string text = std::string(depth, '[') + std::string(depth, ']');
  JsonReadResult result = JsonNode::Parse(text);
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(result.node->ToString(), text);
}

TEST(JsonTextParserTest, WriterLayouts) {
  auto empty = std::make_shared<JsonArray>();
  EXPECT_EQ(empty->ToString(), "[]");
  // The indented layout puts a line break even between the brackets of an empty array.
  EXPECT_EQ(empty->ToIndentedString(2), "[\n]");

  JsonReadResult result = JsonNode::Parse(R"({"a":[1,2],"b":"say \"hi\""})");
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.node->ToString(), R"({"a":[1,2],"b":"say \"hi\""})");
  EXPECT_EQ(result.node->ToIndentedString(2),
            "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": \"say \\\"hi\\\"\"\n}");

  // Inline makes this one array compact while the object around it stays indented.
  result.node->Item("a")->SetInline(true);
  EXPECT_EQ(result.node->ToIndentedString(4),
            "{\n    \"a\": [1,2],\n    \"b\": \"say \\\"hi\\\"\"\n}");

  // WriteText appends, so what the builder already holds must survive.
  std::string builder = "x=";
  EXPECT_TRUE(result.node->Item("a")->WriteText(builder, 0, 0, JsonTextLayout::kCompact));
  EXPECT_EQ(builder, "x=[1,2]");
  // A zero character must pass through as part of the string and not end it.
  EXPECT_EQ(JsonNode::Parse("[\"\\u0000\"]").node->ToString(), "[\"\\u0000\"]");
}

TEST(JsonTextParserTest, EscapeTable) {
  struct Case {
    std::string text;
    bool ascii_only;
    const char* escaped;
  };
  // Control characters are escaped in both modes, characters past ASCII only in ASCII-only mode,
  // and 0x7F in neither. U+1F600 needs a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose upper
  // ten bits 0x3D give D83D and lower ten bits 0x200 give DE00. Malformed UTF-8 gives one U+FFFD
  // for each byte in these rows, so E0 80 80 gives three. The literal with FF is split so that the
  // b is not read as a hex digit.
  const Case cases[] = {
      {"\xC3\xA9", true, "\\u00E9"},
      {"\xC3\xA9", false, "\xC3\xA9"},
      {"\v", false, "\\u000B"},
      {"\v", true, "\\u000B"},
      {std::string("\x01\x1F", 2), false, "\\u0001\\u001F"},
      {"\b\t\n\f\r", false, "\\b\\t\\n\\f\\r"},
      {"\"\\/", false, "\\\"\\\\/"},
      {"\x7F", true, "\x7F"},
      {"\xF0\x9F\x98\x80", true, "\\uD83D\\uDE00"},
      {"\xE2\x82\xAC", true, "\\u20AC"},
      {"a\xFF"
       "b",
       true, "a\\uFFFDb"},
      {"\xC3", true, "\\uFFFD"},
      {"\xE0\x80\x80", true, "\\uFFFD\\uFFFD\\uFFFD"},
      {"plain", true, "plain"},
  };
  for (const auto& c : cases) {
    AsciiOnlyScope scope(c.ascii_only);
    EXPECT_EQ(JsonNode::Escape(c.text), c.escaped) << c.text;
  }
}

TEST(JsonTextParserTest, AsciiOnlyTextReadsBackToTheSameCharacters) {
  const std::string text = "caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC \x01";
  auto array = std::make_shared<JsonArray>();
  array->Add(JsonNode::From(text));
  std::string written;
  {
    // Covers the writing only; the old setting is back before the text is parsed.
    AsciiOnlyScope scope(true);
    written = array->ToString();
  }
  // Where char is signed, a byte such as 0xC3 is negative and would pass the test without the
  // cast.
  for (char c : written) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
  JsonReadResult back = JsonNode::Parse(written);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.node->ItemAt(0)->Value(), text);
}

TEST(JsonTextParserTest, NumberWritingTable) {
  const double kInf = std::numeric_limits<double>::infinity();
  // The expected texts have at most 15 significant digits. 0.1 + 0.2 is 0.30000000000000004 as a
  // double and rounds to 0.3, while 0.1f widened to double shows its error in the 15 digits. The
  // exponent form starts at 1e15 and below 0.0001, with at least two exponent digits. Minus zero
  // keeps its sign.
  const std::pair<double, const char*> cases[] = {
      {100, "100"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1e15, "1E+15"},
      {1e-5, "1E-05"},
      {1e14, "100000000000000"},
      {123456789012345.0, "123456789012345"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-1.5, "-1.5"},
      {2.5e-7, "2.5E-07"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e300, "1E+300"},
      {-1.5e308, "-1.5E+308"},
      {5e-324, "4.94065645841247E-324"},
      {static_cast<double>(0.1f), "0.100000001490116"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (auto [value, text] : cases) {
    EXPECT_EQ(JsonNumberText::Format(value), text) << value;
    double read = 0.0;
    ASSERT_TRUE(JsonNumberText::Parse(text, read)) << text;
    // Compares texts because the rounding may change the double: 0.1 + 0.2 comes back as 0.3. It
    // also works for NaN, which is not equal to itself.
    EXPECT_EQ(JsonNumberText::Format(read), text) << "read back " << text;
  }
}

TEST(JsonTextParserTest, NumberReadingTable) {
  struct Case {
    const char* text;
    bool number;
    double value;
  };
  const double kInf = std::numeric_limits<double>::infinity();
  // A trailing minus or a pair of parentheses negates, but signs do not combine: --5, 5-+ and -(5)
  // are refused. Commas may group digits but not lead. Overflow gives an infinity and underflow 0,
  // and both still count as numbers. Here 1,234 is one number, whereas the JSON parser has split
  // at the comma before it asks.
  const Case cases[] = {
      {"12", true, 12},        {"-12.5", true, -12.5}, {"+3", true, 3},
      {"3-", true, -3},        {"(3)", true, -3},      {" 7 ", true, 7},
      {".5", true, 0.5},       {"5.", true, 5},        {"1e3", true, 1000},
      {"1E+3", true, 1000},    {"25e-1", true, 2.5},   {"1,234", true, 1234},
      {"\xC2\xA4 9", true, 9}, {"9\xC2\xA4", true, 9}, {"1e400", true, kInf},
      {"-1e400", true, -kInf}, {"1e-400", true, 0},    {"00012", true, 12},
      {"", false, 0},          {"-", false, 0},        {"1e", false, 0},
      {"--5", false, 0},       {"+-5", false, 0},      {"(5", false, 0},
      {"5)", false, 0},        {"-(5)", false, 0},     {"1.2.3", false, 0},
      {"abc", false, 0},       {"0x10", false, 0},     {"inf", false, 0},
      {"nan", false, 0},       {",5", false, 0},       {"1 2", false, 0},
      {"5-+", false, 0},       {".", false, 0},        {"e5", false, 0},
  };
  for (const auto& c : cases) {
    // A marker that no row expects, so the check below shows that a refused text leaves value
    // alone.
    double value = -99.0;
    EXPECT_EQ(JsonNumberText::Parse(c.text, value), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(value, c.value) << c.text;
    } else {
      EXPECT_EQ(value, -99.0) << c.text;
    }
  }
}

}  // namespace
}  // namespace cindral
