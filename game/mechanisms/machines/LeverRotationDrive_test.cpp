/*
 * Tests the drive against real levers, a real lift and the controller's input block. The fixture
 * builds the scene and records the three tilt events in order; Choose then sets both levers and
 * calls the drive as the level graph would. From there the tests step frames until the drive
 * disables itself, which is how they recognise arrival. They compare the driven angle, the
 * indicator, the sounds, the lift's flag and the block count before and after a move.
 */
#include "game/mechanisms/machines/LeverRotationDrive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/core/CindralController.h"
#include "game/mechanisms/machines/SubmarineLiftTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Adds a drive, its two levers and two plain objects to the lift fixture, which supplies lift_ and
// the scene.
class LeverRotationDriveTest : public testing::SubmarineLiftTest {
 protected:
  void SetUp() override {
    SubmarineLiftTest::SetUp();
    MakeDrive();
  }

  // Kept apart from SetUp because the test that destroys the drive calls it again for a fresh one.
  // Each call overwrites the member pointers, so they never stay on a destroyed drive.
  void MakeDrive() {
    first_ = MakeSegmentLever("Other", {-3, 0, 5});
    second_ = MakeSegmentLever("Combo", {3, 0, 5});
    small_ = MakeSound("SmallMove");
    large_ = MakeSound("LargeMove");
    tilted_ = engine::GameObject::CreateIn(game_scene_, "Tilted");
    indicator_ = engine::GameObject::CreateIn(game_scene_, "Indicator");
    drive_ = engine::GameObject::CreateIn(game_scene_, "Drive")->AddComponent<LeverRotationDrive>();
    drive_->SetTransforms(tilted_->GetTransform(), indicator_->GetTransform());
    drive_->SetLift(lift_);
    drive_->SetLevers(first_, second_);
    drive_->SetSounds(small_, large_);
    drive_->StartedTiltingForward.Add([this](engine::Object*, const engine::EventArgs&) {
      events_.push_back("forward");
    });
    drive_->StartedTiltingBack.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("back"); });
    drive_->StartedTiltingStraight.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("straight"); });
    // Lets Start capture the rest rotations and put the drive to sleep before a test chooses a
    // tilt.
    Step();
  }

  // Three positions 0, 1, 2 over 0..90 degrees.
  PuzzleItemRotateBetweenPointsWithSegments* MakeSegmentLever(const std::string& name,
                                                              const Vector3& at) {
    auto* lever = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>(name, at);
    // Two segments have three ends, which are the positions at 0, 45 and 90 degrees.
    lever->SetSegmentCount(2);
    Step();
    return lever;
  }

  // Takes lever positions, not degrees: Choose(2, 0) sets 90 and 0. The drive is called once,
  // after both levers stand, so it never sees a half-made pair.
  void Choose(int a, int b) {
    first_->SetAngle(45.0f * a);
    second_->SetAngle(45.0f * b);
    drive_->OnLeverSegment();
  }

  // DeltaAngle brings the Euler reading into the signed range, so a tilt read as 330 compares as
  // -30.
  static float AngleAbout(const engine::Transform* t) {
    return engine::Mathf::DeltaAngle(0.0f, t->Rotation().EulerAngles().z);
  }
  float Driven() const { return AngleAbout(tilted_->GetTransform()); }
  float Indicator() const { return AngleAbout(indicator_->GetTransform()); }
  bool Blocked() const { return CindralController::Instance()->IsInputBlocked(); }
  // The count tells one held block from several, which Blocked cannot.
  int BlockCount() const { return CindralController::Instance()->InputBlockCount(); }

  PuzzleItemRotateBetweenPointsWithSegments* first_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* second_ = nullptr;
  AudioEventReference small_, large_;
  engine::GameObject* tilted_ = nullptr;
  engine::GameObject* indicator_ = nullptr;
  LeverRotationDrive* drive_ = nullptr;
  std::vector<std::string> events_;
};

// Covers the three pairs with a meaning and two without. The pair 1, 1 raises its event although
// nothing moves, since the drive announces a choice before it looks at the distance.
TEST_F(LeverRotationDriveTest, TheLeverPairChoosesTheTilt) {
  struct Case {
    int a, b;
    const char* event;  // none: nullptr
    float target;
    bool moves, forward;
  };
  const Case cases[] = {
      {2, 0, "back", 30.0f, true, false},
      {0, 2, "forward", -30.0f, true, true},
      {1, 1, "straight", 0.0f, false, false},  // already straight
      {2, 2, nullptr, 0.0f, false, false},
      {0, 1, nullptr, 0.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << "," << c.b);
    // Every case starts from angle 0, so the longest move is 30 degrees. That is why the large
    // sound is still at zero plays after the loop.
    drive_->ResetPose(false);
    Step();
    events_.clear();
    // Earlier cases may have left plays in the count, so only the difference is checked.
    int smalls = Plays(small_);
    Choose(c.a, c.b);
    std::vector<std::string> expected;
    if (c.event != nullptr) expected.push_back(c.event);
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(drive_->TargetAngle(), c.target);
    EXPECT_EQ(drive_->Enabled(), c.moves);
    EXPECT_EQ(Blocked(), c.moves);
    EXPECT_EQ(lift_->IsTiltedForward(), c.forward);
    EXPECT_EQ(Plays(small_) - smalls, c.moves ? 1 : 0) << "30 is within 1.5 x 30";
    EXPECT_NEAR(Indicator(), c.moves ? c.target : 0.0f, 1e-3f) << "the indicator jumps";
    StepUntil([&] { return !drive_->Enabled(); }, 600);
    EXPECT_NEAR(Driven(), c.target, 1e-3f);
    EXPECT_FALSE(Blocked());
  }
  EXPECT_EQ(Plays(large_), 0);
}

