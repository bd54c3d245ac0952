#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Angles are in degrees. Rotations follow the left-handed
// convention of the game's space: a positive angle about an axis turns clockwise when seen from
// the axis's tip looking back at the origin (Euler(0, 90, 0) * Forward == Right).
class Quaternion {
 public:
  // Two rotations are equal when their dot product exceeds 1 - kEpsilon.
  static constexpr float kEpsilon = 0.000001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // Identity (not the zero quaternion), so a default-constructed rotation is usable.
  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Throws std::out_of_range outside 0..3.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr void Set(float new_x, float new_y, float new_z, float new_w) {
    x = new_x;
    y = new_y;
    z = new_z;
    w = new_w;
  }

  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

  // A quaternion of length below kEpsilon normalises to identity.
  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::Up()) {
    *this = LookRotation(view, up);
  }
  void SetFromToRotation(const Vector3& from, const Vector3& to) {
    *this = FromToRotation(from, to);
  }
  // Angle in degrees, [0, 360]; the axis is Right when the angle is 0.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  // Rotates z degrees about z, then x degrees about x, then y degrees about y (all about the
  // fixed axes): Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Identity for a zero axis; the axis need not be normalised.
  static Quaternion AngleAxis(float angle, const Vector3& axis);

  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees between two rotations, 0..180; exactly 0 for (nearly) equal ones,
  // including q and -q.
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Inverse(const Quaternion& rotation);
  static Quaternion Normalize(const Quaternion& q);

  // The rotation whose +z points along forward and whose +y lies in the plane of forward and up.
  // A zero forward gives identity; a forward parallel to up gives the shortest rotation from
  // Forward to forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
  // The shortest rotation taking the direction from to the direction to. Opposite directions
  // turn 180 degrees about an axis as close to Up as possible.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  // Along the shorter way; t clamped to [0, 1]. Lerp is normalised linear interpolation.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most max_degrees_delta degrees, landing exactly on to.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float max_degrees_delta);

  // "(0.00000, 0.00000, 0.00000, 1.00000)".
  std::string ToString() const;
};

// Rotation composition: (a * b) * v == a * (b * v).
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by the (unit) quaternion q.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
  Vector3 u(q.x, q.y, q.z);
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

// True when the rotations are (nearly) the same quaternion: Dot(a, b) > 1 - kEpsilon.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) > 1.0f - Quaternion::kEpsilon;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Quaternion& q);

}  // namespace engine
