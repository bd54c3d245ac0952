/*
 * Checks MathUtil's static functions against worked values, with most of the weight on the edges:
 * NaN, infinity, zero divisors, axis values outside the enum and angles on a boundary. Functions
 * that depend only on their arguments use plain tests. Damp reads the engine clock and the space
 * conversions need transforms, so those tests run on fixtures derived from EngineTest. Where a bad
 * input should be reported as well as survived, a LogCapture made at the start of the test counts
 * the errors.
 */
#include "game/core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::LogLevel;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathUtilTest, ApproxEqualIsInclusiveAndNeverTrueForNaN) {
  struct Case {
    float a, b, tolerance;
    bool expected;
  };
  // The pair 0.5 and 0.75 pins down the inclusive bound: both are exact in binary, so their
  // difference is exactly the tolerance of 0.25. A NaN pair must fail even with a tolerance as
  // wide as 1.
  const Case cases[] = {
      {1.0f, 1.00005f, 0.0001f, true}, {1.0f, 1.0002f, 0.0001f, false}, {kNaN, kNaN, 1.0f, false},
      {0.5f, 0.75f, 0.25f, true},      {-2.0f, 2.0f, 3.9f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MathUtil::ApproxEqual(c.a, c.b, c.tolerance), c.expected) << c.a << " " << c.b;
  EXPECT_TRUE(MathUtil::ApproxEqualDefault(3.0f, 3.00009f));
}

TEST(MathUtilTest, VectorColourAndQuaternionComparisons) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // Negating all four components keeps the rotation, so a plain component-wise comparison would
  // wrongly call these two different.
  Quaternion minus(-q.x, -q.y, -q.z, -q.w);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternionDefault(q, minus));
  EXPECT_FALSE(MathUtil::ApproxEqualQuaternionDefault(q, Quaternion::Identity()));
  // The colours differ only in alpha, 1 against 0, which this comparison leaves out.
  EXPECT_TRUE(MathUtil::ApproxEqualXyzDefault(Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 0)));
  EXPECT_FALSE(MathUtil::ApproxEqualXyzDefault(Color(1, 0.5f, 0, 1), Color(1, 0.4f, 0, 1)));
  EXPECT_TRUE(MathUtil::ApproxEqualVector3Default(Vector3(1, 2, 3), Vector3(1, 2, 3.00001f)));
  EXPECT_FALSE(MathUtil::ApproxEqualVector3Default(Vector3(1, 2, 3), Vector3(1, kNaN, 3)));
  EXPECT_TRUE(MathUtil::HasNaN(Vector3(0, 0, kNaN)));
  EXPECT_FALSE(MathUtil::HasNaN(Vector3(0, 0, 1)));
}

class MathUtilClockTest : public engine::testing::EngineTest {};

