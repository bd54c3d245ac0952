/*
 * Checks text, binary and Base64 reading and writing against nlohmann/json and against each other,
 * mostly on random input from fixed seeds. DocumentMaker builds documents as values of that
 * library, Same compares one of them with our tree, and CheckText and CheckBinary hold the rules
 * that damaged or random input must meet. A test with random input takes its draws from one
 * generator, so adding, removing or moving a draw changes the inputs after it. The last test
 * covers nesting far past the limit.
 */
#include "game/platform/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/input/KeyboardState.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonObject.h"
#include "game/platform/JsonString.h"
#include "game/save/Base64.h"

namespace cindral {
namespace {

using Oracle = nlohmann::ordered_json;

// Random standard documents, built with the independent library so that its text and its reading
// check ours.
class DocumentMaker {
 public:
  explicit DocumentMaker(uint32_t seed) : random_(seed) {}

  // The top level is a container because our parser gives no node for a bare value.
  Oracle Document() { return Pick(2) == 0 ? Array(0) : Object(0); }

  std::string Text() {
    // Characters with short escapes, other control characters, and code points of two, three and
    // four UTF-8 bytes up to the highest one, 0x10FFFF.
    static const char32_t kSpecial[] = {U'"',   U'\\',  U'/',    U'\b',   U'\f', U'\n',
                                        U'\r',  U'\t',  0x01,    0x1F,    0x7F,  0xE9,
                                        0x20AC, 0xFFFD, 0x1F600, 0x10FFFF};
    std::string text;
    int length = Pick(12);
    for (int i = 0; i < length; ++i) {
      // One character in three is special on average; the others are printable ASCII, from the
      // space (32) to the tilde (32 + 94 = 126).
      char32_t c = Pick(3) == 0 ? kSpecial[Pick(std::size(kSpecial))]
                                : static_cast<char32_t>(' ' + Pick(95));
      engine::AppendUtf8(text, c);
    }
    return text;
  }

  // Uniform from 0 to bound - 1. bound must be at least 1, because 0 - 1 wraps around in size_t.
  uint32_t Pick(size_t bound) {
    // The C++ standard fixes the numbers of mt19937 but not how the distribution maps them, so a
    // seed may give other documents with another standard library.
    return static_cast<uint32_t>(std::uniform_int_distribution<size_t>(0, bound - 1)(random_));
  }
  std::mt19937& Random() { return random_; }

 private:
  Oracle Value(int depth) {
    // From depth 5 on only cases 0 to 5 can be drawn. They are all leaves, which ends the
    // recursion.
    switch (Pick(depth < 5 ? 8 : 6)) {
      case 0:
        return nullptr;
      case 1:
        return Pick(2) == 0;
      case 2:
        // Gives -1000000 to 1000000. The cast comes before the subtraction because Pick is
        // unsigned and would wrap below zero.
        return static_cast<int64_t>(Pick(2000001)) - 1000000;
      case 3: {
        double mantissa = std::uniform_real_distribution<double>(-10.0, 10.0)(random_);
        // Powers from -20 to 20 make the writers use both the plain and the exponent form.
        return mantissa * std::pow(10.0, static_cast<int>(Pick(41)) - 20);
      }
      case 4:
      case 5:
        return Text();
      case 6:
        return Array(depth + 1);
      default:
        return Object(depth + 1);
    }
  }

  Oracle Array(int depth) {
    Oracle array = Oracle::array();
    int count = Pick(6);
    for (int i = 0; i < count; ++i) array.push_back(Value(depth));
    return array;
  }

  Oracle Object(int depth) {
    Oracle object = Oracle::object();
    int count = Pick(6);
    // A repeated key replaces the earlier value, so the object may end up with fewer than count
    // members.
    for (int i = 0; i < count; ++i) object["k" + Text()] = Value(depth);
    return object;
  }

