/*
 * Decodes a tree of nodes from tagged bytes, moving one shared position forward. ReadNodeAt takes
 * a tag and calls itself for the children of containers, while the small readers check the bytes
 * left before they advance. A non-empty error_ marks failure: it is tested after each child, so
 * the first problem unwinds all levels and ReadNode returns it without a node.
 */
#include "game/platform/JsonBinaryReader.h"

#include <bit>

#include "game/platform/JsonArray.h"
#include "game/platform/JsonBool.h"
#include "game/platform/JsonNull.h"
#include "game/platform/JsonNumber.h"
#include "game/platform/JsonObject.h"
#include "game/platform/JsonString.h"

namespace cindral {

// Clears the error but not the position, so another call goes on with the bytes after this node.
// Bytes left over are no error here.
JsonReadResult JsonBinaryReader::ReadNode() {
  JsonReadResult result;
  error_.clear();
  JsonNodePtr node = ReadNodeAt(1);
  if (!error_.empty()) {
    result.error = error_;
    result.offset = error_offset_;
    return result;
  }
  result.node = std::move(node);
  return result;
}

// Keeps the first message only, as it is nearest to the cause. It returns false so that a reader
// can fail in one statement.
bool JsonBinaryReader::Fail(std::string message, size_t offset) {
  if (error_.empty()) {
    error_ = "JSON binary: " + std::move(message);
    error_offset_ = offset;
  }
  return false;
}

bool JsonBinaryReader::ReadByte(uint8_t& value) {
  if (Left() < 1) return Fail("the data ends early", position_);
  value = static_cast<uint8_t>(bytes_[position_++]);
  return true;
}

// The low byte comes first whatever the machine's own order: 01 02 00 00 gives 1 + (2 << 8) = 513.
bool JsonBinaryReader::ReadInt32(int32_t& value) {
  if (Left() < 4) return Fail("the data ends early", position_);
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[position_++])) << (8 * i);
  }
  value = static_cast<int32_t>(bits);
  return true;
}

bool JsonBinaryReader::ReadDouble(double& value) {
  if (Left() < 8) return Fail("the data ends early", position_);
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    bits |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[position_++])) << (8 * i);
  }
  value = std::bit_cast<double>(bits);
  return true;
}

// The length comes in groups of 7 bits, lowest first, and the high bit says that another byte
// follows: AC 02 gives 44 + (2 << 7) = 300.
bool JsonBinaryReader::ReadText(std::string& text) {
  size_t start = position_;
  uint64_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift == 35) return Fail("a text length runs past 5 bytes", start);
    uint8_t byte = 0;
    if (!ReadByte(byte)) return false;
    length |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) break;
  }
  // Five groups can hold 35 bits, more than an int32 takes, so the sum is kept in 64 bits and
  // checked here.
  if (length > 0x7FFFFFFF) return Fail("a text length is negative", start);
  if (length > Left()) {
    return Fail("a text of " + std::to_string(length) + " bytes runs past the " +
                    std::to_string(Left()) + " bytes left",
                start);
  }
  text.assign(bytes_.data() + position_, static_cast<size_t>(length));
  position_ += static_cast<size_t>(length);
  return true;
}

JsonNodePtr JsonBinaryReader::ReadNodeAt(int depth) {
  size_t start = position_;
  uint8_t tag = 0;
  if (!ReadByte(tag)) return nullptr;
  switch (static_cast<JsonNodeKind>(tag)) {
    case JsonNodeKind::kArray:
    case JsonNodeKind::kObject: {
      // The root is at depth 1. Only containers are checked, so a plain value may sit one level
      // below the deepest container.
      if (depth > JsonNode::kMaxDepth) {
        Fail("containers nest deeper than 512 levels", start);
        return nullptr;
      }
      const bool is_array = tag == static_cast<uint8_t>(JsonNodeKind::kArray);
      int32_t count = 0;
      if (!ReadInt32(count)) return nullptr;
      // Each element takes at least its tag, each member a key length and a tag.
      const size_t least = is_array ? 1 : 2;
      // Dividing the bytes left avoids an overflow from multiplying the count: 10 bytes allow 10
      // elements or 5 members. A zero or negative count skips this check and the loops, and gives
      // an empty container.
      if (count > 0 && static_cast<size_t>(count) > Left() / least) {
        Fail("a count of " + std::to_string(count) + " runs past the " + std::to_string(Left()) +
                 " bytes left",
             start + 1);
        return nullptr;
      }
      if (is_array) {
        auto array = std::make_shared<JsonArray>();
        for (int32_t i = 0; i < count; ++i) {
          JsonNodePtr element = ReadNodeAt(depth + 1);
          // Returning here drops the half-filled array with everything already read into it.
          if (!error_.empty()) return nullptr;
          array->Add(std::move(element));
        }
        return array;
      }
      auto object = std::make_shared<JsonObject>();
      std::string key;
      for (int32_t i = 0; i < count; ++i) {
        if (!ReadText(key)) return nullptr;
        JsonNodePtr member = ReadNodeAt(depth + 1);
        if (!error_.empty()) return nullptr;
        object->Add(key, std::move(member));
      }
      return object;
    }
    case JsonNodeKind::kString: {
      std::string text;
      if (!ReadText(text)) return nullptr;
      return std::make_shared<JsonString>(std::move(text));
    }
    case JsonNodeKind::kNumber: {
      double value = 0.0;
      if (!ReadDouble(value)) return nullptr;
      return std::make_shared<JsonNumber>(value);
    }
    case JsonNodeKind::kNull:
      return JsonNull::Get();
    case JsonNodeKind::kBool: {
      uint8_t value = 0;
      if (!ReadByte(value)) return nullptr;
      return std::make_shared<JsonBool>(value != 0);
    }
    // The cast accepts any byte, so tags that match no kind end up here.
    default:
      Fail("unknown node tag " + std::to_string(tag), start);
      return nullptr;
  }
}

}  // namespace cindral
