/*
 * Defines a small float pair that serves as both point and direction, with its arithmetic inline
 * and mostly constexpr. Methods without a static qualifier work on the object, while the static
 * ones take their operands as arguments and return a new value. Equality and normalisation share
 * kEpsilon, so lengths that normalise to zero and differences that count as equal are on the same
 * scale.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// A forward declaration is enough for the reference parameter below, and it keeps this header and
// Vector3.h from including each other.
class Vector3;

// A 2D point or direction (screen and UI space: +x right, +y up).
class Vector2 {
 public:
  // Below this length a vector counts as zero (Normalized, equality).
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  // Drops z.
  explicit Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector2 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  // Throws std::out_of_range outside 0..1.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr void Set(float new_x, float new_y) {
    x = new_x;
    y = new_y;
  }

  // Needs a square root; for comparing lengths, SqrMagnitude against a squared limit gives the
  // same order without one.
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Zero when the length is at most kEpsilon.
  Vector2 Normalized() const;
  // A vector at or below kEpsilon becomes exactly zero, so the result is not always of unit
  // length.
  void Normalize() { *this = Normalized(); }
  constexpr void Scale(const Vector2& s) {
    x *= s.x;
    y *= s.y;
  }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
  }
  // Works per component, so the result may be neither input: (1, 5) and (4, 2) give (1, 2).
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  // Rotated 90 degrees counter-clockwise: (-y, x).
  static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
  static float Distance(const Vector2& a, const Vector2& b);

  // t clamped to [0, 1].
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  // A t outside [0, 1] extrapolates along the line through a and b.
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
  // Returns target itself once it is within reach, so repeated calls end exactly there; a negative
  // max_distance_delta moves away from it.
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                             float max_distance_delta);
  // Shortens v to max_length and keeps its direction; a vector already within the limit is
  // returned unchanged.
  static Vector2 ClampMagnitude(const Vector2& v, float max_length);
  static Vector2 Reflect(const Vector2& in_direction, const Vector2& in_normal);

  // Unsigned angle in degrees, 0..180. A zero vector gives 90.
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when to is counter-clockwise from from.
  static float SignedAngle(const Vector2& from, const Vector2& to);

  // Meant to be called once per time step with the same current_velocity variable, which carries
  // the motion from one call to the next. Start it at zero for a target approached from rest.
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                            Vector2& current_velocity, float smooth_time, float max_speed,
                            float delta_time);

  constexpr Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float d) {
    x *= d;
    y *= d;
    return *this;
  }
  // d is a copy, so v /= v.x divides both components by the original x. There is no zero check:
  // dividing by zero follows float rules and gives infinities or NaN.
  constexpr Vector2& operator/=(float d) {
    x /= d;
    y /= d;
    return *this;
  }

  // "(1.00, 2.00)".
  std::string ToString() const;
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }

// Approximate: the squared length of the difference is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  // Not transitive: a chain of equal neighbours can end in unequal vectors. A NaN difference
  // compares unequal, and since infinity minus infinity is NaN, PositiveInfinity() does not equal
  // itself.
  return (a - b).SqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Vector2& v);

}  // namespace engine
