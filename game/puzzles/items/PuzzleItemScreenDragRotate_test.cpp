// The trackball, swiped by real touches: the spin's axis and speed, coasting, the snap onto the
// target orientation and the solve, and its saved rotation.
#include "game/puzzles/items/PuzzleItemScreenDragRotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

const Vector3 kRotorAt(0, 0, 5);

class TrackballTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    target_ = engine::GameObject::CreateIn(game_scene_, "Target")->GetTransform();
    ball_ = MakeItem<PuzzleItemScreenDragRotate>("Item", kRotorAt);
    ball_->SetTargetOrientation(target_);
    ball_->SetSpinClip(&hum_);
    // Far from the target unless a test says otherwise.
    target_->SetRotation(Quaternion::Euler(0, 90, 0));
    Step();
  }

  // Degrees between the ball's and the target's z axes.
  float OffTarget() const {
    return Vector3::Angle(ball_->GetTransform()->Forward(), target_->Forward());
  }

  // A swipe across the ball, left to right in front of the camera, 0.1 units a frame.
  void Swipe() { DragLine(kRotorAt + Vector3(-0.3f, 0, 0), kRotorAt + Vector3(0.3f, 0, 0), 6); }

  engine::AudioClip hum_{"Hum", 10.0f};
  engine::Transform* target_ = nullptr;
  PuzzleItemScreenDragRotate* ball_ = nullptr;
};

TEST_F(TrackballTest, ASwipeSpinsItAtRightAnglesToSwipeAndViewAndTheSpinDiesAway) {
  ball_->SetDragSensitivity(1000);
  Swipe();
  // 0.1 a frame at depth 5 is 0.2 at the swipe depth of 10: 200 degrees per second, damped
  // once by the frame that read the swipe.
  const float kFrameDamping = std::pow(0.02f, 1.0f / 60.0f);
  EXPECT_NEAR(ball_->SpinSpeed(), 200.0f * kFrameDamping, 1e-2f);
  EXPECT_NEAR((ball_->SpinAxis() - Vector3(0, -1, 0)).Magnitude(), 0.0f, 1e-4f);
  ASSERT_NE(ball_->LoopSource(), nullptr);
  EXPECT_TRUE(ball_->LoopSource()->IsPlaying());
  EXPECT_NEAR(ball_->LoopSource()->Volume(), 200.0f / 360.0f, 1e-3f);
  Up();
  float speed = ball_->SpinSpeed();
  Vector3 forward = ball_->GetTransform()->Forward();
  Step();
  // About -y, seen from above: forward turns toward -x.
  Vector3 turned = ball_->GetTransform()->Forward();
  EXPECT_NEAR(Vector3::SignedAngle(forward, turned, Vector3::Down()), speed / 60.0f, 1e-3f);
  // The default damping keeps 2 % of the speed per second.
  speed = ball_->SpinSpeed();
  Step(60);
  EXPECT_NEAR(ball_->SpinSpeed() / speed, 0.02f, 1e-4f);
  StepUntil([&] { return !ball_->LoopSource()->IsPlaying(); }, 600);
  EXPECT_LT(ball_->SpinSpeed(), 0.1f);
  EXPECT_FALSE(ball_->IsSnapping());
}

// A full-volume speed of 0 is full volume at any motion; still, the loop is silent (it is not
// left at the volume it had, as a volume of 0 / 0 would leave it).
TEST_F(TrackballTest, AFullVolumeSpeedOfZeroIsFullVolumeWhileItMovesAndSilentWhenStill) {
  ball_->SetFullVolumeSpeed(0.0f);
  Swipe();
  ASSERT_NE(ball_->LoopSource(), nullptr);
  ASSERT_GT(ball_->SpinSpeed(), 0.0f);
  EXPECT_EQ(ball_->LoopSource()->Volume(), 1.0f);
  Step();  // the finger stays where it is: the spin stops at once
  ASSERT_EQ(ball_->SpinSpeed(), 0.0f);
  EXPECT_TRUE(ball_->LoopSource()->IsPlaying()) << "held, the loop goes on";
  EXPECT_EQ(ball_->LoopSource()->Volume(), 0.0f);
}

