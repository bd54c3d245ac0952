#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;

TEST(Vector2Test, NormalizedAndEqualityThresholds) {
  EXPECT_TRUE(Near(Vector2(3, 4).Normalized(), {0.6f, 0.8f}));
  EXPECT_EQ(Vector2(1e-5f, 0).Normalized(), Vector2::Zero());
  EXPECT_TRUE(Near(Vector2(0, 2e-5f).Normalized(), Vector2::Up()));
  EXPECT_TRUE(Vector2(1, 1) == Vector2(1 + 9e-6f, 1));
  EXPECT_TRUE(Vector2(1, 1) != Vector2(1 + 1.1e-5f, 1));
}

TEST(Vector2Test, AngleAndSignedAngle) {
  struct Case {
    Vector2 from, to;
    float signed_angle;
  };
  const Case cases[] = {
      {Vector2::Right(), Vector2::Up(), 90.0f},    {Vector2::Up(), Vector2::Right(), -90.0f},
      {Vector2::Right(), {1, 1}, 45.0f},           {Vector2::Right(), {1, -1}, -45.0f},
      {Vector2::Right(), Vector2::Left(), 180.0f}, {Vector2::Zero(), Vector2::Up(), 90.0f},
  };
  for (const Case& c : cases) {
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
  for (int i = 0; i < 300; ++i) {
    current = Vector2::SmoothDamp(current, {3, -4}, velocity, 0.2f, Mathf::Infinity, 0.02f);
  }
  EXPECT_TRUE(Near(current, {3, -4}, 1e-3f));
}

}  // namespace
}  // namespace engine
