/*
 * Checks the 3D vector operations against values worked out by hand, one group of related
 * functions per test. Besides ordinary inputs, the cases aim at the places where the code
 * branches: lengths around kEpsilon, zero normals, opposite directions, and steps large enough to
 * reach the target. Where the code may choose any perpendicular axis, the tests check length and
 * orthogonality and not one particular vector.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Near_test.h"
#include "engine/math/Vector2.h"

namespace engine {
namespace {

using math_test::Near;

TEST(Vector3Test, NormalizedIsZeroAtOrBelowTheThreshold) {
  struct Case {
    Vector3 in;
    Vector3 expected;
  };
  // 1e-5 sits on the threshold and gives zero, while 1.2e-5 is just above it and scales up to a
  // full unit vector.
  const Case cases[] = {
      {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}}, {{0.0f, 0.0f, -7.0f}, {0.0f, 0.0f, -1.0f}},
      {{1e-5f, 0.0f, 0.0f}, Vector3::Zero()},   {{0.0f, 1.2e-5f, 0.0f}, {0.0f, 1.0f, 0.0f}},
      {Vector3::Zero(), Vector3::Zero()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.in.Normalized(), c.expected)) << c.in;
    // The in-place form has to agree with the one that returns a copy.
    Vector3 v = c.in;
    v.Normalize();
    EXPECT_TRUE(Near(v, c.expected)) << c.in;
  }
}

TEST(Vector3Test, EqualityUsesSquaredDistanceBelow1e10) {
  struct Case {
    Vector3 offset;
    bool equal;
  };
  // An offset of 9e-6 squares to 8.1e-11, under the limit of 1e-10. Two of 8e-6 add up to 1.28e-10
  // and exceed it, which a per-component comparison would miss.
  const Case cases[] =
      {
          {{0.0f, 0.0f, 0.0f}, true},    {{1e-6f, 0.0f, 0.0f}, true},
          {{9e-6f, 0.0f, 0.0f}, true},   {{1.1e-5f, 0.0f, 0.0f}, false},
          {{8e-6f, 8e-6f, 0.0f}, false},  // each small, together too far
          {{0.0f, 0.0f, 1.0f}, false},
      };
  const Vector3 base(1.0f, 2.0f, 3.0f);
  for (const Case& c : cases) {
    EXPECT_EQ(base == base + c.offset, c.equal) << c.offset;
    EXPECT_EQ(base != base + c.offset, !c.equal) << c.offset;
  }
}

TEST(Vector3Test, AngleIsUnsignedDegreesAndNinetyForAZeroVector) {
  struct Case {
    Vector3 from, to;
    float expected;
  };
  // The fifth row is perpendicular because -2 + 2 + 0 = 0. The zero-vector rows reach 90 by
  // another way: the normalised zero makes the dot 0.
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up(), 90.0f},
      {Vector3::Right(), Vector3::Right() * 5.0f, 0.0f},
      {Vector3::Right(), Vector3::Left(), 180.0f},
      {Vector3::Right(), {1.0f, 1.0f, 0.0f}, 45.0f},
      {{1.0f, 2.0f, 3.0f}, {-2.0f, 1.0f, 0.0f}, 90.0f},
      {Vector3::Zero(), Vector3::Up(), 90.0f},
      {Vector3::Zero(), Vector3::Zero(), 90.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 0.05f) << c.from << " " << c.to;
    // Swapping the arguments must not matter, as this angle has no sign.
    EXPECT_NEAR(Vector3::Angle(c.to, c.from), c.expected, 0.05f) << c.from << " " << c.to;
  }
}

TEST(Vector3Test, SignedAngleTakesTheSignOfTheRotationAboutTheAxis) {
  // Cross(Forward, Right) is Up, which agrees with the axis, so the sign is positive.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f,
              1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f,
              1e-4f);
  // Turning the axis over flips the sign of the same rotation.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Down()), 90.0f,
              1e-4f);
}

TEST(Vector3Test, CrossFollowsTheRightHandFormula) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  // By component: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
  EXPECT_EQ(Vector3::Cross({1, 2, 3}, {4, 5, 6}), Vector3(-3, 6, -3));
}

TEST(Vector3Test, LerpClampsAndMoveTowardsLandsExactly) {
  const Vector3 a(0, 0, 0), b(10, 20, -10);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, -5));
  EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
  // Without the clamp, t = -1 goes as far behind a as b lies ahead of it.
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, -1.0f), Vector3(-10, -20, 10));

  const Vector3 target(3, 4, 0);
  // The target is 5 away, so a step of 1 covers a fifth of each component.
  EXPECT_TRUE(Near(Vector3::MoveTowards(a, target, 1.0f), {0.6f, 0.8f, 0.0f}));
  Vector3 landed = Vector3::MoveTowards(a, target, 5.0f);
  // Comparing floats directly proves an exact landing; the vector == would also accept a near
  // miss.
  EXPECT_EQ(landed.x, target.x);
  EXPECT_EQ(landed.y, target.y);
  EXPECT_EQ(Vector3::MoveTowards(a, target, 100.0f).x, 3.0f);
}

TEST(Vector3Test, ProjectionsReflectionAndClamp) {
  const Vector3 v(2, 3, 4);
  EXPECT_EQ(Vector3::Project(v, {0, 5, 0}), Vector3(0, 3, 0));
  // A zero vector has no direction to project on, so the result is zero, while the plane version
  // below returns its input.
  EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, {0, 5, 0}), Vector3(2, 0, 4));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
  // The length is 5, so halving it to 2.5 halves each component.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2.0f, 0.0f}));
  EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 10.0f), Vector3(3, 4, 0));
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
}

TEST(Vector3Test, SlerpTurnsDirectionAndInterpolatesLength) {
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Right(), Vector3::Forward(), 0.5f),
                   {0.70710678f, 0.0f, 0.70710678f}));
  // Halfway, the length is the mean of 2 and 4, and the direction has turned 45 of the 90 degrees.
  Vector3 mid = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
  EXPECT_NEAR(mid.Magnitude(), 3.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(mid, Vector3::Right()), 45.0f, 0.05f);
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Right(), Vector3::Forward(), 2.0f), Vector3::Forward()));
  // Twice the quarter turn from Right to Forward carries on to Left.
  EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::Right(), Vector3::Forward(), 2.0f),
                   Vector3::Left(), 1e-5f));

  // Opposite directions still turn along a great circle.
  Vector3 half = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
  // Any axis perpendicular to Right would do, so only the unit length and the right angle to the
  // start are checked.
  EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::Right()), 0.0f, 1e-5f);
}

TEST(Vector3Test, RotateTowardsLimitsTurnInRadiansAndLengthChange) {
  // The turn is 45 of the 90 degrees, and the length goes from 1 towards 3 by its budget of 0.5,
  // reaching 1.5.
  Vector3 turned =
      Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3.0f, Mathf::PI / 4.0f, 0.5f);
  EXPECT_NEAR(Vector3::Angle(turned, Vector3::Forward()), 45.0f, 0.05f);
  EXPECT_NEAR(turned.Magnitude(), 1.5f, 1e-5f);
  // Angle is unsigned, so this is what shows that the turn went towards Right and not Left.
  EXPECT_GT(turned.x, 0.0f);

  // Enough budget: arrives exactly.
  EXPECT_TRUE(
      Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3.0f, 10.0f, 10.0f),
           Vector3::Right() * 3.0f));
  // Opposite: turns by the budget about some perpendicular axis.
  Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), Mathf::PI / 2, 0.0f);
  // A quarter turn leaves the vector perpendicular to Forward, whichever axis was used.
  EXPECT_NEAR(Vector3::Dot(away, Vector3::Forward()), 0.0f, 1e-5f);
}

TEST(Vector3Test, SmoothDampApproachesWithoutOvershoot) {
  const Vector3 target(5, -2, 8);
  Vector3 current(0, 0, 0);
  Vector3 velocity;
  float previous = Vector3::Distance(current, target);
  // 600 frames at 1/60 make 10 seconds, forty times the smooth time.
  for (int frame = 0; frame < 600; ++frame) {
    current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
    float d = Vector3::Distance(current, target);
    // The distance may never grow from one frame to the next; the small allowance covers rounding
    // once the point has almost arrived.
    EXPECT_LE(d, previous + 1e-6f) << "frame " << frame;
    previous = d;
  }
  EXPECT_TRUE(Near(current, target, 1e-3f));
}

TEST(Vector3Test, OrthoNormalizeMakesAnOrthonormalBasis) {
  // n scales to (0, 1, 0). t loses its y part and becomes (1, 0, 0). b loses its y and then its x
  // part, which leaves (0, 0, 1).
  Vector3 n(0, 3, 0), t(1, 1, 0), b(1, 1, 1);
  Vector3::OrthoNormalize(n, t, b);
  EXPECT_TRUE(Near(n, Vector3::Up()));
  EXPECT_TRUE(Near(t, Vector3::Right()));
  EXPECT_TRUE(Near(b, Vector3::Forward()));

  // A tangent parallel to the normal still gets a perpendicular unit tangent.
  Vector3 n2(1, 0, 0), t2(2, 0, 0);
  // Removing the normal's part leaves t2 at zero, so the fallback supplies a perpendicular vector.
  Vector3::OrthoNormalize(n2, t2);
  EXPECT_NEAR(t2.Magnitude(), 1.0f, 1e-6f);
  EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-6f);
}

TEST(Vector3Test, IndexingAndConversions) {
  Vector3 v(1, 2, 3);
  // The index operator returns a reference, so this writes z and the sum becomes 1 + 2 + 9 = 12.
  v[2] = 9;
  EXPECT_EQ(v[0] + v[1] + v[2], 12.0f);
  // One step past either end of 0..2 must throw.
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(v[-1], std::out_of_range);

  // Narrowing drops z, and widening sets it to zero, so a round trip through Vector2 loses the
  // depth.
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
  EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
}

}  // namespace
}  // namespace engine
