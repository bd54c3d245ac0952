#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The CRC-32 of zip and PNG (through zlib): catches accidental damage to stored bytes, such as
// a flipped bit; not a defence against deliberate change.
class Crc32 {
 public:
  Crc32() = delete;

  static uint32_t Of(std::string_view bytes);
  // The value as eight lowercase hexadecimal digits, and back; Parse takes exactly that form.
  static std::string Hex(uint32_t crc);
  static bool Parse(std::string_view hex, uint32_t& out);
};

}  // namespace engine
