/*
 * Upper-cases UTF-8 text in one pass over its bytes. ASCII goes through toupper; a well-formed
 * two-byte sequence is decoded, mapped by UpperCodePoint and encoded again by AppendUtf8. Other
 * bytes are copied one at a time, so longer sequences and broken ones come out unchanged.
 */
#include "engine/base/TextCase.h"

#include <cctype>

namespace engine {

namespace {

char32_t UpperCodePoint(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0x80) return c;
  if (c == 0xB5) return 0x39C;                                 // micro sign
  // 0xF7 is the division sign, which sits among the letters but has no capital.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  if (c == 0x131) return U'I';  // dotless i
  if (c == 0x17F) return U'S';  // long s
  // In these runs capitals are even and small letters odd: 0x11F becomes 0x11E, while 0x11E stays.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
    return (c % 2 == 1) ? c - 1 : c;
  // Here the parity is reversed: 0x17E becomes 0x17D.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
  // Must come before the Greek range below, which would turn 0x3C2 into 0x3A2, not a letter.
  if (c == 0x3C2) return 0x3A3;                   // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;  // Greek
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ToUpperUtf8(std::string_view text) {
  std::string out;
  // Enough for the whole result: a two-byte letter maps to two bytes or, for dotless i and long s,
  // to one.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += static_cast<char>(std::toupper(byte));
      ++i;
      continue;
    }
    // Only two-byte sequences hold letters this changes; longer ones are copied.
    if ((byte & 0xE0) == 0xC0 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      char32_t c = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      // A smaller value means an overlong form: C1 81 decodes to 0x41. It falls through and its
      // bytes are copied.
      if (c >= 0x80) {
        AppendUtf8(out, UpperCodePoint(c));
        i += 2;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

}  // namespace engine