// SmoothDamp works at a rate of 2 / 0.8 = 2.5 per second, so without the speed limit the distance
// left is about 30 * (1 + 2.5t) * e^(-2.5t). At 3.2 s that is roughly 0.09, just inside the
// arrival threshold of 0.1.
TEST_F(LeverRotationDriveTest, TheDrivenObjectEasesInWithAGrowingSpeedLimitAndGivesInputBack) {
  Choose(2, 0);
  ASSERT_TRUE(Blocked());
  EXPECT_EQ(BlockCount(), 1);
  std::vector<float> angles;
  int frames = 0;
  // The frame cap turns a drive that never arrives into a failed assertion instead of an endless
  // loop.
  while (drive_->Enabled() && frames < 600) {
    Step();
    ++frames;
    angles.push_back(Driven());
    if (drive_->Enabled()) EXPECT_TRUE(Blocked()) << frames;
  }
  ASSERT_FALSE(drive_->Enabled());
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(BlockCount(), 0);
  // A critically damped approach over 0.8 s reaches within 0.1 of 30 after about 3.2 s.
  EXPECT_NEAR(frames * kFrameTime, 3.2f, 0.3f);
  EXPECT_FLOAT_EQ(angles.back(), 30.0f) << "snapped on arrival";
  float previous = 0.0f;
  for (size_t i = 0; i < angles.size(); ++i) {
    // The first angle was recorded after one step, hence i + 1. After one second the limit is 70
    // degrees per second, which bounds that frame's step to 70 times the frame time.
    float seconds = static_cast<float>(i + 1) * kFrameTime;
    float step = angles[i] - previous;
    EXPECT_GE(step, -1e-4f) << i << ": no overshoot back";
    // Never faster than the limit grown so far (70 degrees per second per second).
    EXPECT_LE(step, 70.0f * seconds * kFrameTime + 1e-3f) << i;
    previous = angles[i];
  }

  // From +30 to the forward tilt: 60 degrees, the large sound.
  Choose(0, 2);
  EXPECT_EQ(Plays(large_), 1);
  // This one play belongs to the first tilt; the large move added none.
  EXPECT_EQ(Plays(small_), 1);
  EXPECT_TRUE(lift_->IsTiltedForward());
  EXPECT_EQ(events_, (std::vector<std::string>{"back", "forward"}));
}

TEST_F(LeverRotationDriveTest, RepeatingAPairRaisesItsEventAgainButStartsNoMotion) {
  Choose(2, 0);
  StepUntil([&] { return !drive_->Enabled(); }, 600);
  Choose(2, 0);
  EXPECT_EQ(events_, (std::vector<std::string>{"back", "back"}));
  EXPECT_FALSE(drive_->Enabled());
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(Plays(small_), 1);

  // Keeping the target when the pair means nothing leaves the lift flag as it was.
  Choose(0, 2);
  StepUntil([&] { return !drive_->Enabled(); }, 600);
  ASSERT_TRUE(lift_->IsTiltedForward());
  // The target stays at -30 and the drive already rests there, so OnLeverSegment returns before it
  // reaches the lift.
  Choose(2, 2);
  EXPECT_TRUE(lift_->IsTiltedForward());
}

// The silence given to ResetPose has to last over several tilts, until another ResetPose lifts it.
TEST_F(LeverRotationDriveTest, AResetPoseWithSilenceKeepsLaterTiltsQuiet) {
  Choose(0, 2);
  StepUntil([&] { return !drive_->Enabled(); }, 600);
  drive_->ResetPose(true);
  EXPECT_FALSE(lift_->IsTiltedForward());
  EXPECT_NEAR(Driven(), 0.0f, 1e-3f);
  EXPECT_NEAR(Indicator(), 0.0f, 1e-3f);
  EXPECT_EQ(first_->TotalAngle(), 0.0f);
  EXPECT_EQ(second_->TotalAngle(), 0.0f);
  // One-shots are counted while they play, so each tilt is compared with the moment before.
  for (int pair : {0, 1}) {
    int sounds = Plays(small_) + Plays(large_);
    // The first pair moves 30 degrees and the second, from +30 to -30, moves 60, so both the small
    // and the large sound would have had their turn.
    if (pair == 0) Choose(2, 0);
    if (pair == 1) Choose(0, 2);
    EXPECT_TRUE(drive_->Enabled());
    EXPECT_EQ(Plays(small_) + Plays(large_), sounds) << pair;
    StepUntil([&] { return !drive_->Enabled(); }, 600);
  }
  drive_->ResetPose(false);
  int sounds = Plays(small_) + Plays(large_);
  Choose(2, 0);
  EXPECT_EQ(Plays(small_) + Plays(large_), sounds + 1);
}

