#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 2D rectangle from (x, y) with width and height (screen space: y up). Width and height may
// be negative; the *Min / *Max accessors then swap roles as the fields say.
class Rect {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect Zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr void Set(float new_x, float new_y, float new_width, float new_height) {
    x = new_x;
    y = new_y;
    width = new_width;
    height = new_height;
  }

  constexpr float XMin() const { return x; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMin() const { return y; }
  constexpr float YMax() const { return y + height; }
  // The min setters keep the opposite edge in place.
  constexpr void SetXMin(float value) {
    float old_max = XMax();
    x = value;
    width = old_max - x;
  }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMin(float value) {
    float old_max = YMax();
    y = value;
    height = old_max - y;
  }
  constexpr void SetYMax(float value) { height = value - y; }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr void SetPosition(const Vector2& p) {
    x = p.x;
    y = p.y;
  }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr void SetSize(const Vector2& s) {
    width = s.x;
    height = s.y;
  }
  constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  // Moves the rectangle; keeps the size.
  constexpr void SetCenter(const Vector2& c) {
    x = c.x - width / 2.0f;
    y = c.y - height / 2.0f;
  }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  constexpr void SetMin(const Vector2& v) {
    SetXMin(v.x);
    SetYMin(v.y);
  }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr void SetMax(const Vector2& v) {
    SetXMax(v.x);
    SetYMax(v.y);
  }

  // Min edges inclusive, max edges exclusive.
  bool Contains(const Vector2& point) const;
  bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
  // With allow_inverse, a rectangle of negative width or height is taken as its normalised self.
  bool Contains(const Vector2& point, bool allow_inverse) const;
  // Strict: rectangles that only share an edge do not overlap.
  bool Overlaps(const Rect& other) const;
  bool Overlaps(const Rect& other, bool allow_inverse) const;

  // Normalised (0..1, clamped) coordinates to a point in rect, and back.
  static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
  static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

  // "(x:0.00, y:0.00, width:1.00, height:1.00)".
  std::string ToString() const;
};

// Exact, field by field.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Rect& rect);

}  // namespace engine
