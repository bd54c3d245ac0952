/*
 * Checks the XML serialiser from the outside, through Serialize and Deserialize on small
 * registered structs. The structs cover the field kinds between them: text, numbers, booleans, an
 * enum, a vector, a nested struct, a list and an optional. One test pins the exact text written;
 * the others send values out and back or feed in hand-written documents, good and bad. The enum's
 * names are registered by the fixture before each test, and the expected texts depend on them.
 */
#include "engine/io/XmlSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TypeRegistry.h"

namespace engine {
namespace {

// The numbers are spelled out because ReadsLeniently reads the text 2 as kHigh.
enum class Level { kOff = 0, kLow = 1, kHigh = 2 };

// The registered names, such as Width, are what appears in the XML, not the member names. The
// defaults of width, scale and level are not zero, so a member that kept its default can be told
// from one that was zeroed.
struct Settings {
  int width = 1024;
  float scale = 1.0f;
  Level level = Level::kLow;
  static void RegisterStruct(StructBuilder<Settings>& b) {
    b.Field("Width", &Settings::width)
        .Field("Scale", &Settings::scale)
        .Field("Level", &Settings::level);
  }
  bool operator==(const Settings&) const = default;
};

// Nests Settings and holds a list, so one Row takes the reader and writer through their recursive
// cases. The default of note is not empty, which separates a missing element (none) from an empty
// one.
struct Row {
  std::string model;
  bool is_pattern = false;
  std::string note = "none";
  Vector3 offset;
  Settings settings;
  std::vector<std::string> tags;
  static void RegisterStruct(StructBuilder<Row>& b) {
    b.Field("Model", &Row::model)
        .Field("IsPattern", &Row::is_pattern)
        .Field("Note", &Row::note)
        .Field("Offset", &Row::offset)
        .Field("Settings", &Row::settings)
        .Field("Tags", &Row::tags);
  }
  bool operator==(const Row&) const = default;
};

class XmlSerializerTest : public ::testing::Test {
 protected:
  // Runs once per test on the global registry, so registering the same enum again in one process
  // has to be accepted.
  void SetUp() override {
    TypeRegistry::Global().RegisterEnum<Level>(
        "Level", {{"Off", Level::kOff}, {"Low", Level::kLow}, {"High", Level::kHigh}});
  }
};

// The first row sets its fields, the second mostly keeps defaults, which shows that default values
// are written too. Whole floats appear without a decimal point, as in -2 and 1.
TEST_F(XmlSerializerTest, WritesTheElementForm) {
  std::vector<Row> rows(2);
  rows[0].model = "iPad4,1";
  rows[0].is_pattern = true;
  rows[0].offset = Vector3(0.5f, -2, 0.1f);
  rows[0].settings = {2048, 0.75f, Level::kHigh};
  rows[0].tags = {"retina", "A7"};
  rows[1].model = "iPhone.*";
  // Empty text and the empty tag list must both give self-closing elements rather than be left
  // out.
  rows[1].note = "";
  EXPECT_EQ(XmlSerializer::Serialize(rows),
            R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfRow xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Row>
    <Model>iPad4,1</Model>
    <IsPattern>true</IsPattern>
    <Note>none</Note>
    <Offset>
      <x>0.5</x>
      <y>-2</y>
      <z>0.1</z>
    </Offset>
    <Settings>
      <Width>2048</Width>
      <Scale>0.75</Scale>
      <Level>High</Level>
    </Settings>
    <Tags>
      <string>retina</string>
      <string>A7</string>
    </Tags>
  </Row>
  <Row>
    <Model>iPhone.*</Model>
    <IsPattern>false</IsPattern>
    <Note />
    <Offset>
      <x>0</x>
      <y>0</y>
      <z>0</z>
    </Offset>
    <Settings>
      <Width>1024</Width>
      <Scale>1</Scale>
      <Level>Low</Level>
    </Settings>
    <Tags />
  </Row>
</ArrayOfRow>
)");
}

// Covers characters that XML must escape, floats written with an exponent (1e-7f as 1E-07) and a
// negative int.
TEST_F(XmlSerializerTest, RoundTrips) {
  Row row;
  row.model = "a < b & \"c\"";
  row.offset = Vector3(1e-7f, 3.4e38f, -0.3f);
  row.settings = {-5, 0.1f, Level::kOff};
  // An empty string still needs its own item element, or the list would come back one shorter; the
  // spaces around the other must survive, as strings are not trimmed.
  row.tags = {"", " spaced "};
  Row back;
  std::string error;
  ASSERT_TRUE(XmlSerializer::Deserialize(XmlSerializer::Serialize(row), back, &error)) << error;
  EXPECT_EQ(back, row);
  std::vector<Row> none;
  // Starts with one entry, so the check shows that reading replaces the target's content instead
  // of adding to it.
  std::vector<Row> read_none{Row()};
  ASSERT_TRUE(XmlSerializer::Deserialize(XmlSerializer::Serialize(none), read_none, &error));
  EXPECT_TRUE(read_none.empty());
}

// Scale and Note are absent from the document and must keep 1 and none.
TEST_F(XmlSerializerTest, ReadsLeniently) {
  // Elements in another order, unknown ones, missing ones (defaults), white space around
  // numbers, numeric enums and 1/0 bools all read as the platform's reader takes them.
  const char* xml = R"(<Row xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
      <Unknown>ignored</Unknown>
      <Settings><Level>2</Level><Width> 640 </Width></Settings>
      <IsPattern>1</IsPattern>
      <Model>iPod</Model>
    </Row>)";
  Row row;
  std::string error;
  ASSERT_TRUE(XmlSerializer::Deserialize(xml, row, &error)) << error;
  EXPECT_EQ(row.model, "iPod");
  EXPECT_TRUE(row.is_pattern);
  EXPECT_EQ(row.note, "none");
  EXPECT_EQ(row.settings, (Settings{640, 1.0f, Level::kHigh}));
}

// Each case stops at a different point: the parser, the root's name, or a value of one kind. The
// width 99999999999 is well formed but too large for an int, and 1,5 breaks at the comma.
TEST_F(XmlSerializerTest, BadDocumentsFailAndChangeNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "the document is not XML"},
      {"<Row><Model>x</Row>", "the document is not XML"},
      {"<ArrayOfRow/>", "the document holds 'ArrayOfRow', not 'Row'"},
      {"<Row><IsPattern>yes</IsPattern></Row>",
       "the element 'IsPattern' does not hold a boolean: 'yes'"},
      {"<Row><Settings><Width>12px</Width></Settings></Row>",
       "the element 'Width' does not hold a whole number: '12px'"},
      {"<Row><Settings><Width>99999999999</Width></Settings></Row>",
       "the element 'Width' does not hold a whole number: '99999999999'"},
      {"<Row><Settings><Scale>1,5</Scale></Settings></Row>",
       "the element 'Scale' does not hold a number: '1,5'"},
      {"<Row><Settings><Level>Ultra</Level></Settings></Row>",
       "the element 'Level' does not hold a known name: 'Ultra'"},
      {"<Row><Offset><y>up</y></Offset></Row>",
       "the element 'Offset/y' does not hold a number: 'up'"},
  };
  for (const auto& [xml, why] : cases) {
    Row row;
    // A marker value: it must still be there after the failed read, since Deserialize assigns the
    // target last.
    row.model = "kept";
    std::string error;
    EXPECT_FALSE(XmlSerializer::Deserialize(xml, row, &error)) << xml;
    // Compares just the beginning, because the parser's own description and offset follow the
    // fixed words in the first two cases.
    EXPECT_EQ(error.substr(0, std::string(why).size()), why) << xml;
    EXPECT_EQ(row.model, "kept") << xml;
  }
}