TEST_F(TrackballTest, AFingerHeldStillStopsTheSpinAtOnce) {
  Swipe();
  ASSERT_GT(ball_->SpinSpeed(), 1.0f);
  Step();  // the finger stays where it is: both swipe points are the same world point
  EXPECT_EQ(ball_->SpinSpeed(), 0.0f);
}

TEST_F(TrackballTest, ReleasedWithinTheSnapAngleItSnapsAndSolvesWithinTheSolveAngle) {
  engine::Transform* far_target = engine::GameObject::CreateIn(game_scene_, "Far")->GetTransform();
  auto* far = MakeItem<PuzzleItemScreenDragRotate>("Other", {3, 0, 5});
  far->SetTargetOrientation(far_target);
  target_->SetRotation(Quaternion::Euler(1.5f, 0, 0));
  far_target->SetRotation(Quaternion::Euler(2.5f, 0, 0));
  // Each held by a finger that does not move: neither snaps.
  Down(kRotorAt, 0);
  Down({3, 0, 5}, 1);
  Step(5);
  EXPECT_FALSE(ball_->IsSnapping());
  EXPECT_FALSE(far->IsSnapping());
  Up(0);
  Up(1);
  EXPECT_TRUE(ball_->IsSnapping());
  EXPECT_FALSE(far->IsSnapping());
  EXPECT_TRUE(StepUntil([&] { return ball_->IsSolved(); }, 3000));
  EXPECT_LT(OffTarget(), 0.1f);
  EXPECT_GT(OffTarget(), 0.05f);  // solved on arrival within 0.1, not after
  EXPECT_FALSE(far->IsSolved());
  // The solved ball has stopped: its component is off and the loop silent.
  EXPECT_FALSE(ball_->Enabled());
  EXPECT_FALSE(ball_->LoopSource()->IsPlaying());
}

TEST_F(TrackballTest, SpinningThroughTheTargetWithAFingerDownDoesNotSnap) {
  target_->SetRotation(Quaternion::Identity());
  ball_->GetTransform()->SetRotation(Quaternion::Euler(0, 10, 0));
  Down(kRotorAt + Vector3(-0.3f, 0, 0));
  for (int i = 1; i <= 20; ++i) {
    MoveTo(kRotorAt + Vector3(-0.3f + 0.005f * static_cast<float>(i), 0, 0));
    EXPECT_FALSE(ball_->IsSnapping());
  }
  EXPECT_FALSE(ball_->IsSolved());
}

TEST_F(TrackballTest, AnExactlyAlignedBallSnapsAndSolves) {
  Quaternion q = Quaternion::Euler(0, 77, 13);
  ball_->GetTransform()->SetRotation(q);
  target_->SetRotation(q);
  // The fixture is one whose axis dotted with itself rounds above 1.
  Vector3 axis = ball_->GetTransform()->TransformDirection(Vector3::Forward());
  ASSERT_GT(Vector3::Dot(axis, target_->TransformDirection(Vector3::Forward())), 1.0f);
  Step(2);
  EXPECT_TRUE(ball_->IsSolved());
}

TEST_F(TrackballTest, TheLocalRotationRoundTripsThroughTheSaveAndTheSpinStops) {
  ball_->GetTransform()->SetRotation(Quaternion::Euler(10, 20, 30));
  Quaternion pose = ball_->GetTransform()->LocalRotation();
  manager_->FlushPending();
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();
  Swipe();
  Up();
  ASSERT_GT(ball_->SpinSpeed(), 1.0f);
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(ball_->GetTransform()->LocalRotation(), pose, 1e-6f));
  EXPECT_EQ(ball_->SpinSpeed(), 0.0f);
}

TEST_F(TrackballTest, WithoutATargetOrientationItIsLoggedAndStaysInert) {
  auto* lost = MakeItem<PuzzleItemScreenDragRotate>("Other", {3, 0, 5});
  Step(3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "TargetOrientation"));
  EXPECT_FALSE(lost->Enabled());
  Down({3, 0, 5});
  MoveTo({3.2f, 0, 5});
  Up();
  EXPECT_FALSE(lost->IsSolved());
}

}  // namespace
}  // namespace cindral
