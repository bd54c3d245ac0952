#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The MD5 digest (through libcrypto). Not for security: it names and checks data.
class Md5 {
 public:
  Md5() = delete;

  static std::array<uint8_t, 16> Hash(std::string_view bytes);
  // The digest as 32 hexadecimal digits, uppercase or lowercase, without separators.
  static std::string HexHash(std::string_view bytes, bool uppercase = true);
};

}  // namespace engine
