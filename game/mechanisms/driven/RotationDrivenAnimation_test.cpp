/*
 * Tests the conversion from driver angle to clip time by itself, then the two components that put
 * a clip at that time. RotationDrivenAnimation is expected to write and raise Changed while its
 * driver rests, RotationDrivenAnimationOnChange to sample when the time moves or after an enable.
 * The fixture supplies an object with an Animation and a clip whose x curve equals its time, so a
 * position reads as seconds.
 */
#include "game/mechanisms/driven/RotationDrivenAnimation.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DriverAngle.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/driven/RotationDrivenAnimationOnChange.h"

namespace cindral {
namespace {

// The time is the angle plus offset, divided by the rate; absolute drops the sign of the sum, and
// invert takes the result from 1. So -40 with offset 10 gives -30, then 30, then 30/60 = 0.5.
TEST(DriverAngle, AngleToClipTime) {
  struct Case {
    float angle, offset;
    bool absolute;
    float rate;
    bool invert;
    std::optional<float> time;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {90, 0, false, 60, false, 1.5f},
      {-30, 0, true, 60, false, 0.5f},   // -30 and +30 read the same
      {30, 0, true, 60, false, 0.5f},
      {-40, 10, true, 60, false, 0.5f},  // the offset is added before the absolute value
      {0, 0, false, 60, true, 1.0f},     // inverted: 0 degrees is one second
      {60, 0, false, 60, true, 0.0f},
      {720, 0, false, 60, false, 12.0f}, // beyond any clip: not clamped here
      {90, 0, false, 0, false, std::nullopt},    // no rate: the output keeps its value
      {90, 0, false, inf, false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<float> t = DriverAngle::ClipTime(c.angle, c.offset, c.absolute, c.rate, c.invert);
    // An ASSERT, not an EXPECT: a mismatch must end the test before the empty optional in the
    // table is dereferenced below.
    ASSERT_EQ(t.has_value(), c.time.has_value()) << c.angle << " " << c.rate;
    if (t) {
      EXPECT_FLOAT_EQ(*t, *c.time) << c.angle << " " << c.offset;
    }
  }
}

class RotationDrivenAnimationTest : public testing::DrivenTest {
 protected:
  engine::Animation* MakeAnimated() {
    object_ = MakeDriven();
    clip_.SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 2));
    engine::Animation* animation = object_->AddComponent<engine::Animation>();
    // With automatic play off, a change of x comes from the component under test and not from the
    // clip running by itself.
    animation->SetPlayAutomatically(false);
    animation->SetClip(&clip_);
    animation->AddClip(&clip_);
    return animation;
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  engine::AnimationClip clip_{"Open", 2.0f};
  engine::GameObject* object_ = nullptr;
};

TEST_F(RotationDrivenAnimationTest, HoldsTheClipAtTheDriversTimeAndPosesInTheSameFrame) {
  engine::Animation* animation = MakeAnimated();
  auto* driven = object_->AddComponent<RotationDrivenAnimation>();
  driven->SetAnimation(animation);
  driven->SetDriver(driver_);
  Step();
  EXPECT_EQ(driven->ClipName(), "Open");  // the default clip's name is taken at start
  ASSERT_NE(driven->State(), nullptr);
  // At speed 0 the clip does not advance between writes, so the time stays where the driver put
  // it.
  EXPECT_FLOAT_EQ(driven->State()->Speed(), 0.0f);

  struct Case {
    float angle, time;
  };
  // 60 degrees a second; beyond the clip's end the time is written as it is.
  const Case cases[] = {{30, 0.5f}, {90, 1.5f}, {-30, -0.5f}, {180, 3.0f}};
  // 180 degrees gives 3.0 on a clip two seconds long and -30 gives -0.5: unlike the playable
  // variant, this component does not clamp.
  for (const Case& c : cases) {
    Turn(c.angle);
    EXPECT_NEAR(driven->State()->Time(), c.time, 1e-4f) << c.angle;
  }
  Turn(60);
  EXPECT_NEAR(X(), 1.0f, 1e-4f);  // posed at once
}

TEST_F(RotationDrivenAnimationTest, WrappedAngleAndInvertReadTheTurnAndCountDown) {
  engine::Animation* animation = MakeAnimated();
  auto* driven = object_->AddComponent<RotationDrivenAnimation>();
  driven->SetAnimation(animation);
  driven->SetDriver(driver_);
  driven->SetUseWrappedAngle(true);
  driven->SetInvert(true);
  Step();
  // Wrapping makes 390 into 30, which is 0.5 seconds, and inverting gives 1 - 0.5 = 0.5. Unwrapped
  // it would be 1 - 6.5 = -5.5.
  Turn(360 + 30);  // reads 30 of this turn
  EXPECT_NEAR(driven->State()->Time(), 0.5f, 1e-4f);
}

TEST_F(RotationDrivenAnimationTest, ChangedIsRaisedEveryFrameEvenWhenTheDriverRests) {
  engine::Animation* animation = MakeAnimated();
  auto* driven = object_->AddComponent<RotationDrivenAnimation>();
  driven->SetAnimation(animation);
  driven->SetDriver(driver_);
  int raised = 0;
  driven->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  Step();
  Turn(30);
  // Counted from here so that the raises during setup and the turn stay out of the five expected.
  int before = raised;
  Step(5);  // the driver does not move
  EXPECT_EQ(raised - before, 5);

  driven->SetDriver(nullptr);  // without a driver: nothing at all
  before = raised;
  Step(3);
  EXPECT_EQ(raised, before);
}

TEST_F(RotationDrivenAnimationTest, MissingAnimationOrUnknownClipLeavesItIdle) {
  MakeAnimated();
  // This one sits on an object that has an Animation but is never given it, and its State is still
  // expected to be null: the component does not look for one itself.
  auto* without = object_->AddComponent<RotationDrivenAnimation>();
  without->SetDriver(driver_);
  engine::GameObject* other = MakeDriven("Other");
  auto* unknown = other->AddComponent<RotationDrivenAnimation>();
  // Both idle components could reach the same Animation's object, so the single check of x at the
  // end covers a stray pose from either.
  unknown->SetAnimation(object_->GetComponent<engine::Animation>());
  unknown->SetClipName("NoSuchClip");
  unknown->SetDriver(driver_);
  int raised = 0;
  without->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  unknown->Changed.Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  Turn(45);
  Step(2);
  EXPECT_EQ(without->State(), nullptr);
  EXPECT_EQ(unknown->State(), nullptr);
  EXPECT_EQ(raised, 0);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(RotationDrivenAnimationTest, ZeroRateKeepsTheClipAtItsStartTime) {
  engine::Animation* animation = MakeAnimated();
  auto* driven = object_->AddComponent<RotationDrivenAnimation>();
  driven->SetAnimation(animation);
  driven->SetDriver(driver_);
  // A rate of 0 yields no time, as in the table above, so the state keeps its 0. At the default
  // rate the turn to 90 would have written 1.5.
  driven->SetRate(0.0f);
  Step();
  Turn(90);
  EXPECT_FLOAT_EQ(driven->State()->Time(), 0.0f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(RotationDrivenAnimationTest, OnChangeSamplesOnlyWhenTheTimeMovesAndThenLeavesTheBlend) {
  engine::Animation* animation = MakeAnimated();
  auto* driven = object_->AddComponent<RotationDrivenAnimationOnChange>();
  driven->SetAnimation(animation);
  driven->SetDriver(driver_);
  Step();
  ASSERT_NE(driven->State(), nullptr);
  Turn(60);
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  EXPECT_FALSE(driven->State()->Enabled());  // out of the blend between samples

  // The curve stays within 0 to 2, so a position of 5 cannot come from the clip; if it survives
  // the steps, nothing was sampled.
  object_->GetTransform()->SetLocalPosition({5, 0, 0});
  Step(2);  // the time did not move: no pose written
  EXPECT_FLOAT_EQ(X(), 5.0f);

  driven->SetEnabled(false);
  // The driver still stands at 60, so the time is the same as before and it is the enable alone
  // that brings x back to 1.
  driven->SetEnabled(true);  // an enable samples again
  Step();
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
