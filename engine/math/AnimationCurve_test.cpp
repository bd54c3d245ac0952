/*
 * Checks curve evaluation, wrapping, key editing and the factory curves against values worked out
 * by hand. Exact comparison is used where the code returns a stored value unchanged, and a
 * tolerance or float comparison where it calculates. The editing test is one sequence in which
 * each step depends on the keys left by the step before.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Two keys with non-zero tangents; values worked out by hand from the Hermite basis with the
// tangents scaled by the 2-second interval.
AnimationCurve HandCurve() {
  // The out tangent 2 and the in tangent -1 face the segment; the two outer tangents have no
  // effect on it.
  return AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(2.0f, 1.0f, -1.0f, 0.0f)});
}

// At 0.5, s is 0.25 and the sum is 0.140625*2*2 + 0.15625*1 + 0.046875*2*1 = 0.8125. Without the
// scaling by 2 it would be about 0.484.
TEST(AnimationCurveTest, HermiteUsesTangentsScaledByTheInterval) {
  const AnimationCurve curve = HandCurve();
  struct Case {
    float t, expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f}, {0.5f, 0.8125f}, {1.0f, 1.25f}, {1.5f, 1.3125f}, {2.0f, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.expected) << c.t;
}

// A segment one second long looks right even when the scaling is missing; the one from 1 to 5
// would bend.
TEST(AnimationCurveTest, SegmentsOfDifferentLengthsUseTheirOwnInterval) {
  // A straight line through keys 1 and 4 seconds apart stays straight.
  AnimationCurve curve({Keyframe(0, 0, 1, 1), Keyframe(1, 1, 1, 1), Keyframe(5, 5, 1, 1)});
  for (float t = 0.0f; t <= 5.0f; t += 0.25f) EXPECT_NEAR(curve.Evaluate(t), t, 1e-5f) << t;
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
  const AnimationCurve curve = HandCurve();
  EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(curve.Evaluate(-1000.0f), 0.0f);
  EXPECT_EQ(curve.Evaluate(3.0f), 1.0f);
  // With the default wrap mode an infinite time is clamped like other late times.
  EXPECT_EQ(curve.Evaluate(Mathf::Infinity), 1.0f);
}

// A single key gives its value at every time, and its tangent of 5 must not extend it into a
// slope.
TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  AnimationCurve one({Keyframe(3.0f, 7.0f, 5.0f, 5.0f)});
  for (float t : {-10.0f, 3.0f, 10.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f);
}

// A step can be asked for from either side of the segment. Time 1 gives 5 because it is the last
// key's time, which is answered before any blending.
TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
  AnimationCurve out_step({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0)});
  EXPECT_EQ(out_step.Evaluate(0.0f), 1.0f);
  EXPECT_EQ(out_step.Evaluate(0.999f), 1.0f);
  EXPECT_EQ(out_step.Evaluate(1.0f), 5.0f);
  AnimationCurve in_step({Keyframe(0, 1, 0, 0), Keyframe(1, 5, Mathf::Infinity, 0)});
  EXPECT_EQ(in_step.Evaluate(0.5f), 1.0f);
}

// On the range 0 to 1, looping takes 3.5 to 0.5. Ping-pong runs back after 1, so 1.25 becomes
// 0.75, and starts again after 2, so 2.25 becomes 0.25.
TEST(AnimationCurveTest, LoopAndPingPongWrapModes) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.SetPostWrapMode(WrapMode::Loop);
  EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);
  curve.SetPostWrapMode(WrapMode::PingPong);
  EXPECT_NEAR(curve.Evaluate(1.25f), 0.75f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
  // Before the first key.
  EXPECT_EQ(curve.Evaluate(-0.25f), 0.0f);
  // The two sides have separate modes: until this call, times before the first key were still
  // clamped although the other side was repeating.
  curve.SetPreWrapMode(WrapMode::Loop);
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-5f);
  curve.SetPreWrapMode(WrapMode::PingPong);
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
}

TEST(AnimationCurveTest, KeysStaySortedThroughEdits) {
  // Given out of order, so the constructor has to sort.
  AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0)});
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve[0].time, 0.0f);

  EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 1);
  EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 3);
  EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);  // time taken
  EXPECT_EQ(curve.Length(), 4);
  EXPECT_EQ(curve[1].value, 10.0f);

  // Moving a key reorders it.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 2);
  EXPECT_EQ(curve[2].time, 2.5f);
  EXPECT_EQ(curve[0].time, 1.0f);
  // Onto another key's time: keeps its old time, takes the new value.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3, -1)), 0);
  EXPECT_EQ(curve[0].time, 1.0f);
  EXPECT_EQ(curve[0].value, -1.0f);

  // Takes out the key at time 2, leaving 1, 2.5 and 3, so index 3 below is one past the end.
  curve.RemoveKey(1);
  EXPECT_EQ(curve.Length(), 3);
  for (int i = 1; i < curve.Length(); ++i) EXPECT_LT(curve[i - 1].time, curve[i].time);

  EXPECT_THROW(curve.RemoveKey(3), std::out_of_range);
  EXPECT_THROW(curve.MoveKey(-1, Keyframe()), std::out_of_range);
  EXPECT_THROW(curve[5], std::out_of_range);
}

TEST(AnimationCurveTest, AddKeyByValueGetsASmoothTangent) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(4, 8)});
  // The slope is (8 - 0) / (4 - 0) = 2, taken from the neighbours and not from the new value 5.
  int index = curve.AddKey(1.0f, 5.0f);
  ASSERT_EQ(index, 1);
  EXPECT_FLOAT_EQ(curve[1].in_tangent, 2.0f);
  EXPECT_FLOAT_EQ(curve[1].out_tangent, 2.0f);
  // A new last key has no later neighbour and stays flat.
  EXPECT_EQ(curve.AddKey(10.0f, 1.0f), 3);
  EXPECT_EQ(curve[3].in_tangent, 0.0f);
}

TEST(AnimationCurveTest, FactoryCurves) {
  AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(linear.Evaluate(2.0f), 15.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 12.5f);

  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // Flat tangents from 0 to 1 reduce the cubic to 3s*s - 2s*s*s, which is the smooth step: 0.15625
  // at 0.25.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), Mathf::SmoothStep(0, 1, 0.25f));

  AnimationCurve constant = AnimationCurve::Constant(0, 5, 3);
  // Two keys, not one, so the curve keeps a range of time.
  EXPECT_EQ(constant.Length(), 2);
  EXPECT_EQ(constant.Evaluate(2.2f), 3.0f);

  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Length(), 1);
}

TEST(AnimationCurveTest, SmoothTangentsEvensThemOut) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1, 1, 3), Keyframe(2, 0)});
  // Copied first, because smoothing overwrites the tangents 1 and 3 that the second call needs.
  AnimationCurve copy = curve;
  curve.SmoothTangents(1, 0.0f);
  EXPECT_EQ(curve[1].in_tangent, 2.0f);
  EXPECT_EQ(curve[1].out_tangent, 2.0f);
  copy.SmoothTangents(1, 1.0f);
  EXPECT_EQ(copy[1].in_tangent, 3.0f);
}

}  // namespace
}  // namespace engine
