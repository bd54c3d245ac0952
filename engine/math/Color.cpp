/*
 * Implements channel access, colour-space and HSV conversion, blending and text output for float
 * colours. Blending and HSV conversion leave values above 1 intact unless clamping is requested.
 * Indexing relies on ComponentAt for the range check.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/math/ComponentIndex.h"

namespace engine {

float& Color::operator[](int index) { return ComponentAt("Color", index, r, g, b, a); }

// The cast lets both overloads share one lookup; the channel is only read here.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::Linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b),
          a};
}

Color Color::Gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b),
          a};
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
  return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
  float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue; returning here also avoids dividing by zero below.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  // On a tie the earlier branch wins: yellow, with r equal to g, gives sector 1 and hue 1/6.
  if (max == rgb.r) {
    sector = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    sector = (rgb.b - rgb.r) / delta + 2.0f;
  } else {
    sector = (rgb.r - rgb.g) / delta + 4.0f;
  }
  h = sector / 6.0f;
  // Hues between magenta and red come out negative: magenta gives -1/6, which wraps to 5/6.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color out(v, v, v, 1.0f);
  if (s > 0.0f) {
    // A NaN or infinite hue would make the integer cast below undefined.
    if (!std::isfinite(h)) h = 0.0f;
    // Dropping whole turns makes hue periodic, so -0.25 acts as 0.75.
    float h6 = (h - std::floor(h)) * 6.0f;
    int sector = static_cast<int>(h6);
    float f = h6 - static_cast<float>(sector);
    if (sector > 5) {  // h just below a whole number can round up to 6
      sector = 0;
      f = 0.0f;
    }
    // p is the lowest channel, q falls across the sector and t rises. Hue 1/12 at full s and v
    // gives f = 0.5 and (1, 0.5, 0).
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
      case 0:
        out = {v, t, p, 1.0f};
        break;
      case 1:
        out = {q, v, p, 1.0f};
        break;
      case 2:
        out = {p, v, t, 1.0f};
        break;
      case 3:
        out = {p, q, v, 1.0f};
        break;
      case 4:
        out = {t, p, v, 1.0f};
        break;
      default:
        out = {v, p, q, 1.0f};
        break;
    }
  }
  if (!hdr) {
    out.r = Mathf::Clamp01(out.r);
    out.g = Mathf::Clamp01(out.g);
    out.b = Mathf::Clamp01(out.b);
  }
  return out;
}

std::string Color::ToString() const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
  char buf[256];
  // Nine significant digits distinguish any two floats, unlike the three decimals of ToString.
  std::snprintf(buf, sizeof buf, "RGBA(%.9g, %.9g, %.9g, %.9g)", c.r, c.g, c.b, c.a);
  return os << buf;
}

}  // namespace engine