// Text in shortest form must give back the very same float, so the comparison is exact and has no
// tolerance.
TEST_F(XmlSerializerTest, FloatsKeepTheirExactValue) {
  const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 16777216.0f, 1e-30f, INFINITY, -INFINITY};
  for (float v : values) {
    Settings s{0, v, Level::kOff};
    Settings back;
    ASSERT_TRUE(XmlSerializer::Deserialize(XmlSerializer::Serialize(s), back)) << v;
    // -0.0f equals 0.0f under ==, so a lost sign would show up here alone.
    EXPECT_EQ(std::signbit(back.scale), std::signbit(v));
    EXPECT_EQ(back.scale, v);
  }
  // NaN is unequal even to itself, so it cannot go through the loop above.
  Settings nan{0, NAN, Level::kOff};
  Settings back;
  ASSERT_TRUE(XmlSerializer::Deserialize(XmlSerializer::Serialize(nan), back));
  EXPECT_TRUE(std::isnan(back.scale));
}

// The optional makes Settings a nullable member, the case the writer leaves out when empty.
struct Holder {
  std::string name;
  std::optional<Settings> settings;
  static void RegisterStruct(StructBuilder<Holder>& b) {
    b.Field("Name", &Holder::name).Field("Settings", &Holder::settings);
  }
  bool operator==(const Holder&) const = default;
};

// An empty entry in a list must leave a nil element, or three entries would come back as two. An
// empty member needs no such mark: in the last Holder the closing tag follows Name directly.
TEST_F(XmlSerializerTest, EmptyOptionalsAreLeftOutOrNil) {
  std::vector<std::optional<Holder>> list{Holder{"set", Settings{}}, std::nullopt,
                                          Holder{"unset", std::nullopt}};
  std::string xml = XmlSerializer::Serialize(list);
  EXPECT_NE(xml.find("<Holder xsi:nil=\"true\" />"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Name>unset</Name>\n  </Holder>"), std::string::npos) << xml;
  std::vector<std::optional<Holder>> back;
  std::string error;
  ASSERT_TRUE(XmlSerializer::Deserialize(xml, back, &error)) << error;
  EXPECT_EQ(back, list);
}

}  // namespace
}  // namespace engine
