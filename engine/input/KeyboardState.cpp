/*
 * Keeps the held keys, the press and release edges and the typed text, and converts between code
 * points and UTF-8. BeginFrame() must run before a frame's Press(), Release() and Type() calls, or
 * the last frame's edges and text would remain.
 */
#include "engine/input/KeyboardState.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

// held_ is left alone, so a key stays held through frames without events.
void KeyboardState::BeginFrame() {
  down_.reset();
  up_.reset();
  typed_.clear();
}

void KeyboardState::Press(int code) {
  if (!Valid(code)) {
    Log::Warning(Str("input: key code ", code, " is outside 0..", kKeyCount - 1, "; ignored"));
    return;
  }
  // A repeat press of a held key is no new edge.
  if (!held_[code]) down_[code] = true;
  held_[code] = true;
}

void KeyboardState::Release(int code) {
  if (!Valid(code)) {
    Log::Warning(Str("input: key code ", code, " is outside 0..", kKeyCount - 1, "; ignored"));
    return;
  }
  if (held_[code]) up_[code] = true;
  held_[code] = false;
}

void KeyboardState::Type(char32_t character) {
  if (!AppendUtf8(typed_, character)) {
    Log::Warning(Str("input: typed character U+", static_cast<unsigned>(character),
                     " is not a valid code point; ignored"));
  }
}

bool AppendUtf8(std::string& out, char32_t c) {
  // Checked before the first push, so a refused value leaves the string untouched.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // For example, U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return true;
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80           ? 0
                : (byte >> 5) == 0x6  ? 1
                : (byte >> 4) == 0xE  ? 2
                : (byte >> 3) == 0x1E ? 3
                                      : -1;
    // A stray or cut-short byte costs one U+FFFD, and decoding resumes at the next byte.
    if (extra < 0 || i + extra >= text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // Smaller values are overlong: C0 AF decodes to 0x2F, below 0x80.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

}  // namespace engine
