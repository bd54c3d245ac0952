#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Color.h"

namespace engine {

// An RGBA colour with 8-bit channels.
class Color32 {
 public:
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Each channel clamped to 0..1, scaled to 0..255 and rounded (halves to even).
  explicit Color32(const Color& c);
  // Each channel / 255.
  explicit constexpr operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // Throws std::out_of_range outside 0..3.
  uint8_t& operator[](int index);
  uint8_t operator[](int index) const;

  // Channels truncated towards zero; t clamped to [0, 1].
  static Color32 Lerp(const Color32& a, const Color32& b, float t);
  // As Lerp, with results clamped to 0..255.
  static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

  // "RGBA(255, 0, 0, 255)".
  std::string ToString() const;

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

std::ostream& operator<<(std::ostream& os, const Color32& c);

}  // namespace engine
