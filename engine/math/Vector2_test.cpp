/*
 * Checks the 2D vector against hand-worked values, with attention to the kEpsilon thresholds, the
 * sign of angles and the clamping of interpolation. The last test runs the 2D and 3D damping side
 * by side and demands identical floats, since the 2D version is defined by the 3D one.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

using math_test::Near;

TEST(Vector2Test, NormalizedAndEqualityThresholds) {
  EXPECT_TRUE(Near(Vector2(3, 4).Normalized(), {0.6f, 0.8f}));
  // The length equals kEpsilon and the test in Normalized is strict, so this still counts as zero;
  // 2e-5 is above it.
  EXPECT_EQ(Vector2(1e-5f, 0).Normalized(), Vector2::Zero());
  EXPECT_TRUE(Near(Vector2(0, 2e-5f).Normalized(), Vector2::Up()));
  // Floats near 1 are about 1.2e-7 apart, fine enough for these offsets to fall on either side of
  // 1e-5.
  EXPECT_TRUE(Vector2(1, 1) == Vector2(1 + 9e-6f, 1));
  EXPECT_TRUE(Vector2(1, 1) != Vector2(1 + 1.1e-5f, 1));
}

TEST(Vector2Test, AngleAndSignedAngle) {
  struct Case {
    Vector2 from, to;
    float signed_angle;
  };
  // Right to Left and the zero vector both have a cross product of 0, so these rows also require
  // Mathf::Sign to give +1 for zero.
  const Case cases[] = {
      {Vector2::Right(), Vector2::Up(), 90.0f},    {Vector2::Up(), Vector2::Right(), -90.0f},
      {Vector2::Right(), {1, 1}, 45.0f},           {Vector2::Right(), {1, -1}, -45.0f},
      {Vector2::Right(), Vector2::Left(), 180.0f}, {Vector2::Zero(), Vector2::Up(), 90.0f},
  };
  for (const Case& c : cases) {
    // Near a cosine of 1 or -1 a single rounding step shifts acos by about 0.02 degrees, hence the
    // wide tolerance.
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signed_angle, 0.05f) << c.from << c.to;
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), Mathf::Abs(c.signed_angle), 0.05f);
  }
}

TEST(Vector2Test, PerpendicularTurnsCounterClockwise) {
  EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
  EXPECT_EQ(Vector2::Perpendicular({2, 3}), Vector2(-3, 2));
}

TEST(Vector2Test, InterpolationAndMovement) {
  EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 0.25f), Vector2(1, 2));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {4, 8}, 5.0f), Vector2(4, 8));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4.0f), Vector2(0, 4));
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 40.0f), Vector2(0, 10));
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::Up()), Vector2(1, 1));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude({6, 8}, 5), {3, 4}));

  Vector2 velocity;
  Vector2 current;
  // 300 steps of 0.02 make 6 seconds, thirty times the smooth time, so the motion has settled.
  for (int i = 0; i < 300; ++i) {
    current = Vector2::SmoothDamp(current, {3, -4}, velocity, 0.2f, Mathf::Infinity, 0.02f);
  }
  EXPECT_TRUE(Near(current, {3, -4}, 1e-3f));
}

TEST(Vector2Test, SmoothDampIsTheVector3OneInThePlaneToTheBit) {
  struct Case {
    Vector2 current, target, velocity;
    float smooth_time, max_speed, delta_time;
  };
  // In the second row max_speed * smooth_time is 1 against a gap of 50, so the limit applies. In
  // the third the unsnapped step would reach about 1.13, past the target at 1. In the fourth the
  // smooth time is raised to 0.0001.
  const Case cases[] = {
      {{0, 0}, {3, -4}, {0, 0}, 0.2f, Mathf::Infinity, 0.02f},  // a plain approach
      {{0, 0}, {30, 40}, {1, 0}, 0.5f, 2.0f, 0.1f},             // held to max_speed
      {{0.99f, 0}, {1, 0}, {5, 0}, 0.3f, Mathf::Infinity, 0.5f},  // would pass: snaps
      {{1, 2}, {-1, 5}, {0, -3}, 0.0f, 10.0f, 1.0f / 60},       // no smooth time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Vector2 v2 = c.velocity;
    Vector3 v3(c.velocity);
    Vector2 current2 = c.current;
    Vector3 current3(c.current);
    for (int frame = 0; frame < 5; ++frame) {
      current2 = Vector2::SmoothDamp(current2, c.target, v2, c.smooth_time, c.max_speed,
                                     c.delta_time);
      current3 = Vector3::SmoothDamp(current3, Vector3(c.target), v3, c.smooth_time, c.max_speed,
                                     c.delta_time);
      // Components are compared as floats because the vector == would accept small differences.
      EXPECT_EQ(current2.x, current3.x) << frame;
      EXPECT_EQ(current2.y, current3.y) << frame;
      EXPECT_EQ(v2.x, v3.x) << frame;
      EXPECT_EQ(v2.y, v3.y) << frame;
      // With every z input at zero, nothing may leak into the third component.
      EXPECT_EQ(v3.z, 0.0f);
    }
  }
}

}  // namespace
}  // namespace engine
