#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/platform/JsonNode.h"

namespace cindral {

// Reads the binary JSON form. Every count and length comes from outside, so each is checked
// against the bytes left before anything is made for it; truncated or bad input gives an error
// with its offset, never a partial node.
class JsonBinaryReader {
 public:
  explicit JsonBinaryReader(std::string_view bytes) : bytes_(bytes) {}

  JsonReadResult ReadNode();
  size_t Position() const { return position_; }

 private:
  JsonNodePtr ReadNodeAt(int depth);
  bool ReadByte(uint8_t& value);
  bool ReadInt32(int32_t& value);
  bool ReadDouble(double& value);
  bool ReadText(std::string& text);
  size_t Left() const { return bytes_.size() - position_; }
  bool Fail(std::string message, size_t offset);

  std::string_view bytes_;
  size_t position_ = 0;
  std::string error_;
  size_t error_offset_ = 0;
};

}  // namespace cindral
