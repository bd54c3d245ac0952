#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

class Vector2;

// A point or direction in the game's left-handed, y-up space: +x right, +y up, +z forward.
class Vector3 {
 public:
  // Below this length a vector counts as zero (Normalized, equality).
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
  // z = 0.
  explicit Vector3(const Vector2& v);

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector3 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  // Throws std::out_of_range outside 0..2.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr void Set(float new_x, float new_y, float new_z) {
    x = new_x;
    y = new_y;
    z = new_z;
  }

  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the length is at most kEpsilon.
  Vector3 Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Multiplies component-wise, in place.
  constexpr void Scale(const Vector3& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
  }

  static float Magnitude(const Vector3& v) { return v.Magnitude(); }
  static constexpr float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
  static Vector3 Normalize(const Vector3& v);

  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // Right-hand-rule formula: Cross(Right, Up) == Forward.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static float Distance(const Vector3& a, const Vector3& b);

  // t clamped to [0, 1].
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Moves by at most max_distance_delta, landing exactly on target.
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                             float max_distance_delta);
  static Vector3 ClampMagnitude(const Vector3& v, float max_length);

  static Vector3 Project(const Vector3& v, const Vector3& on_normal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plane_normal);
  static Vector3 Reflect(const Vector3& in_direction, const Vector3& in_normal);

  // Unsigned angle in degrees, 0..180. A zero vector gives 90.
  static float Angle(const Vector3& from, const Vector3& to);
  // Angle with the sign of Dot(axis, Cross(from, to)): positive when a positive (left-handed)
  // rotation about axis turns from towards to, e.g. SignedAngle(Forward, Right, Up) == 90.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

  // Rotates direction and interpolates length; t clamped to [0, 1].
  static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
  // Turns current towards target by at most max_radians_delta and changes its length by at most
  // max_magnitude_delta. Note: radians, unlike the rest of the API.
  static Vector3 RotateTowards(const Vector3& current, const Vector3& target,
                               float max_radians_delta, float max_magnitude_delta);
  // Mathf::SmoothDamp for vectors, with max_speed limiting the vector length.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                            Vector3& current_velocity, float smooth_time, float max_speed,
                            float delta_time);

  // Normalises normal and makes tangent (and binormal) normalised and orthogonal to it.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);
  static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);

  constexpr Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float d) {
    x *= d;
    y *= d;
    z *= d;
    return *this;
  }
  constexpr Vector3& operator/=(float d) {
    x /= d;
    y /= d;
    z /= d;
    return *this;
  }

  // "(1.00, 2.00, 3.00)", as the game logs vectors.
  std::string ToString() const;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }

// Approximate: the squared length of the difference is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  return (a - b).SqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

// Full precision, for test failure messages.
std::ostream& operator<<(std::ostream& os, const Vector3& v);

}  // namespace engine
