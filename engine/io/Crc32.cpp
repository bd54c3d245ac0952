/*
 * Computes CRC-32 values with zlib and converts them to and from a fixed text form of eight
 * digits.
 */
#include "engine/io/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

uint32_t Crc32::Of(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0) {
    // zlib takes the length as a uInt, so longer input goes in pieces, with the running value
    // carried on. Empty input leaves the starting value, 0.
    uInt chunk = static_cast<uInt>(std::min<size_t>(left, UINT_MAX));
    crc = crc32(crc, data, chunk);
    data += chunk;
    left -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

std::string Crc32::Hex(uint32_t crc) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(8, '0');
  // Fills from the right, lowest four bits first: 0x1a gives "0000001a".
  for (int i = 7; i >= 0; --i, crc >>= 4) out[static_cast<size_t>(i)] = kDigits[crc & 0xF];
  return out;
}

// Leaves out untouched on failure.
bool Crc32::Parse(std::string_view hex, uint32_t& out) {
  if (hex.size() != 8) return false;
  uint32_t value = 0;
  for (char c : hex) {
    uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else {
      return false;
    }
    value = (value << 4) | digit;
  }
  out = value;
  return true;
}

}  // namespace engine