  std::mt19937 random_;
};

// Our node against the oracle's; numbers within `tolerance` (relative), for text with 15 digits.
::testing::AssertionResult Same(const JsonNodePtr& node, const Oracle& oracle, double tolerance) {
  // Fails even where the oracle holds null: a JSON null must come back as a node, not as a null
  // pointer.
  if (!node) return ::testing::AssertionFailure() << "no node for " << oracle.dump();
  switch (oracle.type()) {
    case Oracle::value_t::null:
      if (node->IsNull()) return ::testing::AssertionSuccess();
      break;
    case Oracle::value_t::boolean:
      if (node->IsBool() && node->AsBool() == oracle.get<bool>()) {
        return ::testing::AssertionSuccess();
      }
      break;
    case Oracle::value_t::number_integer:
    case Oracle::value_t::number_unsigned:
    case Oracle::value_t::number_float: {
      double expected = oracle.get<double>();
      // With tolerance 0, or an expected value of 0, only an equal number passes.
      if (node->IsNumber() &&
          std::abs(node->AsDouble() - expected) <= tolerance * std::abs(expected)) {
        return ::testing::AssertionSuccess();
      }
      break;
    }
    case Oracle::value_t::string:
      if (node->IsString() && node->Value() == oracle.get<std::string>()) {
        return ::testing::AssertionSuccess();
      }
      break;
    case Oracle::value_t::array: {
      // A break leaves the switch for the failure at the end, which prints both documents.
      if (!node->IsArray() || node->Count() != static_cast<int>(oracle.size())) break;
      for (size_t i = 0; i < oracle.size(); ++i) {
        auto same = Same(node->ItemAt(static_cast<int>(i)), oracle[i], tolerance);
        if (!same) return same;
      }
      return ::testing::AssertionSuccess();
    }
    case Oracle::value_t::object: {
      if (!node->IsObject() || node->Count() != static_cast<int>(oracle.size())) break;
      // Members are matched by position, so their order is checked too. This relies on
      // ordered_json, which keeps the order of insertion.
      auto pairs = node->Pairs();
      size_t i = 0;
      for (const auto& [key, value] : oracle.items()) {
        if (pairs[i].first != key) {
          return ::testing::AssertionFailure() << "key " << pairs[i].first << " for " << key;
        }
        auto same = Same(pairs[i].second, value, tolerance);
        if (!same) return same;
        ++i;
      }
      return ::testing::AssertionSuccess();
    }
    default:
      break;
  }
  return ::testing::AssertionFailure() << node->ToString() << " is not " << oracle.dump();
}

TEST(JsonTest, StandardDocumentsReadAsTheIndependentLibraryWritesThem) {
  DocumentMaker maker(29);
  for (int i = 0; i < 300; ++i) {
    Oracle doc = maker.Document();
    for (bool ensure_ascii : {false, true}) {
      // An indent of -1 is the library's compact form, so each document is read in four layouts.
      for (int indent : {-1, 2}) {
        std::string text = doc.dump(indent, ' ', ensure_ascii);
        JsonReadResult ours = Json::Parse(text);
        ASSERT_TRUE(ours.Ok()) << text << ": " << ours.error;
        // Tolerance 0 holds because the library writes enough digits to restore a double exactly.
        ASSERT_TRUE(Same(ours.node, doc, 0.0)) << text;
      }
    }
  }
}

TEST(JsonTest, TheIndependentLibraryReadsWhatWeWrite) {
  DocumentMaker maker(1229);
  for (int i = 0; i < 300; ++i) {
    Oracle doc = maker.Document();
    JsonNodePtr ours = Json::Parse(doc.dump()).node;
    for (bool ascii_only : {false, true}) {
      // The switch is process-wide, so it is on only while our writer runs and off again before an
      // assertion can leave the test.
      JsonNode::SetAsciiOnly(ascii_only);
      std::string compact = ours->ToString();
      std::string indented = ours->ToIndentedString(3);
      JsonNode::SetAsciiOnly(false);
      for (const std::string& text : {compact, indented}) {
        // The false turns exceptions off; a failed parse then gives a discarded value, which the
        // next line tests.
        Oracle back = Oracle::parse(text, nullptr, false);
        ASSERT_FALSE(back.is_discarded()) << text;
        // Numbers are written with 15 significant digits.
        ASSERT_TRUE(Same(ours, back, 1e-14)) << text;
        // Rounding to 15 significant digits moves a value by at most 5e-15 of its size, so 1e-14
        // leaves a margin.
        ASSERT_TRUE(Same(Json::Parse(text).node, doc, 1e-14)) << text;
      }
    }
  }
}

// A bad input gives an error and no node; a good one gives a document that writes, reads back
// and stores in binary without change.
void CheckText(std::string_view text) {
  JsonReadResult first = Json::Parse(text);
  if (!first.Ok()) {
    ASSERT_EQ(first.node, nullptr);
    ASSERT_LE(first.offset, text.size());
    return;
  }
  // Text without a container is read without an error but leaves nothing to write.
  if (!first.node) return;
  std::string once = first.node->ToString();
  ASSERT_FALSE(once.empty());
  JsonReadResult second = Json::Parse(once);
  ASSERT_TRUE(second.Ok()) << once << ": " << second.error;
  // The input may be in a tolerant form, so it is not compared itself. The first writing brings it
  // to standard form, and from there reading and writing must change nothing.
  ASSERT_EQ(second.node->ToString(), once);
  // Run only to see that it finishes; the result is not compared.
  first.node->ToIndentedString(1);
  std::string base64;
  ASSERT_TRUE(first.node->SaveToBase64(base64));
  JsonReadResult stored = JsonNode::LoadFromBase64(base64);
  ASSERT_TRUE(stored.Ok()) << stored.error;
  // Compared as text with the first writing, so the way through binary and Base64 must keep what
  // the writer shows.
  ASSERT_EQ(stored.node->ToString(), once);
}

void CheckBinary(std::string_view bytes) {
  JsonReadResult result = JsonNode::ReadBinary(bytes);
  if (!result.Ok()) {
    ASSERT_EQ(result.node, nullptr);
    ASSERT_LE(result.offset, bytes.size());
    return;
  }
  // Unlike text, binary input that is read without an error must give a node.
  ASSERT_NE(result.node, nullptr);
  result.node->ToString();
  JsonBinaryWriter writer;
  ASSERT_TRUE(result.node->WriteBinary(writer));
  // Whatever the reader accepts must be writable, and the bytes written must be readable again.
  ASSERT_TRUE(JsonNode::ReadBinary(writer.Bytes()).Ok());
}

TEST(JsonTest, SeededFuzzEveryInputGivesANodeOrAnError) {
  DocumentMaker maker(20261228);
  auto& random = maker.Random();
  // Whole tokens, halves of escapes and surrogate pairs, and broken UTF-8 bytes. Joined at random,
  // they reach nested and half-finished states far more often than random characters would.
  static const char* kPieces[] = {
      "{",    "}",    "[",    "]",     ",",    ":",   "\"",       "\\",      " ",       "\n",
      "\t",   "u",    "0",    "9",     "12.5", "e",   "E+",       "-",       ".",       "(",
      ")",    "true", "null", "False", "NaN",  "\\u", "\\ud83d",  "\\udc00", "\\u00e9", "\xC3\xA9",
      "\xFF", "\xC3", "a",    "key",   "\\\"", "\\n", "\xC2\xA4", "\v"};

  for (int i = 0; i < 4000; ++i) {
    std::string text;
    int pieces = static_cast<int>(maker.Pick(60));
    for (int k = 0; k < pieces; ++k) text += kPieces[maker.Pick(std::size(kPieces))];
    CheckText(text);
    // An ASSERT in CheckText returns only from CheckText, so this is what stops the test at the
    // first bad input.
    if (HasFatalFailure()) return;
  }

  for (int i = 0; i < 2000; ++i) {
    // Starts from valid text and damages one to four places, so that errors also turn up deep
    // inside a readable document.
    std::string text = maker.Document().dump();
    int mutations = 1 + static_cast<int>(maker.Pick(4));
    // Erasing can empty the text, and Pick needs a bound of at least 1.
    for (int m = 0; m < mutations && !text.empty(); ++m) {
      size_t at = maker.Pick(text.size());
      switch (maker.Pick(4)) {
        case 0:
          text[at] = static_cast<char>(maker.Pick(256));
          break;
        case 1:
          // erase and substr cut a count that runs past the end, so at needs no further check.
          text.erase(at, maker.Pick(8));
          break;
        case 2:
          text.insert(at, kPieces[maker.Pick(std::size(kPieces))]);
          break;
        default:
          // Repeats up to 15 characters in place; substr makes a copy, so the string is not
          // inserted from itself.
          text.insert(at, text.substr(at, maker.Pick(16)));
          break;
      }
    }
    CheckText(text);
    if (HasFatalFailure()) return;
  }

  for (int i = 0; i < 3000; ++i) {
    std::string bytes;
    int length = static_cast<int>(maker.Pick(48));
    for (int k = 0; k < length; ++k) {
      // Mostly small values, so tags and short counts turn up often.
      bytes += static_cast<char>(maker.Pick(3) == 0 ? maker.Pick(256) : maker.Pick(8));
    }
    CheckBinary(bytes);
    if (HasFatalFailure()) return;
  }

  for (int i = 0; i < 2000; ++i) {
    JsonNodePtr doc = Json::Parse(maker.Document().dump()).node;
    JsonBinaryWriter writer;
    ASSERT_TRUE(doc->WriteBinary(writer));
    std::string bytes = writer.TakeBytes();
    if (bytes.empty()) continue;
    int mutations = 1 + static_cast<int>(maker.Pick(3));
    for (int m = 0; m < mutations; ++m) {
      size_t at = maker.Pick(bytes.size());
      if (maker.Pick(2) == 0) {
        bytes[at] = static_cast<char>(maker.Pick(256));
      } else {
        // Cuts the bytes off at a random place. A cut at 0 leaves nothing to pick from in the next
        // round, hence the break.
        bytes.resize(at);
        if (bytes.empty()) break;
      }
    }
    CheckBinary(bytes);
    if (HasFatalFailure()) return;
  }

  static const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    if (maker.Pick(2) == 0) {
      int length = static_cast<int>(maker.Pick(40));
      // sizeof also counts the zero byte that ends the literal, so - 1 keeps it out of the draw.
      for (int k = 0; k < length; ++k) text += kBase64[maker.Pick(sizeof kBase64 - 1)];
    } else {
      std::string bytes;
      int length = static_cast<int>(maker.Pick(30));
      for (int k = 0; k < length; ++k) bytes += static_cast<char>(maker.Pick(8));
      // Properly encoded small bytes get past the decoder and exercise the binary reader behind
      // it; the random characters above also test the decoder.
      text = Base64::Encode(bytes);
    }
    JsonReadResult result = JsonNode::LoadFromBase64(text);
    // Here success and a node go together, unlike with text, where success may come without a
    // node.
    ASSERT_EQ(result.Ok(), result.node != nullptr) << text;
    if (result.node) result.node->ToString();
  }
  (void)random;
}

TEST(JsonTest, DeepNestingIsRefusedNotFollowed) {
  const int kDeep = 100000;
  std::string deep_binary;
  // The length is given because the piece contains zero bytes, at which a plain literal would end.
  for (int i = 0; i < kDeep; ++i) deep_binary += std::string("\x01\x01\x00\x00\x00", 5);
  std::string alternating;
  // Each round opens an array and an object, so 300 rounds make 600 levels, past the limit of 512.
  for (int i = 0; i < 300; ++i) alternating += "[{a:";
  // The row with kMaxDepth opening brackets stays within the limit and fails on the first closing
  // bracket that has nothing left to close.
  const std::string texts[] = {
      std::string(kDeep, '['),
      std::string(kDeep, '{'),
      [&] {
        std::string keyed;
        for (int i = 0; i < kDeep; ++i) keyed += "{a:";
        return keyed;
      }(),
      std::string(JsonNode::kMaxDepth, '[') + "1" + std::string(kDeep, ']'),
      alternating,
  };
  for (const auto& text : texts) {
    JsonReadResult result = Json::Parse(text);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.node, nullptr);
  }
  JsonReadResult binary = JsonNode::ReadBinary(deep_binary);
  EXPECT_FALSE(binary.Ok());
  EXPECT_NE(binary.error.find("deeper than 512"), std::string::npos);

  // Containers opened and closed again and again never count as deep.
  std::string wide;
  // Each piece opens three arrays and closes them again, so about 6000 are opened but at most four
  // are open at once. The comma after the last piece adds no element, and the count stays 2000.
  for (int i = 0; i < 2000; ++i) wide += "[[[]]],";
  JsonReadResult result = Json::Parse("[" + wide + "]");
  ASSERT_TRUE(result.Ok()) << result.error;
  EXPECT_EQ(result.node->Count(), 2000);
}

}  // namespace
}  // namespace cindral
