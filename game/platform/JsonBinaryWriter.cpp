/*
 * Appends numbers and texts to one growing byte string, using shifts so that the machine's own
 * byte order plays no part.
 */
#include "game/platform/JsonBinaryWriter.h"

#include <bit>

namespace cindral {

void JsonBinaryWriter::WriteInt32(int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) WriteByte(static_cast<uint8_t>(bits >> (8 * i)));
}

void JsonBinaryWriter::WriteDouble(double value) {
  auto bits = std::bit_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) WriteByte(static_cast<uint8_t>(bits >> (8 * i)));
}

void JsonBinaryWriter::WriteText(std::string_view text) {
  auto length = static_cast<uint64_t>(text.size());
  while (length >= 0x80) {
    // The set top bit says that another byte follows: 200 gives 0xC8, then 0x01.
    WriteByte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<uint8_t>(length));
  bytes_.append(text);
}

}  // namespace cindral
