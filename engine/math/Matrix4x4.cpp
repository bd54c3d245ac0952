/*
 * Implements element access, point and direction transforms, inversion, decomposition, factory
 * matrices and text output for a column-major 4x4 float matrix. Code that works by row and column
 * uses the unchecked operator(), while a few methods address m_ directly, where neighbours in a
 * row sit four apart. Determinant and Inverse share one set of double-precision minors. TRS builds
 * on Rotate, LookAt builds on TRS, and LossyScale measures the columns against the axes that
 * Rotation yields. Factories that begin with a default-constructed matrix depend on it being the
 * identity for the elements they leave alone.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace engine {

float& Matrix4x4::operator[](int index) {
  if (index < 0 || index >= 16) throw std::out_of_range("Invalid Matrix4x4 index");
  return m_[index];
}

// Casts const away to reuse the range check above. The reference is read at once and returned by
// value, so a const matrix is never written through it.
float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

Vector4 Matrix4x4::GetColumn(int index) const {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid Matrix4x4 column index");
  const float* c = &m_[4 * index];
  return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid Matrix4x4 row index");
  // A row is spread through the storage with a stride of four: row 1 is elements 1, 5, 9 and 13.
  return {m_[index], m_[index + 4], m_[index + 8], m_[index + 12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid Matrix4x4 column index");
  float* c = &m_[4 * index];
  c[0] = column.x;
  c[1] = column.y;
  c[2] = column.z;
  c[3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid Matrix4x4 row index");
  m_[index] = row.x;
  m_[index + 4] = row.y;
  m_[index + 8] = row.z;
  m_[index + 12] = row.w;
}

// Treats p as (x, y, z, 1). For an affine matrix the bottom row is 0, 0, 0, 1, so w is 1 and the
// divide changes nothing. For a Perspective matrix w is -z, so a point at z = -5 is divided by 5.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Matrix4x4& m = *this;
  Vector3 r(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3));
  float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
  return r / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
          m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
          m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

// Leaves out the fourth column, which amounts to multiplying with w = 0. Scale still applies, so a
// unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  const Matrix4x4& m = *this;
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
          m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

namespace {

// The 2x2 minors of the top and bottom row pairs, shared by the determinant and the inverse
// (Laplace expansion along the first two rows). In double, for accuracy.
struct Minors {
  double s[6];
  double c[6];
  double det;
};

// Both arrays go through the column pairs in the order 01, 02, 03, 12, 13, 23: s takes them from
// rows 0 and 1, c from rows 2 and 3. Inverse relies on this order.
Minors ComputeMinors(const Matrix4x4& m) {
  auto a = [&m](int r, int c) { return static_cast<double>(m(r, c)); };
  Minors k;
  k.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  k.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  k.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  k.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  k.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  k.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  k.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  k.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  k.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  k.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  k.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  k.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  // Each product pairs a minor with the one over the two remaining columns, so the indices add up
  // to 5. For Scale(2, 3, 4), s[0] = 6 and c[5] = 4 are the only pair that counts, giving 24.
  k.det = k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] +
          k.s[5] * k.c[0];
  return k;
}

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(ComputeMinors(*this).det); }

Matrix4x4 Matrix4x4::Inverse() const {
  Minors k = ComputeMinors(*this);
  // Only an exact zero or a non-finite determinant counts as singular; a tiny nonzero one is still
  // inverted. Callers can recognise the failure by the zero matrix.
  if (k.det == 0.0 || !std::isfinite(k.det)) return Zero();
  const double* s = k.s;
  const double* c = k.c;
  auto a = [this](int r, int col) { return static_cast<double>((*this)(r, col)); };
  // The adjugate, that is, the transposed cofactors. The first two columns combine the upper rows
  // with the c minors, the last two combine the lower rows with the s minors.
  double b[4][4] = {
      {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3],
       -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
       a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3],
       -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
      {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1],
       a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
       -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1],
       a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
      {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0],
       -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
       a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0],
       -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
      {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0],
       a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
       -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0],
       a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
  };
  double inv_det = 1.0 / k.det;
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    // Narrowing to float comes last, so the products and the scaling by 1 / det keep double
    // precision.
    for (int col = 0; col < 4; ++col) r(row, col) = static_cast<float>(b[row][col] * inv_det);
  }
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  }
  return r;
}

bool Matrix4x4::IsIdentity() const {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float expected = row == col ? 1.0f : 0.0f;
      // Written as a negated <= rather than a plain >, so that a NaN element also makes the result
      // false.
      if (!(Mathf::Abs((*this)(row, col) - expected) <= 0.00001f)) return false;
    }
  }
  return true;
}

// Uses only the y and z columns. LookRotation normalises them, which drops their scale, and
// derives x itself, so a mirrored x column does not affect the result.
Quaternion Matrix4x4::Rotation() const {
  Vector3 up(m_[4], m_[5], m_[6]);
  Vector3 forward(m_[8], m_[9], m_[10]);
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::LossyScale() const {
  Quaternion r = Rotation();
  // Projecting each column on its rotated unit axis keeps the sign, which a plain column length
  // would lose. With an x scale of -2 the column points against the axis and the dot product is
  // -2.
  return {Vector3::Dot(r * Vector3::Right(), Vector3(m_[0], m_[1], m_[2])),
          Vector3::Dot(r * Vector3::Up(), Vector3(m_[4], m_[5], m_[6])),
          Vector3::Dot(r * Vector3::Forward(), Vector3(m_[8], m_[9], m_[10]))};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  Matrix4x4 m = Rotate(rotation);
  // Scaling the columns of the rotation equals multiplying by Scale on the right, without a full
  // matrix product. Scaling the rows instead would apply the scale after the rotation.
  for (int row = 0; row < 3; ++row) {
    m(row, 0) *= scale.x;
    m(row, 1) *= scale.y;
    m(row, 2) *= scale.z;
  }
  m(0, 3) = position.x;
  m(1, 3) = position.y;
  m(2, 3) = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
  Matrix4x4 m;
  m(0, 3) = v.x;
  m(1, 3) = v.y;
  m(2, 3) = v.z;
  return m;
}

// Expects a unit quaternion, since the diagonal is written as 1 minus the squares. For 90 degrees
// about y, y = w = 0.7071, so yy and wy are 1: m(0, 0) becomes 0 and m(0, 2) becomes 1, which
// sends +z to +x.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 m;
  m(0, 0) = 1.0f - (yy + zz);
  m(1, 0) = xy + wz;
  m(2, 0) = xz - wy;
  m(0, 1) = xy - wz;
  m(1, 1) = 1.0f - (xx + zz);
  m(2, 1) = yz + wx;
  m(0, 2) = xz + wy;
  m(1, 2) = yz - wx;
  m(2, 2) = 1.0f - (xx + yy);
  return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
  Matrix4x4 m;
  m(0, 0) = v.x;
  m(1, 1) = v.y;
  m(2, 2) = v.z;
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float z_near, float z_far) {
  float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  float depth = z_near - z_far;
  Matrix4x4 m = Zero();
  m(0, 0) = cotangent / aspect;
  m(1, 1) = cotangent;
  // With near 1 and far 100 this is -101/99 and the next element is -200/99. At z = -1 they add up
  // to -1, and at z = -100 to 100, which the divide by w = 100 turns into 1.
  m(2, 2) = (z_far + z_near) / depth;
  m(2, 3) = 2.0f * z_far * z_near / depth;
  // Copies -z into w, so the later divide shrinks things with distance. Starting from Zero keeps
  // m(3, 3) at 0; the identity's 1 would be added to w.
  m(3, 2) = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float z_near,
                           float z_far) {
  // Starts from the identity because the bottom row must stay 0, 0, 0, 1: w remains 1 and there is
  // no foreshortening.
  Matrix4x4 m;
  m(0, 0) = 2.0f / (right - left);
  m(1, 1) = 2.0f / (top - bottom);
  m(2, 2) = -2.0f / (z_far - z_near);
  m(0, 3) = -(right + left) / (right - left);
  m(1, 3) = -(top + bottom) / (top - bottom);
  m(2, 3) = -(z_far + z_near) / (z_far - z_near);
  return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float z_near,
                             float z_far) {
  Matrix4x4 m = Zero();
  m(0, 0) = 2.0f * z_near / (right - left);
  m(1, 1) = 2.0f * z_near / (top - bottom);
  // Shifts an off-centre window to the middle of clip space. It sits in the z column, so it grows
  // with depth and survives the divide; for a symmetric window it is 0 and the result matches
  // Perspective.
  m(0, 2) = (right + left) / (right - left);
  m(1, 2) = (top + bottom) / (top - bottom);
  m(2, 2) = -(z_far + z_near) / (z_far - z_near);
  m(2, 3) = -2.0f * z_far * z_near / (z_far - z_near);
  m(3, 2) = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

std::string Matrix4x4::ToString() const {
  std::string out;
  // Large enough for any finite row: the biggest float takes 46 characters with sign and five
  // decimals, so four of them with separators need 188.
  char buf[256];
  for (int row = 0; row < 4; ++row) {
    std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(row, 0), (*this)(row, 1),
                  (*this)(row, 2), (*this)(row, 3));
    out += buf;
  }
  return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // The product goes into a separate matrix, so a and b stay intact while they are read, even if
  // both are the same object. The result applies b first, then a.
  Matrix4x4 r = Matrix4x4::Zero();
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                    a(row, 3) * b(3, col);
    }
  }
  return r;
}

// Keeps w and does not divide, unlike MultiplyPoint, so the caller sees raw clip coordinates after
// a projection.
Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
          m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
          m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i) {
    if (a.GetColumn(i) != b.GetColumn(i)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
  char buf[256];
  for (int row = 0; row < 4; ++row) {
    // Nine significant digits are enough to tell any two floats apart, so a failed comparison
    // shows the difference. All rows go on one line.
    std::snprintf(buf, sizeof buf, "%s[%.9g, %.9g, %.9g, %.9g]", row ? " " : "", m(row, 0),
                  m(row, 1), m(row, 2), m(row, 3));
    os << buf;
  }
  return os;
}

}  // namespace engine
