/*
 * Pins down the quaternion conventions by building each rotation in two ways, or applying it to a
 * vector, and comparing the outcomes. SameRotation and Near take an optional tolerance, widened
 * where more rounding piles up; plain component comparisons are kept for results that must be
 * exact. The order of composition and the turning direction are fixed first, and later tests lean
 * on AngleAxis and Euler as the reference. The edge cases are poles, zero vectors, opposite
 * directions and negated quaternions.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

using math_test::Near;
using math_test::SameRotation;

// Includes negative angles, angles past a full turn and an x beyond 90 degrees, where a different
// triple describes the same rotation.
const Vector3 kEulerCases[] = {
    {0, 0, 0},       {30, 0, 0},      {0, 45, 0},      {0, 0, 60},
    {10, 20, 30},    {-10, -20, -30}, {80, 170, -100}, {350, 370, 720},
    {135, 225, 315}, {-89, 10, 20},   {179, 181, 359},
};

// The rightmost factor acts on a vector first, so z is written last in the product. Swapping any
// two factors changes the result once more than one angle is nonzero.
TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  for (const Vector3& e : kEulerCases) {
    Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                          Quaternion::AngleAxis(e.x, Vector3::Right()) *
                          Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected)) << e;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), expected)) << e;
  }
}

TEST(QuaternionTest, EulerTurnsTheLeftHandedWay) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
  // Positive x tips the view downwards, so a camera that looks up needs a negative x.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
}

// Compares rotations rather than triples, because two triples can mean one rotation: (135, 225,
// 315) equals (45, 45, 135), by taking x to 180 - x and adding 180 to y and z.
TEST(QuaternionTest, EulerAnglesRoundTripInRange) {
  for (const Vector3& e : kEulerCases) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 angles = q.EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(angles[i], 0.0f) << e;
      EXPECT_LT(angles[i], 360.0f) << e;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-5f)) << e << " -> " << angles;
  }
  // Unambiguous angles come back as given, wrapped into [0, 360).
  EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).EulerAngles(), {10, 20, 30}, 1e-3f));
  // Each negative angle gains a full turn: -10 becomes 350, -20 becomes 340 and -30 becomes 330.
  EXPECT_TRUE(Near(Quaternion::Euler(-10, -20, -30).EulerAngles(), {350, 340, 330}, 1e-3f));
  EXPECT_TRUE(Near(Quaternion::Identity().EulerAngles(), Vector3::Zero()));
}

// With x at 90 the y and z turns share one axis, so only y - z matters: (90, 40, 70) is the same
// rotation as (90, -30, 0). At -90 it is y + z that matters.
TEST(QuaternionTest, EulerAnglesSurviveGimbalLock) {
  const Vector3 cases[] = {{90, 0, 0},    {90, 30, 0},  {90, 0, 30},     {90, 40, 70},
                           {-90, 40, 70}, {270, 10, 0}, {89.999f, 5, 5}, {-90, 0, 0}};
  for (const Vector3& e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 angles = q.EulerAngles();
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-4f)) << e << " -> " << angles;
    // Strict bounds matter here: adding 360 to a tiny negative float rounds to exactly 360, which
    // lies outside the range.
    EXPECT_LT(angles.x, 360.0f);
    EXPECT_LT(angles.y, 360.0f);
    EXPECT_LT(angles.z, 360.0f);
  }
  // Only x is compared at the poles, since y and z can be split in many ways there.
  EXPECT_NEAR(Quaternion::Euler(90, 40, 70).EulerAngles().x, 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Euler(-90, 40, 70).EulerAngles().x, 270.0f, 1e-3f);
}

TEST(QuaternionTest, EulerAnglesRoundTripForRandomRotations) {
  // A fixed seed makes a failing rotation come up again on the next run.
  Random::InitState(7);
  for (int i = 0; i < 500; ++i) {
    Quaternion q = Random::RotationUniform();
    Vector3 angles = q.EulerAngles();
    ASSERT_TRUE(SameRotation(Quaternion::Euler(angles), q, 2e-5f)) << q << " -> " << angles;
  }
}

TEST(QuaternionTest, SetEulerAnglesMatchesEuler) {
  Quaternion q;
  q.SetEulerAngles({15, 25, 35});
  EXPECT_TRUE(SameRotation(q, Quaternion::Euler(15, 25, 35)));
}

TEST(QuaternionTest, AngleAxis) {
  // Components are read one by one because operator== would also accept a rotation that is merely
  // close to identity.
  Quaternion zero_axis = Quaternion::AngleAxis(45.0f, Vector3::Zero());
  EXPECT_EQ(zero_axis.x, 0.0f);
  EXPECT_EQ(zero_axis.y, 0.0f);
  EXPECT_EQ(zero_axis.z, 0.0f);
  EXPECT_EQ(zero_axis.w, 1.0f);
  // The axis need not be unit length.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 5, 0}), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(
      Near(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right()));
}

// An angle above 180 must come back as given: 300 degrees has w = cos(150), which is negative, and
// that sign is what tells it from 60 degrees about the opposite axis.
TEST(QuaternionTest, ToAngleAxisInvertsAngleAxis) {
  struct Case {
    float angle;
    Vector3 axis;
  };
  const Case cases[] = {
      {73.0f, {1, 2, 3}}, {180.0f, {0, 1, 0}}, {5.0f, {-1, 0, 0}}, {300.0f, {0, 0, 1}}};
  for (const Case& c : cases) {
    float angle;
    Vector3 axis;
    Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, c.angle, 1e-3f);
    EXPECT_TRUE(Near(axis, c.axis.Normalized(), 1e-5f)) << axis;
  }
  // Starts at a value the call must overwrite, so an untouched output cannot pass for the expected
  // 0.
  float angle = -1;
  Vector3 axis;
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::Right());
}

TEST(QuaternionTest, AngleIsExactlyZeroNearTheDotThreshold) {
  struct Case {
    Quaternion a, b;
    float expected;
  };
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  // The dot of two unit quaternions is the cosine of half the angle between them. For 270 degrees
  // it is cos(135), about -0.707; its absolute value gives 45, doubled to 90, the shorter way
  // round.
  const Case cases[] = {
      {Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up()), 90.0f},
      {Quaternion::Identity(), Quaternion::AngleAxis(1, Vector3::Up()), 1.0f},
      // |dot| = cos(0.025 deg) > 1 - 1e-6: reported as exactly 0.
      {Quaternion::Identity(), Quaternion::AngleAxis(0.05f, Vector3::Up()), 0.0f},
      {q, Quaternion(-q.x, -q.y, -q.z, -q.w), 0.0f},
      {q, q, 0.0f},
      {Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up()), 90.0f},
  };
  for (const Case& c : cases) {
    float angle = Quaternion::Angle(c.a, c.b);
    // The zero cases demand exactly 0, so callers can test for arrival without a tolerance of
    // their own.
    if (c.expected == 0.0f) {
      EXPECT_EQ(angle, 0.0f) << c.a << " " << c.b;
    } else {
      EXPECT_NEAR(angle, c.expected, 0.01f) << c.a << " " << c.b;
    }
  }
}

// The threshold 1 - kEpsilon corresponds to about 0.16 degrees between rotations, so 0.05 degrees
// compares equal and 1 degree does not.
TEST(QuaternionTest, EqualityUsesTheDot) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(q == q);
  EXPECT_TRUE(q == q * Quaternion::AngleAxis(0.05f, Vector3::Up()));
  EXPECT_FALSE(q == q * Quaternion::AngleAxis(1.0f, Vector3::Up()));
  // Same rotation, opposite sign: not equal by dot.
  EXPECT_TRUE(q != Quaternion(-q.x, -q.y, -q.z, -q.w));
}

TEST(QuaternionTest, ProductComposesRotations) {
  Quaternion a = Quaternion::Euler(30, 40, 50);
  Quaternion b = Quaternion::Euler(-60, 10, 80);
  Vector3 v(1, 2, 3);
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-5f));
  // Undoing a rotation goes on the left, because the leftmost factor is applied last.
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-5f));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
}

TEST(QuaternionTest, NormalizeSendsZeroToIdentity) {
  EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
  EXPECT_EQ(Quaternion(0, 0, 0, 1e-9f).Normalized(), Quaternion::Identity());
  Quaternion q(0, 0, 0, 2);
  q.Normalize();
  // Reads w directly, since (0, 0, 0, 2) has a dot of 2 with identity and would already compare
  // equal before normalising.
  EXPECT_EQ(q.w, 1.0f);
  Quaternion r = Quaternion(1, 1, 1, 1).Normalized();
  // The length of (1, 1, 1, 1) is 2, so each component halves.
  EXPECT_FLOAT_EQ(r.x, 0.5f);
}

TEST(QuaternionTest, LookRotation) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));

  // Straight up and straight down are parallel to the default up and leave the roll undefined; the
  // last entry is almost parallel, where a cross product with up is tiny but not zero.
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3},    {-3, -1, 0.5f},
                                {0, 1, 0}, {0, -1, 0}, {0, 5, 1e-4f}};
  for (const Vector3& d : directions) {
    Quaternion q = Quaternion::LookRotation(d);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << d;
    EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized(), 1e-5f)) << d;
    // Roll: the local up leans towards world up (no upside-down views).
    Vector3 up = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(up, d.Normalized()), 0.0f, 1e-5f) << d;
    // The small negative allowance covers vertical views, whose local up is horizontal and may
    // round just below 0.
    EXPECT_GE(up.y, -1e-5f) << d;
    // Local right stays horizontal.
    EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-4f) << d;
  }

  // With a custom up.
  Quaternion q = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
  // Right is already perpendicular to Forward, so the local up can land on it exactly; only the
  // roll changes.
  EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Right()));
  EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Forward()));
}

TEST(QuaternionTest, FromToRotationIncludingOppositeVectors) {
  struct Case {
    Vector3 from, to;
  };
  // Opposite directions have a zero cross product, so it yields no axis. For (1, 1, 0) Up is not
  // perpendicular either, and the axis has to lean away from it.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right()},
      {{1, 2, 3}, {-2, 0.5f, 4}},
      {Vector3::Up(), {0, 7, 0}},
      {Vector3::Forward(), Vector3::Back()},
      {Vector3::Up(), Vector3::Down()},
      {{1, 1, 0}, {-2, -2, 0}},
      {Vector3::Right(), Vector3::Left()},
      {{0.3f, -0.2f, 0.9f}, {-0.3f, 0.2f, -0.9f}},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << c.from << c.to;
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 1e-5f)) << c.from << c.to;
  }
  // A half turn about up, rather than tipping over.
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()),
                           Quaternion::AngleAxis(180, Vector3::Up())));
  // A zero vector has no direction to turn from, so nothing is rotated.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, LerpAndSlerpClampT) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
  // Both functions agree at the ends and, by symmetry, at the midpoint, so one set of expectations
  // serves them.
  for (auto interpolate : {&Quaternion::Lerp, &Quaternion::Slerp}) {
    EXPECT_TRUE(SameRotation(interpolate(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(interpolate(a, b, -1.0f), a));
    EXPECT_TRUE(SameRotation(interpolate(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
  }
  // Away from the midpoint only Slerp keeps an even rate: a quarter of 90 is 22.5 degrees, while
  // Lerp would give about 21.6.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f),
                           Quaternion::AngleAxis(22.5f, Vector3::Up()), 1e-5f));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f),
                           Quaternion::AngleAxis(135, Vector3::Up()), 1e-5f));
  // Past t = 1 the result must leave b; here it reaches about 124 degrees.
  EXPECT_FALSE(SameRotation(Quaternion::LerpUnclamped(a, b, 1.5f), b, 1e-3f));
}

// Negating b makes its dot with a negative. Unless one sign is flipped back, halfway would land on
// 210 degrees instead of 30.
TEST(QuaternionTest, InterpolationTakesTheShorterWay) {
  const Quaternion a = Quaternion::AngleAxis(10, Vector3::Up());
  Quaternion b = Quaternion::AngleAxis(50, Vector3::Up());
  b = Quaternion(-b.x, -b.y, -b.z, -b.w);  // same rotation, far hemisphere
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(30, Vector3::Up()), 1e-5f));
  EXPECT_TRUE(
      SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(30, Vector3::Up()), 1e-5f));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheBudget) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30),
                           Quaternion::AngleAxis(30, Vector3::Up()), 1e-5f));
  Quaternion arrived = Quaternion::RotateTowards(from, to, 100);
  // A budget of 100 exceeds the 90 degrees left, so the target's own components must come back,
  // free of interpolation rounding.
  EXPECT_EQ(arrived.y, to.y);
  EXPECT_EQ(arrived.w, to.w);
  // No angle is left here, so a step of budget over angle would divide by zero; a NaN would fail
  // the comparison.
  Quaternion same = Quaternion::RotateTowards(to, to, 5);
  EXPECT_EQ(same.y, to.y);
}

}  // namespace
}  // namespace engine
