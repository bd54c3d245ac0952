#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column-major: element (row, col) is at
// index row + 4 * col. Transforms compose right to left: TRS(t, r, s) == T * R * S.
class Matrix4x4 {
 public:
  // Identity (not the zero matrix), so a default-constructed transform is usable.
  constexpr Matrix4x4() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
  // From four columns.
  constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
      : m_{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
           c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  static constexpr Matrix4x4 Identity() { return Matrix4x4(); }
  static constexpr Matrix4x4 Zero() {
    return Matrix4x4(Vector4::Zero(), Vector4::Zero(), Vector4::Zero(), Vector4::Zero());
  }

  // Unchecked; row and col in 0..3.
  constexpr float& operator()(int row, int col) { return m_[row + 4 * col]; }
  constexpr float operator()(int row, int col) const { return m_[row + 4 * col]; }
  // Column-major index 0..15; throws std::out_of_range outside it.
  float& operator[](int index);
  float operator[](int index) const;

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);
  // The translation part (the fourth column's xyz).
  Vector3 GetPosition() const { return {m_[12], m_[13], m_[14]}; }

  // Full transform of a point, with the perspective divide by w.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine transform of a point (rotation, scale, translation; no divide).
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Transform of a direction (no translation).
  Vector3 MultiplyVector(const Vector3& vector) const;

  // The zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;
  // Every element within 1e-5 of the identity's.
  bool IsIdentity() const;
  // The rotation part, with scale removed (+z and +y axes kept, x derived from them).
  Quaternion Rotation() const;
  // Per-axis scale consistent with Rotation(): TRS(GetPosition(), Rotation(), LossyScale())
  // reproduces a matrix without shear. A mirrored matrix gets a negative x scale.
  Vector3 LossyScale() const;

  void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    *this = TRS(position, rotation, scale);
  }

  // Translation * Rotation * Scale.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(const Vector3& vector);

  // OpenGL-style projections: the camera looks down -z in view space, and points between the
  // near and far planes land in clip space with z/w in [-1, 1] (-1 at near). fov is the full
  // vertical angle in degrees; aspect is width / height.
  static Matrix4x4 Perspective(float fov, float aspect, float z_near, float z_far);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float z_near,
                         float z_far);
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float z_near,
                           float z_far);
  // The object-to-world transform of something at from whose +z faces to (not a view matrix).
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

  // Each row, tab-separated, five decimals, one line each.
  std::string ToString() const;

 private:
  std::array<float, 16> m_;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);

// Column by column with Vector4 equality.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
