/*
 * Provides a plain four-float value with component-wise arithmetic, mostly usable in constant
 * expressions. Lengths build on SqrMagnitude, which equality also uses, so comparing needs no
 * square root. The free binary operators return new values, while the compound operators, Set,
 * Normalize and the member Scale change the object in place. Operations that take a root or need a
 * range check are left out of constant evaluation.
 */
#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A four-component vector: homogeneous points, shader parameters, matrix rows and columns.
class Vector4 {
 public:
  // Below this length a vector counts as zero (Normalized, equality).
  static constexpr float kEpsilon = 0.00001f;

  // The declaration order matches the indices 0 to 3 of operator[]. The zero defaults make
  // Vector4() the same as Zero().
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // With w at 0 a homogeneous value is a direction, which a translation leaves alone; a point
  // needs w = 1 passed explicitly.
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
  constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
  // Missing components are 0.
  explicit constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  // Conversions from and to the smaller vectors are explicit, so components are never added or
  // lost silently in a call or assignment.
  explicit constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  // Drop w (and z).
  explicit constexpr operator Vector3() const { return {x, y, z}; }
  explicit constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Vector4 PositiveInfinity() {
    return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  }
  static constexpr Vector4 NegativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
            Mathf::NegativeInfinity};
  }

  // Throws std::out_of_range outside 0..3.
  float& operator[](int index);
  float operator[](int index) const;

  constexpr void Set(float new_x, float new_y, float new_z, float new_w) {
    x = new_x;
    y = new_y;
    z = new_z;
    w = new_w;
  }

  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  // Prefer this for comparing lengths: it skips the root and works in constant expressions.
  // Compare it with a squared limit, as operator== does.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Zero when the length is at most kEpsilon.
  Vector4 Normalized() const;
  // A vector too short to normalise becomes zero here, so the old direction is lost.
  void Normalize() { *this = Normalized(); }
  // Changes this vector; the static overload of the same name leaves its inputs alone and returns
  // the product.
  constexpr void Scale(const Vector4& s) {
    x *= s.x;
    y *= s.y;
    z *= s.z;
    w *= s.w;
  }

  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Works per component, so the result can differ from both inputs: the minimum of (1, 5, 0, 0)
  // and (3, 2, 0, 0) is (1, 2, 0, 0).
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static float Distance(const Vector4& a, const Vector4& b);
  static Vector4 Project(const Vector4& v, const Vector4& on_normal);

  // t clamped to [0, 1].
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
  // A t outside 0 to 1 extrapolates along the line: from 0 to 2 with t = 1.5 a component becomes
  // 3.
  static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
  // Never overshoots with a positive step; a negative step moves away from the target.
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                             float max_distance_delta);

  constexpr Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  constexpr Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  constexpr Vector4& operator*=(float d) {
    x *= d;
    y *= d;
    z *= d;
    w *= d;
    return *this;
  }
  // There is no test for a zero divisor, so the caller checks first where zero can occur, as
  // Normalized does with the length.
  constexpr Vector4& operator/=(float d) {
    x /= d;
    y /= d;
    z /= d;
    w /= d;
    return *this;
  }

  // "(1.00, 2.00, 3.00, 4.00)".
  std::string ToString() const;
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) {
  return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
  return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) {
  return {a.x / d, a.y / d, a.z / d, a.w / d};
}

// Approximate: the squared length of the difference is below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  // Comparing squares avoids the root. Closeness is not transitive: values 9e-6 apart are equal,
  // but two such steps, 1.8e-5, are not.
  return (a - b).SqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

// Prints up to nine significant digits, where ToString rounds to two decimals.
std::ostream& operator<<(std::ostream& os, const Vector4& v);

}  // namespace engine
