/*
 * Implements the 2D vector operations that need a square root, trigonometry, text output or the
 * full definition of Vector3. Lengths come from Magnitude, and the angle functions build on
 * Normalized, so its zero-vector rule carries through to them. Damping is handed to Vector3, and
 * the results are cut back to two components.
 */
#include "engine/math/Vector2.h"

#include <cstdio>
#include <ostream>

#include "engine/math/ComponentIndex.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int index) { return ComponentAt("Vector2", index, x, y); }

// Reuses the bounds check of the mutable overload; the reference is only read, so a const object
// is never changed.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

Vector2 Vector2::Normalized() const {
  float mag = Magnitude();
  if (mag > kEpsilon) return *this / mag;
  return Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float max_distance_delta) {
  Vector2 to = target - current;
  float sqr_dist = to.SqrMagnitude();
  // The zero test comes first so that the division below never sees a zero distance. A negative
  // step skips the arrival test, because squaring would hide its sign, and moves away from target.
  if (sqr_dist == 0.0f ||
      (max_distance_delta >= 0.0f && sqr_dist <= max_distance_delta * max_distance_delta)) {
    return target;
  }
  return current + to / Mathf::Sqrt(sqr_dist) * max_distance_delta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float max_length) {
  float sqr = v.SqrMagnitude();
  if (sqr > max_length * max_length) return v / Mathf::Sqrt(sqr) * max_length;
  return v;
}

Vector2 Vector2::Reflect(const Vector2& in_direction, const Vector2& in_normal) {
  // in_normal must have unit length. For (1, -1) and (0, 1) the dot is -1, so (0, 2) + (1, -1)
  // gives (1, 1).
  return in_normal * (-2.0f * Dot(in_normal, in_direction)) + in_direction;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
  // Rounding can push the dot of two unit vectors just past 1, where acos has no value.
  float dot = Mathf::Clamp(Dot(from.Normalized(), to.Normalized()), -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  // The sign comes from the z of the 3D cross product: (1, 0) to (0, 1) gives 1, so the angle is
  // positive.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// The plane's smooth damp is the space's with z held at zero: the same arithmetic, to the bit.
Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target,
                            Vector2& current_velocity, float smooth_time, float max_speed,
                            float delta_time) {
  // The velocity is both input and output, so it is widened here and copied back after the call.
  Vector3 velocity(current_velocity);
  Vector2 output(Vector3::SmoothDamp(Vector3(current), Vector3(target), velocity, smooth_time,
                                     max_speed, delta_time));
  current_velocity = Vector2(velocity);
  return output;
}

std::string Vector2::ToString() const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Vector2& v) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g)", v.x, v.y);
  return os << buf;
}

}  // namespace engine
