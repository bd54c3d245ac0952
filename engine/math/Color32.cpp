/*
 * Converts float colours to bytes and blends byte colours. Conversion rounds, whereas blending
 * truncates, so halfway between 0 and 255 is 128 by conversion but 127 by blending. Both limit
 * values to the byte range before casting.
 */
#include "engine/math/Color32.h"

#include <cstdio>
#include <ostream>

#include "engine/math/ComponentIndex.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// b - a is computed as int, so a falling channel gives a negative step: 255 to 0 at 0.25 is
// 191.25, stored as 191.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
  // Also maps NaN to 0, where a bare cast would be undefined.
  if (!(v > 0.0f)) return 0;
  // The limit comes before the cast because converting an out-of-range float is undefined.
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(v);
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

uint8_t& Color32::operator[](int index) { return ComponentAt("Color32", index, r, g, b, a); }

uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
  return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
          LerpByte(x.a, y.a, t)};
}

std::string Color32::ToString() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "RGBA(%d, %d, %d, %d)", r, g, b, a);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Color32& c) { return os << c.ToString(); }

}  // namespace engine