// The levers are set without telling the drive, as when their positions are already in place.
// Positions 0 and 2 mean the forward tilt, so the object must stand at -30 without a single frame
// being stepped.
TEST_F(LeverRotationDriveTest, ApplyingTheLeversImmediatelySnapsSilentlyAndKeepsNoBlock) {
  first_->SetAngle(0.0f);
  second_->SetAngle(90.0f);
  drive_->ApplyLeversImmediately();
  EXPECT_NEAR(Driven(), -30.0f, 1e-3f);
  EXPECT_FALSE(drive_->Enabled());
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(drive_->Silent());
  EXPECT_EQ(Plays(small_) + Plays(large_), 0);
  EXPECT_TRUE(lift_->IsTiltedForward());
}

// A drive switched off or removed in the middle of a tilt must not keep the player locked out.
TEST_F(LeverRotationDriveTest, InputComesBackWhenTheDriveIsDisabledOrDestroyedMidMove) {
  enum class Stop { kDisable, kDestroy, kDestroyObject };
  for (Stop how : {Stop::kDisable, Stop::kDestroy, Stop::kDestroyObject}) {
    SCOPED_TRACE(static_cast<int>(how));
    // Without the reset, the pass after the disable case would start at +30, and choosing the back
    // tilt again would start no motion.
    drive_->ResetPose(false);
    Step();
    Choose(2, 0);
    // Ten frames are far short of the roughly 3.2 s a tilt takes, so the drive is stopped in
    // mid-move.
    Step(10);
    ASSERT_TRUE(Blocked());
    switch (how) {
      case Stop::kDisable:
        drive_->SetEnabled(false);
        // Checked without a step in between: the block has to go within the SetEnabled call
        // itself.
        EXPECT_FALSE(Blocked());
        // Woken again, the tilt goes on and holds the block until it arrives.
        drive_->SetEnabled(true);
        EXPECT_EQ(BlockCount(), 1);
        StepUntil([&] { return !drive_->Enabled(); }, 600);
        break;
      case Stop::kDestroy:
        // Removes only the component, while the next case removes the whole object; either way the
        // hold must be released.
        engine::Destroy(drive_);
        Step();
        MakeDrive();
        break;
      case Stop::kDestroyObject:
        engine::Destroy(drive_->GetGameObject());
        Step();
        MakeDrive();
        break;
    }
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(BlockCount(), 0);
  }
}

// One missing lever is enough to refuse, because a tilt is chosen by the pair.
TEST_F(LeverRotationDriveTest, WithoutItsLeversTheDriveLogsAndStaysIdle) {
  drive_->SetLevers(nullptr, second_);
  drive_->OnLeverSegment();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "levers"));
  EXPECT_FALSE(drive_->Enabled());
  EXPECT_FALSE(Blocked());
}

// The maritime lift end to end: the drive tilts the submarine forward while the player waits,
// then the player's finger pulls the lift's lever down and the lift arrives releasing.
TEST_F(LeverRotationDriveTest, TheLiftFollowsItsLeverWithTheReleaseClipWhenTiltedByTheDrive) {
  Choose(0, 2);
  EXPECT_TRUE(Blocked());
  StepUntil([&] { return !drive_->Enabled(); }, 600);
  EXPECT_FALSE(Blocked());
  // The forward flag set by the drive is what makes the lift choose its releasing ride.
  EXPECT_TRUE(lift_->WillRelease());

  const Vector3 front(0, 0, 4.5f);
  Down(OnCircle(front, 0.4f, 45.0f));
  // The finger went down at 45 degrees on a circle of radius 0.4 and turns to -40, far enough for
  // the lever to reach the lower limit checked below.
  TurnTo(lever_, front, 0.4f, -40.0f);
  Up();
  EXPECT_TRUE(lever_->IsAtLowerLimit());
  EXPECT_TRUE(lift_->IsLeverDown());
  ASSERT_TRUE(StepUntil([&] { return lift_->Mode() != SubmarineLift::kFree; }, 1200));
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kReleasing);
  EXPECT_EQ(started_, 1);
  EXPECT_TRUE(animation_->IsPlaying("Release"));
  EXPECT_NEAR(BodyY(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
