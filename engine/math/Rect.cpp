/*
 * Implements hit tests, overlap tests, coordinate mapping and text output for rectangles. The
 * tests compare raw edges, so a negative size matters; with allow_inverse they run on a flipped
 * copy and leave the original alone.
 */
#include "engine/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace engine {

namespace {

// The same rectangle with non-negative width and height.
Rect Normalised(const Rect& r) {
  Rect out = r;
  // Moves the corner before flipping the sign: x 10 with width -4 becomes x 6 with width 4.
  if (out.width < 0.0f) {
    out.x += out.width;
    out.width = -out.width;
  }
  if (out.height < 0.0f) {
    out.y += out.height;
    out.height = -out.height;
  }
  return out;
}

}  // namespace

bool Rect::Contains(const Vector2& p) const {
  // The half-open edges give a point on a shared border to just one neighbour. A negative width or
  // height contains nothing.
  return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
}

bool Rect::Contains(const Vector2& point, bool allow_inverse) const {
  return allow_inverse ? Normalised(*this).Contains(point) : Contains(point);
}

bool Rect::Overlaps(const Rect& o) const {
  return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
}

bool Rect::Overlaps(const Rect& other, bool allow_inverse) const {
  if (!allow_inverse) return Overlaps(other);
  return Normalised(*this).Overlaps(Normalised(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
  return {Mathf::Lerp(rect.x, rect.XMax(), normalized.x),
          Mathf::Lerp(rect.y, rect.YMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point) {
  return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x),
          Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
}

std::string Rect::ToString() const {
  char buf[256];
  // Four floats of the largest size still fit in the buffer.
  std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", x, y, width, height);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
            << ")";
}

}  // namespace engine
