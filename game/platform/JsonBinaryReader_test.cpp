/*
 * Checks the binary form of JSON documents in both directions: nodes built in code or parsed from
 * text become bytes, some are compared with bytes spelled out by hand, and the bytes are read back
 * through JsonNode. Malformed input has to give an error, no node and the offset where reading
 * failed. The later tests cover the nesting limit, the Base64, stream and file routes, and the
 * compressed calls, which have to fail.
 */
#include "game/platform/JsonBinaryReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "game/platform/JsonArray.h"
#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonNull.h"
#include "game/platform/JsonObject.h"
#include "game/save/Base64.h"

namespace cindral {
namespace {

// Takes ints so that 200 or 0xFF can be listed without a cast, and builds a std::string so that
// zero bytes count as data.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

std::string BinaryOf(const JsonNode& node) {
  JsonBinaryWriter writer;
  EXPECT_TRUE(node.WriteBinary(writer));
  return writer.TakeBytes();
}

JsonNodePtr Doc(const char* text) {
  JsonReadResult result = JsonNode::Parse(text);
  EXPECT_TRUE(result.Ok()) << result.error;
  return result.node;
}

TEST(JsonBinaryReaderTest, TheArrayOfANumberABoolAndNull) {
  auto array = std::make_shared<JsonArray>();
  array->Add(JsonNode::From(1.5));
  array->Add(JsonNode::From(true));
  array->Add(JsonNull::Get());
  // Tag 01 opens the array and 03 00 00 00 is its count, low byte first. Tag 04 precedes the eight
  // bytes of 1.5 (0x3FF8000000000000, reversed), 06 01 is true, and 05 is null, which has no
  // payload.
  const std::string expected = Bytes({0x01, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0xF8, 0x3F, 0x06, 0x01, 0x05});
  EXPECT_EQ(BinaryOf(*array), expected);

  JsonReadResult back = JsonNode::ReadBinary(expected);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.node->ToString(), "[1.5,true,null]");
  // This compares pointers: a null that is read has to be the shared node, not a new one.
  EXPECT_EQ(back.node->ItemAt(2), JsonNull::Get());
}

TEST(JsonBinaryReaderTest, TextLengthsAreSevenBitsAByte) {
  // The lengths sit on both sides of the points where the prefix grows. For 200 the low seven bits
  // are 0x48, which with the continuation bit is 0xC8, and the remaining 1 follows. 16384 is 2 to
  // the 14th, the first length that needs three bytes.
  const std::pair<size_t, std::string> cases[] = {
      {0, Bytes({0x00})},
      {127, Bytes({0x7F})},
      {128, Bytes({0x80, 0x01})},
      {200, Bytes({0xC8, 0x01})},
      {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const auto& [length, prefix] : cases) {
    std::string text(length, 'a');
    std::string bytes = BinaryOf(*JsonNode::From(text));
    EXPECT_EQ(bytes.substr(0, 1 + prefix.size()), Bytes({0x03}) + prefix) << length;
    EXPECT_EQ(bytes.size(), 1 + prefix.size() + length);
    JsonReadResult back = JsonNode::ReadBinary(bytes);
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.node->Value(), text);
  }
}

TEST(JsonBinaryReaderTest, DocumentsComeBackWhole) {
  auto doc = Doc(R"({"name":"caf\u00e9","list":[1,-2.25,1e300,false,null,{}],"deep":{"a":[[]]}})");
  std::string bytes = BinaryOf(*doc);
  JsonReadResult back = JsonNode::ReadBinary(bytes);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.node->ToString(), doc->ToString());

  // The binary form keeps every bit of a number, which the text's 15 digits do not.
  auto precise = std::make_shared<JsonArray>();
  precise->Add(JsonNode::From(0.1 + 0.2));
  // The comparison is exact on purpose: the sum is 0.30000000000000004, which 15 digits would
  // shorten to 0.3.
  EXPECT_EQ(JsonNode::ReadBinary(BinaryOf(*precise)).node->ItemAt(0)->AsDouble(), 0.1 + 0.2);
}

TEST(JsonBinaryReaderTest, AnEmptyKeyComesBackUnderAGeneratedKey) {
  auto object = std::make_shared<JsonObject>();
  object->SetItem("", JsonNode::From(1));
  JsonReadResult back = JsonNode::ReadBinary(BinaryOf(*object));
  ASSERT_TRUE(back.Ok());
  ASSERT_EQ(back.node->Count(), 1);
  EXPECT_EQ(back.node->Keys()[0].size(), 36u);
  EXPECT_EQ(back.node->ItemAt(0)->AsInt(), 1);
}

