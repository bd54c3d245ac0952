#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// A linear RGBA colour with float channels, nominally 0..1 (HDR values may exceed 1).
class Color {
 public:
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Opaque.
  constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
  explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // A warmer yellow than (1, 1, 0): (1, 0.92, 0.016).
  static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Throws std::out_of_range outside 0..3.
  float& operator[](int index);
  float operator[](int index) const;

  // Perceived brightness (Rec. 601 weights).
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // This colour, taken as sRGB-encoded, converted to linear (alpha unchanged).
  Color Linear() const;
  // This colour, taken as linear, encoded as sRGB (alpha unchanged).
  Color Gamma() const;

  // t clamped to [0, 1].
  static Color Lerp(const Color& a, const Color& b, float t);
  static Color LerpUnclamped(const Color& a, const Color& b, float t);

  // Hue, saturation and value, each 0..1 (hue 0 is red).
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  // Opaque; with hdr false the result is clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  constexpr Color& operator+=(const Color& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    a += o.a;
    return *this;
  }
  constexpr Color& operator-=(const Color& o) {
    r -= o.r;
    g -= o.g;
    b -= o.b;
    a -= o.a;
    return *this;
  }
  constexpr Color& operator*=(const Color& o) {
    r *= o.r;
    g *= o.g;
    b *= o.b;
    a *= o.a;
    return *this;
  }
  constexpr Color& operator*=(float f) {
    r *= f;
    g *= f;
    b *= f;
    a *= f;
    return *this;
  }

  // "RGBA(1.000, 0.000, 0.000, 1.000)".
  std::string ToString() const;
};

constexpr Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel.
constexpr Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
constexpr Color operator*(float f, const Color& c) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
constexpr Color operator/(const Color& c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }

// Approximate, as Vector4 equality.
constexpr bool operator==(const Color& x, const Color& y) {
  return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

std::ostream& operator<<(std::ostream& os, const Color& c);

}  // namespace engine
