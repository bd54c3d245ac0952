/*
 * Checks the matrix class against hand-worked values and against identities such as M *
 * M.Inverse() == I. Exact comparison is used where the arithmetic comes out exactly, and
 * MatrixNear or Near where rounding enters. Several tests build the same transform in two ways, so
 * an error in one path shows up against the other.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;
using math_test::SameRotation;

::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b,
                                      float tolerance = 1e-5f) {
  // Compares in storage order, so a reported element i is at row i % 4, column i / 4. The
  // tolerance is absolute and applies to each element separately.
  for (int i = 0; i < 16; ++i) {
    if (Mathf::Abs(a[i] - b[i]) > tolerance) {
      return ::testing::AssertionFailure() << "element " << i << ": " << a << " vs " << b;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
  Matrix4x4 m = Matrix4x4::Zero();
  m(1, 2) = 7.0f;
  // Row 1, column 2 is stored at 1 + 4 * 2 = 9. Below, index 12 is 0 + 4 * 3, the x translation.
  EXPECT_EQ(m[9], 7.0f);
  m[12] = 3.0f;
  EXPECT_EQ(m(0, 3), 3.0f);
  EXPECT_EQ(m.GetColumn(2), Vector4(0, 7, 0, 0));
  EXPECT_EQ(m.GetRow(1), Vector4(0, 0, 7, 0));
  EXPECT_THROW(m[16], std::out_of_range);
  EXPECT_THROW(m.GetColumn(4), std::out_of_range);

  m.SetColumn(0, {1, 2, 3, 4});
  m.SetRow(3, {5, 6, 7, 8});
  // The row was written after the column and both cover element (3, 0), so the column's 4 has
  // become 5.
  EXPECT_EQ(m.GetColumn(0), Vector4(1, 2, 3, 5));
  EXPECT_EQ(m.GetRow(3), Vector4(5, 6, 7, 8));
  EXPECT_TRUE(Matrix4x4().IsIdentity());
  EXPECT_FALSE(m.IsIdentity());
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
  const Vector3 pos(1, -2, 3);
  const Quaternion rot = Quaternion::Euler(20, 40, 60);
  // The three factors differ, so applying scale after rotation would give other results.
  const Vector3 scale(2, 3, 0.5f);
  Matrix4x4 trs = Matrix4x4::TRS(pos, rot, scale);
  EXPECT_TRUE(MatrixNear(
      trs, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale)));

  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -4, 2}};
  for (const Vector3& p : points) {
    Vector3 expected = rot * Vector3::Scale(p, scale) + pos;
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected, 1e-5f)) << p;
    // The same result as the 3x4 version is expected because the bottom row of a TRS matrix is 0,
    // 0, 0, 1, making w equal to 1.
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected, 1e-5f)) << p;
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rot * Vector3::Scale(p, scale), 1e-5f)) << p;
  }
  EXPECT_EQ(trs.GetPosition(), pos);
}

TEST(Matrix4x4Test, InverseUndoesAndSingularGivesZero) {
  Matrix4x4 trs = Matrix4x4::TRS({4, 5, 6}, Quaternion::Euler(-30, 100, 15), {2, 0.5f, 3});
  EXPECT_TRUE(MatrixNear(trs * trs.Inverse(), Matrix4x4::Identity()));
  EXPECT_TRUE(MatrixNear(trs.Inverse() * trs, Matrix4x4::Identity()));
  Vector3 p(1, 2, 3);
  EXPECT_TRUE(Near(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-5f));

  // A general (projective) matrix too.
  Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100) * trs;
  // An affine matrix has zero c[0], c[1] and c[3] minors. Here the bottom row is filled by the
  // projection, so those terms of the inverse are exercised as well.
  EXPECT_TRUE(MatrixNear(proj * proj.Inverse(), Matrix4x4::Identity(), 1e-4f));

  // Flattening y makes the determinant exactly 0, which selects the zero-matrix result.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, DeterminantAndTranspose) {
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
  // Rotation has determinant 1 and translation adds nothing, so 2 * 3 * 4 = 24 remains.
  EXPECT_NEAR(Matrix4x4::TRS({9, 9, 9}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).Determinant(),
              24.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({-1, 1, 1}).Determinant(), -1.0f);
  EXPECT_EQ(Matrix4x4::Zero().Determinant(), 0.0f);

  Matrix4x4 m = Matrix4x4::Translate({1, 2, 3});
  Matrix4x4 t = m.Transpose();
  EXPECT_EQ(t.GetRow(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(t.Transpose(), m);
}

TEST(Matrix4x4Test, PerspectiveIsOpenGlStyleLookingDownNegativeZ) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}, 1e-5f));
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-4f));
  // 90 degrees vertical: the top edge at depth d is at y = d; aspect 2 widens x.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 5, -5}), {0, 1, p.MultiplyPoint({0, 0, -5}).z}, 1e-5f));
  // The cotangent is 1 and aspect 2 halves it, so x = 10 becomes 5, and dividing by w = 5 gives 1.
  EXPECT_NEAR(p.MultiplyPoint({10, 0, -5}).x, 1.0f, 1e-5f);
  EXPECT_EQ(p * Vector4(0, 0, -4, 1), Vector4(0, 0, p(2, 2) * -4 + p(2, 3), 4));

  // At near distance 1, half of 90 degrees reaches tan(45) = 1 up and down, and aspect 2 makes
  // that 2 sideways.
  EXPECT_TRUE(MatrixNear(Matrix4x4::Frustum(-2, 2, -1, 1, 1, 100), p));
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, -10}), {1, 1, 1}));
  // The middle depth, (0.5 + 10) / 2 = 5.25, lands on 0 because an orthographic depth is linear.
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -5.25f}), {0, 0, 0}));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
  Matrix4x4 m = Matrix4x4::LookAt({1, 2, 3}, {1, 2, 10}, Vector3::Up());
  // The target lies straight along +z, so no rotation is needed and only the translation remains.
  EXPECT_TRUE(MatrixNear(m, Matrix4x4::Translate({1, 2, 3})));
  Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::Up());
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Forward()), Vector3::Right()));
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

TEST(Matrix4x4Test, RotationAndLossyScaleDecomposeTrs) {
  struct Case {
    Quaternion rot;
    Vector3 scale;
  };
  // The mirrored case has its negative factor on x because LossyScale reports mirroring there; a
  // negative y or z would come back as a different, though equivalent, rotation and scale.
  const Case cases[] = {
      {Quaternion::Euler(10, 20, 30), {1, 1, 1}},
      {Quaternion::Euler(-80, 200, 5), {2, 0.5f, 7}},
      {Quaternion::Euler(45, 0, 90), {-2, 3, 4}},  // mirrored
  };
  for (const Case& c : cases) {
    Matrix4x4 m = Matrix4x4::TRS({3, 2, 1}, c.rot, c.scale);
    EXPECT_TRUE(SameRotation(m.Rotation(), c.rot, 1e-5f)) << c.rot;
    EXPECT_TRUE(Near(m.LossyScale(), c.scale, 1e-5f)) << c.scale;
    EXPECT_TRUE(MatrixNear(Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale()), m));
  }
}

}  // namespace
}  // namespace engine