TEST(JsonBinaryReaderTest, APlaceholderWritesNothing) {
  auto placeholder = std::make_shared<JsonArray>()->ItemAt(0);
  // BinaryOf also expects the write to succeed, so a placeholder counts as no output rather than
  // as an error.
  EXPECT_EQ(BinaryOf(*placeholder), "");
}

TEST(JsonBinaryReaderTest, BadInputFailsCleanly) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
    size_t offset;
  };
  // Messages are matched as substrings, offsets exactly. In the last case the tag and count fill
  // bytes 0 to 4 and the element's tag is byte 5, so its cut number is reported at 6. The huge
  // text length carries 32 set bits in its five bytes, which is -1 as a signed 32-bit value, hence
  // "negative".
  const Case cases[] = {
      {"nothing", "", "ends early", 0},
      {"tag 0", Bytes({0x00}), "unknown node tag 0", 0},
      {"tag 7", Bytes({0x07}), "unknown node tag 7", 0},
      {"tag 200 in an array", Bytes({0x01, 0x01, 0, 0, 0, 200}), "unknown node tag 200", 5},
      {"short count", Bytes({0x01, 0x01, 0x00}), "ends early", 1},
      {"short number", Bytes({0x04, 0x00, 0x00}), "ends early", 1},
      {"bool without its byte", Bytes({0x06}), "ends early", 1},
      {"array count past the data", Bytes({0x01, 0xFF, 0xFF, 0xFF, 0x7F, 0x05, 0x05}), "runs past",
       1},
      {"object count past the data", Bytes({0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x05}), "runs past",
       1},
      {"text length past the data", Bytes({0x03, 0x05, 'a', 'b'}), "runs past", 1},
      {"huge text length", Bytes({0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "negative", 1},
      {"length of six bytes", Bytes({0x03, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}), "past 5 bytes", 1},
      {"length cut short", Bytes({0x03, 0x80}), "ends early", 2},
      {"element cut short", Bytes({0x01, 0x01, 0, 0, 0, 0x04, 0x00}), "ends early", 6},
  };
  for (const auto& c : cases) {
    JsonReadResult result = JsonNode::ReadBinary(c.bytes);
    EXPECT_FALSE(result.Ok()) << c.what;
    EXPECT_EQ(result.node, nullptr) << c.what;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.what << ": " << result.error;
    EXPECT_EQ(result.offset, c.offset) << c.what;
  }
}

TEST(JsonBinaryReaderTest, EveryCutOfAValidDocumentFails) {
  std::string bytes = BinaryOf(*Doc(R"({"a":[1,"two",true,null],"b":{"c":"d"}})"));
  // Stops before the full size, so each shorter prefix, starting with no bytes, has to fail
  // without handing out a partly built node.
  for (size_t length = 0; length < bytes.size(); ++length) {
    JsonReadResult result = JsonNode::ReadBinary(std::string_view(bytes).substr(0, length));
    EXPECT_FALSE(result.Ok()) << length;
    EXPECT_EQ(result.node, nullptr) << length;
  }
}

TEST(JsonBinaryReaderTest, NegativeCountsGiveEmptyContainersAndAnyNonZeroByteIsTrue) {
  // The four FF bytes are a count of -1. Containers take that as empty, whereas a negative text
  // length is an error.
  JsonReadResult array = JsonNode::ReadBinary(Bytes({0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
  ASSERT_TRUE(array.Ok());
  EXPECT_EQ(array.node->ToString(), "[]");
  JsonReadResult flag = JsonNode::ReadBinary(Bytes({0x06, 0x80}));
  ASSERT_TRUE(flag.Ok());
  EXPECT_TRUE(flag.node->AsBool());
}

TEST(JsonBinaryReaderTest, NestingIsLimitedBothWays) {
  // Writes depth - 1 arrays of one element, each holding the next, and an empty array at the
  // bottom. nested(2) is 01 01 00 00 00 followed by 01 00 00 00 00.
  auto nested = [](int depth) {
    std::string bytes;
    for (int i = 0; i < depth - 1; ++i) bytes += Bytes({0x01, 0x01, 0, 0, 0});
    return bytes + Bytes({0x01, 0, 0, 0, 0});
  };
  JsonReadResult at_limit = JsonNode::ReadBinary(nested(JsonNode::kMaxDepth));
  EXPECT_TRUE(at_limit.Ok()) << at_limit.error;
  JsonReadResult past = JsonNode::ReadBinary(nested(JsonNode::kMaxDepth + 1));
  EXPECT_FALSE(past.Ok());
  EXPECT_NE(past.error.find("deeper than 512"), std::string::npos) << past.error;
  EXPECT_FALSE(JsonNode::ReadBinary(nested(100000)).Ok());

  auto root = std::make_shared<JsonArray>();
  JsonNodePtr tip = root;
  // Each step turns the placeholder for element 0 of an empty array into an array in that place.
  // With root as level 1, the innermost array is level 513, one past the limit.
  for (int i = 0; i < JsonNode::kMaxDepth; ++i) tip = tip->ItemAt(0)->AsArray();
  JsonBinaryWriter writer;
  std::string error;
  EXPECT_FALSE(root->WriteBinary(writer, &error));
  EXPECT_NE(error.find("deeper than 512"), std::string::npos);
  std::string base64;
  EXPECT_FALSE(root->SaveToBase64(base64, &error));
}

TEST(JsonBinaryReaderTest, Base64AndStreams) {
  auto doc = Doc(R"({"a":[1,2],"b":"x"})");
  std::string text;
  ASSERT_TRUE(doc->SaveToBase64(text));
  std::string bytes;
  ASSERT_TRUE(Base64::Decode(text, bytes));
  // Decoding separately shows that the Base64 text wraps the same bytes that WriteBinary gives.
  EXPECT_EQ(bytes, BinaryOf(*doc));
  JsonReadResult back = JsonNode::LoadFromBase64(text);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.node->ToString(), doc->ToString());

  // The space and the exclamation mark are outside the Base64 alphabet, so this fails at decoding,
  // before any tag is read.
  JsonReadResult not_base64 = JsonNode::LoadFromBase64("not base64!");
  EXPECT_FALSE(not_base64.Ok());
  EXPECT_NE(not_base64.error.find("not Base64"), std::string::npos);
  JsonReadResult empty = JsonNode::LoadFromBase64("");
  EXPECT_FALSE(empty.Ok());
  EXPECT_NE(empty.error.find("ends early"), std::string::npos);

  std::stringstream stream;
  ASSERT_TRUE(doc->SaveToStream(stream));
  JsonReadResult from_stream = JsonNode::LoadFromStream(stream);
  ASSERT_TRUE(from_stream.Ok());
  EXPECT_EQ(from_stream.node->ToString(), doc->ToString());
}

TEST(JsonBinaryReaderTest, FilesMakeTheirFolderAndReplaceTheOldFileWhole) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  auto folder =
      std::filesystem::temp_directory_path() / ("json_binary_" + std::to_string(::getpid()));
  std::string path = (folder / "a" / "b" / "doc.bin").string();
  ASSERT_TRUE(Doc("[1]")->SaveToFile(path));
  // Saves over the first document; the load below must find the second one alone, with nothing
  // left of the array.
  ASSERT_TRUE(Doc(R"({"second":true})")->SaveToFile(path));
  JsonReadResult back = JsonNode::LoadFromFile(path);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.node->ToString(), R"({"second":true})");

  JsonReadResult missing = JsonNode::LoadFromFile((folder / "missing.bin").string());
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(JsonBinaryReaderTest, TheCompressedFormIsNotAvailable) {
  auto doc = Doc("[1]");
  std::string error;
  std::stringstream stream;
  std::string text;
  // All three saves and all three loads have to report failure rather than fall back to the
  // uncompressed form.
  EXPECT_FALSE(doc->SaveToCompressedStream(stream, &error));
  EXPECT_NE(error.find("compressed form is not available"), std::string::npos);
  EXPECT_FALSE(doc->SaveToCompressedFile("unused", &error));
  EXPECT_FALSE(doc->SaveToCompressedBase64(text, &error));
  EXPECT_FALSE(JsonNode::LoadFromCompressedStream(stream).Ok());
  EXPECT_FALSE(JsonNode::LoadFromCompressedFile("unused").Ok());
  EXPECT_FALSE(JsonNode::LoadFromCompressedBase64("AQAAAAA=").Ok());
}

}  // namespace
}  // namespace cindral