TEST_F(MathUtilClockTest, DampIsFrameRateIndependent) {
  // The frame length is set before each group of checks because Damp reads it from the clock. At
  // 1/30 s the factor is k itself.
  Step(1, 1.0f / 30.0f);
  EXPECT_NEAR(MathUtil::Damp(0.2f), 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(MathUtil::Damp(-1.0f), 0.0f);  // Clamp01(2) = 1, 1 - 1^x
  Step(1, 1.0f / 60.0f);
  // Half the reference frame gives half the exponent: 1 - 0.8^0.5, about 0.106. Two such frames
  // leave sqrt(0.8) squared, or 0.8 of the distance, the same as one frame of 1/30 s.
  EXPECT_NEAR(MathUtil::Damp(0.2f), 1.0f - std::sqrt(0.8f), 1e-5);
  EXPECT_FLOAT_EQ(MathUtil::Damp(1.0f), 1.0f);
  engine::Time::SetTimeScale(0.0f);
  Step(1, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(MathUtil::Damp(0.5f), 0.0f);  // paused: nothing moves
}

TEST(MathUtilTest, CurvesAndEasing) {
  EXPECT_FLOAT_EQ(MathUtil::CosineEase(0.0f), 0.0f);
  EXPECT_NEAR(MathUtil::CosineEase(0.5f), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(MathUtil::CosineEase(1.0f), 1.0f);
  EXPECT_FLOAT_EQ(MathUtil::SmoothStepTerms(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(MathUtil::Square(-3.0f), 9.0f);
  // The 16 under the root is 2 * 2 * 4, in line with v² = 2ad.
  EXPECT_NEAR(MathUtil::SpeedForDistance(2.0f, 4.0f), std::sqrt(16.0f), 1e-5);
}

TEST(MathUtilTest, AngleWrappingAndClamping) {
  struct Case {
    float in, wrapped;
  };
  // The result range is half open: 360 wraps to 0, not to itself. Negative input comes back from
  // above, so -30 gives 330.
  const Case cases[] = {{720.0f, 0.0f}, {-30.0f, 330.0f}, {360.0f, 0.0f},
                        {0.0f, 0.0f},   {725.5f, 5.5f},   {-720.0f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(MathUtil::WrapAngle360(c.in), c.wrapped, 1e-4) << c.in;
  // Clamping differs from wrapping: -30 stops at 0 instead of becoming 330, and 400 stops at 360
  // instead of becoming 40.
  EXPECT_FLOAT_EQ(MathUtil::ClampAngle360(-30.0f), 0.0f);
  EXPECT_FLOAT_EQ(MathUtil::ClampAngle360(400.0f), 360.0f);
  Vector3 e = MathUtil::WrapEuler360(Vector3(-90, 450, 10));
  EXPECT_EQ(e, Vector3(270, 90, 10));
}

TEST(MathUtilTest, WrappingHugeOrNonFiniteAnglesEnds) {
  engine::LogCapture log;
  // Near 3e38 neighbouring floats lie far more than 360 apart, so repeated subtraction of 360
  // would never change the value and a loop built on it would not end.
  float huge = MathUtil::WrapAngle360(3.0e38f);
  EXPECT_GE(huge, 0.0f);
  EXPECT_LT(huge, 360.0f);
  EXPECT_FLOAT_EQ(MathUtil::WrapAngle360(std::numeric_limits<float>::infinity()), 0.0f);
  EXPECT_FLOAT_EQ(MathUtil::WrapAngle360(kNaN), 0.0f);
  // The count covers all three calls above.
  EXPECT_EQ(log.Count(LogLevel::kError), 2);
}

TEST(MathUtilTest, PositiveModulo) {
  struct Case {
    int a, b, expected;
  };
  // A zero divisor returns the dividend unchanged. The remainder takes the sign of the dividend in
  // C++, so -1 by 4 is -1 + 4 = 3, while -5 by -3 is -2 + -3 = -5. INT32_MIN by -1 needs its own
  // care because the quotient does not fit an int.
  const Case cases[] = {{-1, 4, 3}, {5, -1, 0}, {7, 0, 7},    {9, 4, 1},
                        {-8, 4, 0}, {5, -3, 2}, {-5, -3, -5}, {INT32_MIN, -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(MathUtil::PositiveModulo(c.a, c.b), c.expected);
}

TEST(MathUtilTest, DirectionsAndPitch) {
  Vector2 up = MathUtil::AngleToDirection2D(0.0f, 2.0f);
  EXPECT_NEAR(up.x, 0.0f, 1e-6);
  EXPECT_NEAR(up.y, 2.0f, 1e-6);
  Vector2 left = MathUtil::AngleToDirection2D(450.0f, 1.0f);  // 90 after wrapping: towards -x
  EXPECT_NEAR(left.x, -1.0f, 1e-5);
  EXPECT_NEAR(left.y, 0.0f, 1e-5);
  EXPECT_NEAR(MathUtil::PitchAngle(Vector3(0, 1, 1)), -3.14159265f / 4.0f, 1e-5);
  EXPECT_NEAR(MathUtil::PitchAngle(Vector3(0, -1, 1)), 3.14159265f / 4.0f, 1e-5);
  // Straight up has no horizontal part, and the pitch must still come out as a finite quarter
  // turn.
  EXPECT_NEAR(MathUtil::PitchAngle(Vector3(0, 1, 0)), -3.14159265f / 2.0f, 1e-5);
  EXPECT_EQ(MathUtil::Perpendicular2D(Vector2(1, 2)), Vector2(-2, 1));
}

TEST(MathUtilTest, TwistAngle) {
  for (const Vector3& axis : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)})
    EXPECT_NEAR(MathUtil::TwistAngle(Quaternion::Identity(), axis), 0.0f, 1e-4);
  EXPECT_NEAR(MathUtil::TwistAngle(Quaternion::AngleAxis(40, Vector3::Up()), Vector3::Up()), 40.0f,
              1e-3);
  EXPECT_NEAR(
      MathUtil::TwistAngle(Quaternion::AngleAxis(-70, Vector3::Forward()), Vector3::Forward()),
      -70.0f, 1e-3);
  // A swing about another axis adds no twist.
  Quaternion swing_then_twist =
      Quaternion::AngleAxis(30, Vector3::Right()) * Quaternion::AngleAxis(25, Vector3::Up());
  EXPECT_NEAR(MathUtil::TwistAngle(Quaternion::AngleAxis(30, Vector3::Right()), Vector3::Up()),
              0.0f, 1e-3);
  EXPECT_GT(MathUtil::TwistAngle(swing_then_twist, Vector3::Up()), 0.0f);
}

TEST(MathUtilTest, AxisOperations) {
  engine::LogCapture log;
  EXPECT_EQ(MathUtil::AxisVector(SignedAxis::NegativeY), Vector3(0, -1, 0));
  // 6 is the first value past the enum. It must yield a zero vector and an error that names the
  // value.
  EXPECT_EQ(MathUtil::AxisVector(static_cast<SignedAxis>(6)), Vector3::Zero());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "6"));
  Vector3 v(1, 2, 3);
  EXPECT_EQ(MathUtil::FlattenOnAxis(static_cast<SignedAxis>(6), v), v);
  EXPECT_EQ(MathUtil::FlattenOnAxis(SignedAxis::NegativeZ, v), Vector3(1, 2, 0));
  // Components are measured along the signed axis, so x = 2 reads as -2 along negative X.
  EXPECT_FLOAT_EQ(MathUtil::GetAxisComponent(SignedAxis::NegativeX, Vector3(2, 0, 0)), -2.0f);
  EXPECT_FLOAT_EQ(MathUtil::GetAxisComponent(static_cast<SignedAxis>(-1), v), 0.0f);
  // Setting follows the same convention: 5 along negative Y is stored as y = -5.
  EXPECT_EQ(MathUtil::SetAxisComponent(SignedAxis::NegativeY, v, 5.0f), Vector3(1, -5, 3));
  EXPECT_EQ(MathUtil::ClampOnAxis(SignedAxis::NegativeY, Vector3(0, -3, 0), -1, 1),
            Vector3(0, -1, 0));
  EXPECT_EQ(MathUtil::ClampOnAxis(SignedAxis::NegativeY, Vector3(0, 3, 0), -1, 1),
            Vector3(0, 1, 0));
  EXPECT_EQ(MathUtil::ClampOnAxis(static_cast<SignedAxis>(9), v, 0, 0), v);
  // Only AxisVector reports a bad axis; the other functions met 6, -1 and 9 above and fell back
  // silently.
  EXPECT_EQ(log.Count(LogLevel::kError), 1);
}

TEST(MathUtilTest, OffCentrePerspectiveIsTheFrustumMatrix) {
  Matrix4x4 m = MathUtil::OffCentrePerspective(-1, 1, -1, 1, 1, 10);
  Matrix4x4 frustum = Matrix4x4::Frustum(-1, 1, -1, 1, 1, 10);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], frustum[i], 1e-5) << i;
  // These two entries make w equal to -z, which is what the perspective divide relies on.
  EXPECT_FLOAT_EQ(m(3, 2), -1.0f);
  EXPECT_FLOAT_EQ(m(3, 3), 0.0f);
}

class MathUtilSpaceTest : public engine::testing::EngineTest {};

TEST_F(MathUtilSpaceTest, PointsAndRotationsBetweenObjects) {
  MakeScene();
  auto* small = engine::GameObject::Create("small")->GetTransform();
  auto* big = engine::GameObject::Create("big")->GetTransform();
  big->SetPosition(Vector3(100, 0, 0));
  big->SetLocalScale(Vector3(10, 10, 10));
  // The small object keeps its default transform, so the result comes from the big one alone: 100
  // + 10 * 1 = 110.
  Vector3 p = MathUtil::TransformPointBetween(small, big, Vector3(1, 0, 0), 1.0f);
  EXPECT_EQ(p, Vector3(110, 0, 0));
  // Turned only after the point check, whose expected value assumes an unrotated target.
  big->SetRotation(Quaternion::Euler(0, 90, 0));
  Quaternion r = MathUtil::RelativeRotation(small, big, Quaternion::Identity());
  EXPECT_TRUE(r == Quaternion::Euler(0, 90, 0));
  Vector3 n;
  EXPECT_FLOAT_EQ(MathUtil::NormaliseWithLength(Vector3(0, 3, 4), n), 5.0f);
  EXPECT_EQ(n, Vector3(0, 0.6f, 0.8f));
}

}  // namespace
}  // namespace cindral
