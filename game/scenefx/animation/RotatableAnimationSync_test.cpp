// An animation posed from a rotatable's total angle.
#include "game/scenefx/animation/RotatableAnimationSync.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"

namespace cindral {
namespace {

TEST(RotatableAnimationSyncOffset, WholeDoubleTurnsBringTheAngleIntoTwoTurns) {
  struct Case {
    float total, offset;
  };
  // The pairs sit on both sides of each boundary: 719 needs nothing while 720 drops to 0, 1440 may
  // stay at 720 while 1441 needs a second double turn, and -720 is lifted to 0 while -721 needs
  // two.
  const Case cases[] = {
      {1980, -1440}, {-180, 720},  {0, 0},      {719, 0},      {720, -720},
      {1440, -720},  {1441, -1440}, {-720, 720}, {-721, 1440}, {-0.5f, 720},
  };
  for (const Case& c : cases) EXPECT_EQ(RotatableAnimationSync::OffsetFor(c.total), c.offset)
      << c.total;
  // Any total, however large, in constant time; what cannot be an angle gives nothing.
  EXPECT_NEAR(RotatableAnimationSync::OffsetFor(3.6e30f) / -3.6e30f, 1.0f, 1e-6f);
  // Non-finite angles are turned away before any arithmetic, so the result is exactly zero.
  EXPECT_EQ(RotatableAnimationSync::OffsetFor(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(RotatableAnimationSync::OffsetFor(std::numeric_limits<float>::infinity()), 0.0f);
}

class RotatableAnimationSyncTest : public testing::DrivenTest {
 protected:
  void SetUp() override {
    DrivenTest::SetUp();
    object_ = MakeDriven("Lid");
    // The curve gives one unit of x per second of clip, so X reads back the clip time.
    clip_.SetCurve("", "Transform", "localPosition.x",
                   engine::AnimationCurve::Linear(0, 0, 10, 10));
    animation_ = object_->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    animation_->SetClip(&clip_);
    animation_->AddClip(&clip_);
    sync_ = object_->AddComponent<RotatableAnimationSync>();
    sync_->SetAnimation(animation_);
    // The fixture's driver doubles as the rotatable, so Turn sets the total angle that is read.
    sync_->SetRotatable(driver_);
    Step();
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  engine::AnimationClip clip_{"Lid", 10.0f};
  engine::GameObject* object_ = nullptr;
  engine::Animation* animation_ = nullptr;
  RotatableAnimationSync* sync_ = nullptr;
};

TEST_F(RotatableAnimationSyncTest, NothingIsDrivenBeforeAResyncAndAfterItTheOffsetHolds) {
  Turn(1980);
  // The sync is still inactive, so Update returns before it touches the state.
  EXPECT_FLOAT_EQ(X(), 0.0f);
  // Sent by name to cover the message registration as well as the method.
  object_->SendMessage("Resync");
  EXPECT_TRUE(sync_->Active());
  Step();
  // 1980 - 1440 leaves 540 degrees, which is 1.875 seconds and so 1.875 units.
  EXPECT_NEAR(X(), 540.0f / 288.0f, 1e-4f);
  Turn(2160);  // the offset stays until the next resync
  // The same -1440 now leaves 720 degrees, or 2.5 seconds.
  EXPECT_NEAR(X(), 720.0f / 288.0f, 1e-4f);
}

TEST_F(RotatableAnimationSyncTest, ABackwardTotalIsLiftedByADoubleTurn) {
  Turn(-180);
  sync_->Resync();
  EXPECT_FLOAT_EQ(sync_->AngleOffset(), 720.0f);
  Step();
  // -180 + 720 is again 540 degrees.
  EXPECT_NEAR(X(), 540.0f / 288.0f, 1e-4f);
}

TEST_F(RotatableAnimationSyncTest, ARateOfZeroIsLoggedOnceAndDrivesNothing) {
  sync_->SetDegreesPerSecond(0.0f);
  Turn(90);
  sync_->Resync();
  // Two frames meet the zero rate, but the flag set by the first keeps the second quiet.
  Step(2);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
