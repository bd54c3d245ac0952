/*
 * Checks the limit arithmetic with plain numbers, without a scene: where a corrected step ends,
 * when no correction is due, and when reaching a limit counts as a hit.
 */
#include "game/puzzles/families/AngleLimits.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(AngleLimits, ACorrectedStepEndsExactlyOnTheLimit) {
  const float dt = 0.1f;
  AngleLimits::Correction c = AngleLimits::ClampToMax(90.0f, 85.0f, 100.0f, 1.0f, dt);
  // Uncorrected, the step would end at 95; the correction of -50 leaves a velocity of 50, which
  // covers the missing 5 degrees.
  EXPECT_NEAR(85.0f + (100.0f + c.velocity) * dt, 90.0f, 1e-4f);
  EXPECT_TRUE(c.hit);
  c = AngleLimits::ClampToMin(0.0f, 3.0f, -100.0f, -1.0f, dt);
  EXPECT_NEAR(3.0f + (-100.0f + c.velocity) * dt, 0.0f, 1e-4f);
  EXPECT_TRUE(c.hit);
}

TEST(AngleLimits, InsideTheRangeOrWithoutTimeNothingIsCorrected) {
  struct Case {
    bool max;
    float limit, total, velocity, dt;
  };
  const Case cases[] = {
      {true, 90, 80, 50, 0.1f},   // predicted 85
      {true, 90, 85, 50, 0.1f},   // predicted exactly on the limit
      {false, 0, 10, -50, 0.1f},  // predicted 5
      {true, 90, 200, 0, 0.0f},   // far outside, but no time passes
      {false, 0, -50, 0, -1.0f},
  };
  for (const Case& c : cases) {
    // The last steps of 1 and -1 are well past the hit threshold, so a false hit here shows that
    // no hit is reported without a correction.
    AngleLimits::Correction r =
        c.max ? AngleLimits::ClampToMax(c.limit, c.total, c.velocity, 1.0f, c.dt)
              : AngleLimits::ClampToMin(c.limit, c.total, c.velocity, -1.0f, c.dt);
    EXPECT_EQ(r.velocity, 0.0f) << c.total;
    EXPECT_FALSE(r.hit);
  }
}

TEST(AngleLimits, AHitCountsOnlyWhenArrivingMovingTowardTheLimit) {
  // Resting against the limit (last step 0) and pushing on: corrected, but no hit.
  AngleLimits::Correction c = AngleLimits::ClampToMax(90.0f, 90.0f, 30.0f, 0.0f, 0.1f);
  EXPECT_LT(c.velocity, 0.0f);
  EXPECT_FALSE(c.hit);
  // The step would cross to 92, but a last step of exactly 0.01 is not above the threshold.
  EXPECT_FALSE(AngleLimits::ClampToMax(90.0f, 89.0f, 30.0f, 0.01f, 0.1f).hit);
  // Crosses to -2, yet the last step led away from the minimum.
  EXPECT_FALSE(AngleLimits::ClampToMin(0.0f, 1.0f, -30.0f, 0.5f, 0.1f).hit);
}

}  // namespace
}  // namespace cindral
