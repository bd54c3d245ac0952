#include "game/puzzles/families/SegmentMath.h"

#include <gtest/gtest.h>

#include <limits>

namespace cindral {
namespace {

TEST(SegmentMath, RingSegmentsRoundHalfDownAndWrapAtAFullTurn) {
  struct Case {
    float angle;
    int segment;
  };
  // Five segments of 72 degrees.
  const Case cases[] = {{0, 0},      {35.9f, 0}, {36, 0},     {36.01f, 1}, {108, 1},
                        {108.1f, 2}, {324, 4},   {324.1f, 0}, {359.9f, 0}, {360, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentMath::NearestRingSegment(c.angle, 0.0f, 72.0f, 5), c.segment) << c.angle;
  }
}

TEST(SegmentMath, RingSegmentsMeasureFromTheOffsetAndKeepTheSignBelowIt) {
  EXPECT_EQ(SegmentMath::NearestRingSegment(100.0f, 30.0f, 72.0f, 5), 1);
  EXPECT_EQ(SegmentMath::NearestRingSegment(10.0f, 30.0f, 72.0f, 5), 0);
  // A full segment or more below the offset gives a negative index.
  EXPECT_EQ(SegmentMath::NearestRingSegment(0.0f, 80.0f, 72.0f, 5), -1);
}

TEST(SegmentMath, BoundedSegmentsStopAtTheCount) {
  struct Case {
    float total;
    int segment;
  };
  // 0..90 in five segments of 18 degrees: positions 0..5.
  const Case cases[] = {{40, 2}, {45, 2}, {45.1f, 3}, {90, 5}, {120, 5}, {-5, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SegmentMath::NearestBoundedSegment(c.total, 0.0f, 18.0f, 5), c.segment) << c.total;
  }
  EXPECT_EQ(SegmentMath::NearestBoundedSegment(400.0f, 360.0f, 18.0f, 5), 2);  // from the minimum
}

TEST(SegmentMath, DegenerateSpacingsAndOffsetsGiveStepZero) {
  EXPECT_EQ(SegmentMath::NearestStep(50.0f, 0.0f), 0);
  EXPECT_EQ(SegmentMath::NearestStep(50.0f, -3.0f), 0);
  EXPECT_EQ(SegmentMath::NearestStep(std::numeric_limits<float>::quiet_NaN(), 10.0f), 0);
  EXPECT_EQ(SegmentMath::NearestRingSegment(50.0f, 0.0f, 72.0f, 0), 0);
  EXPECT_EQ(SegmentMath::NearestStep(1e30f, 1.0f), std::numeric_limits<int>::max());
}

TEST(SegmentMath, SnapMovesAtConstantSpeedAndLandsExactly) {
  const float dt = 1.0f / 60.0f;
  struct Case {
    float gap;
    float velocity;
    bool arrived;
  };
  const Case cases[] = {
      {10.0f, 360.0f, false},                              // six degrees a frame: not there yet
      {-10.0f, -360.0f, false},  {5.0f, 5.0f / dt, true},  // lands on it
      {-2.0f, -2.0f / dt, true}, {0.0f, 0.0f, true},       // already there
  };
  for (const Case& c : cases) {
    SegmentMath::Settle s = SegmentMath::Snap(c.gap, 360.0f, dt);
    EXPECT_NEAR(s.velocity, c.velocity, 1e-3f) << c.gap;
    EXPECT_EQ(s.arrived, c.arrived) << c.gap;
  }
  EXPECT_FALSE(SegmentMath::Snap(5.0f, 360.0f, 0.0f).arrived);  // no time, no landing
}

TEST(SegmentMath, MomentumArrivesOnlyWhenSlowAndCloseEnough) {
  const float dt = 0.1f;
  struct Case {
    float gap;
    float velocity;
    float expected;
    bool arrived;
  };
  const Case cases[] = {
      {30.0f, 0.0f, 9.0f, false},     // accelerating: 0.9 degrees short of 30
      {0.5f, 0.0f, 5.0f, true},       // 0.9 degrees would pass it: land
      {5.0f, -40.0f, -31.0f, false},  // still moving away
      {5.0f, 90.0f, 90.0f, false},    // at full speed it carries on past
      {0.05f, -5.0f, 0.5f, true},     // within 0.1 even when moving away
  };
  for (const Case& c : cases) {
    SegmentMath::Settle s = SegmentMath::Momentum(c.gap, c.velocity, 90.0f, 90.0f, dt);
    EXPECT_NEAR(s.velocity, c.expected, 1e-3f) << c.gap << " " << c.velocity;
    EXPECT_EQ(s.arrived, c.arrived) << c.gap << " " << c.velocity;
  }
}

TEST(SegmentMath, TowardStepsClampsOnPassingAndReportsArrival) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float current, target, step;
    float value;
    bool arrived;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f, false},     // a plain step
      {10.0f, 0.0f, 3.0f, 7.0f, false},     // downward
      {8.0f, 10.0f, 3.0f, 10.0f, true},     // would pass: lands on the target
      {7.0f, 10.0f, 3.0f, 10.0f, true},     // reaches it exactly
      {5.0f, 5.0f, 0.0f, 5.0f, true},       // already there, even without a step
      {0.0f, 10.0f, 0.0f, 0.0f, false},     // no step: stays
      {0.0f, 10.0f, -2.0f, 0.0f, false},    // a negative step never moves away
      {0.0f, 10.0f, inf, 10.0f, true},      // an infinite step (zero step time) lands at once
      {0.0f, -10.0f, nan, -10.0f, true},
      {4.0f, nan, 3.0f, 4.0f, false},       // a broken target is not followed
  };
  for (const Case& c : cases) {
    SegmentMath::Approach a = SegmentMath::Toward(c.current, c.target, c.step);
    EXPECT_FLOAT_EQ(a.value, c.value) << c.current << " -> " << c.target << " by " << c.step;
    EXPECT_EQ(a.arrived, c.arrived) << c.current << " -> " << c.target << " by " << c.step;
  }
}

}  // namespace
}  // namespace cindral
