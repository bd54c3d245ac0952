// The turntable mount: the sliders open only on a step, sliders pushed in by real touches lift
// the arms onto the mount, the lock with its bolts and key item, and the saved pose.
#include "game/puzzles/items/PuzzleItemMount.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// An arm tilted about x so that its up dotted with the turntable's is the given value.
Quaternion Tilt(float dot) {
  // AngleAxis takes degrees while acos gives radians. A dot of 0.98 is a tilt of about 11.5
  // degrees, beyond the mount's tolerance; 0.995 is about 5.7 and within it.
  return Quaternion::AngleAxis(std::acos(dot) * engine::Mathf::Rad2Deg, Vector3::Right());
}

// Builds a working mount whose turntable already stands at the locking angle, with both arms
// tilted too far to lock, so each test chooses when the lock may happen.
class MountTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Mount", "Turntable", "SliderA", "SliderB", "Broken"})
      Define(name, PuzzleItem::kActive);
    // The key starts locked so that its later active state can be put down to the bolts reaching
    // home.
    Define("Key", PuzzleItem::kLocked);
    MakeGameScene();
    Build();
    Step();
  }

  // Kept apart from SetUp so that the load test can rebuild the items and apply the records before
  // stepping a frame.
  void Build() {
    mount_ = MakeItem<PuzzleItemMount>("Mount", {0, 0, 10});
    turntable_ = MakeItem<PuzzleItemRotatable>("Turntable", {0, -1, 6});
    turntable_->SetAxis(Vector3::Up());
    slider_a_ = MakeSlider("SliderA", {-2, 1, 5});
    slider_b_ = MakeSlider("SliderB", {2, 1, 5});
    key_ = MakeItem<PuzzleItemButton>("Key", {0, -3, 5});
    arm_a_ = Plain("ArmA", {-1, -1, 6});
    arm_b_ = Plain("ArmB", {1, -1, 6});
    arm_a_->SetRotation(Tilt(0.98f));
    arm_b_->SetRotation(Tilt(0.98f));
    carried_a_ = Plain("CarriedA", {-1, -0.5f, 6});
    bolt_a_ = Plain("BoltA", {0, 0, 0});
    bolt_b_ = Plain("BoltB", {0, 0, 0});
    mount_->SetSliders(slider_a_, slider_b_);
    mount_->SetTurntable(turntable_);
    mount_->SetKeyItem(key_);
    mount_->SetArms(arm_a_, arm_b_);
    // Arm B carries nothing, which takes Attach and Detach through their null branch.
    mount_->SetCarried(carried_a_, nullptr);
    mount_->SetBolts(bolt_a_, bolt_b_);
    // The targets lie on different axes, so a bolt sent to the wrong target would show.
    mount_->SetBoltTargets(Plain("TargetA", {0.5f, 0, 0}), Plain("TargetB", {0, 0.5f, 0}));
    mount_->SetLockClip(&lock_clip_);
  }

  PuzzleItemSlider* MakeSlider(const std::string& name, const Vector3& at) {
    auto* slider = MakeItem<PuzzleItemSlider>(name, at);
    slider->SetSlideAxis({1, 0, 0});
    slider->SetLength(1.0f);
    // The pushes run past the solved position at 0.5 to 1 and back again, so solving must not
    // disable the slider.
    slider->SetDisableOnSolve(false);
    slider->SetSolvedPosition(0.5f);
    return slider;
  }
  Transform* Plain(const std::string& name, const Vector3& at) {
    Transform* t = engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
    t->SetPosition(at);
    return t;
  }

  // Puts the turntable at the angle, at rest.
  void TurnTo(float angle) {
    // The turntable is stopped because the mount does not lock while it moves; the steps let
    // Update see the new angle.
    turntable_->SetAngle(angle);
    turntable_->Stop();
    Step(2);
  }
  // A finger grabs slider A 0.2 right of its origin and carries it to x (its local offset).
  void PushSliderA(float to) {
    // The end point is counted from the slider's built position and the start from where it is
    // now, so one helper both pushes and pulls. Pushing to 1 moves the finger from x -1.8 to -0.8
    // in twenty moves of 0.05; pulling back to 0 reverses that.
    const Vector3 origin(-2, 1, 5);
    Vector3 from = slider_a_->GetTransform()->Position() + Vector3(0.2f, 0, 0);
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 20; ++i) {
      Vector3 p = from + (origin + Vector3(to + 0.2f, 0, 0) - from) * (static_cast<float>(i) / 20);
      Touches().TouchMove(0, ScreenOf(p));
      Step();
    }
    // The finger rests before it lifts, and more steps follow, so that the slider can settle
    // before the test looks at it.
    Step(10);
    Touches().TouchUp(0);
    Step(30);
  }

  PuzzleItemMount* mount_ = nullptr;
  PuzzleItemRotatable* turntable_ = nullptr;
  PuzzleItemSlider* slider_a_ = nullptr;
  PuzzleItemSlider* slider_b_ = nullptr;
  PuzzleItemButton* key_ = nullptr;
  Transform* arm_a_ = nullptr;
  Transform* arm_b_ = nullptr;
  Transform* carried_a_ = nullptr;
  Transform* bolt_a_ = nullptr;
  Transform* bolt_b_ = nullptr;
  engine::AudioClip lock_clip_{"Lock", 10.0f};
};

TEST_F(MountTest, TheSlidersOpenOnlyWhileTheTurntableRestsOnAStep) {
  EXPECT_FLOAT_EQ(turntable_->TotalAngle(), 72.0f);  // the start pose is the first step
  struct Case {
    float angle;  // remainder modulo 72 in the comment
    bool open;
  };
  // 73 and 71 sit exactly on the one-degree tolerance and pin the comparison as inclusive. 74
  // leaves 2 and 213 leaves 69, both too far from a step. At 73 and 71 the locking angle matches
  // as well, so the tilted arms are what keep the mount watching.
  const Case cases[] = {
      {140.0f, false},  // 68
      {143.5f, true},   // 71.5
      {144.5f, true},   // 0.5
      {73.0f, true},    // exactly a degree off
      {71.0f, true},   {74.0f, false}, {213.0f, false}, {216.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TurnTo(c.angle);
    EXPECT_EQ(slider_a_->Enabled(), c.open);
    EXPECT_EQ(slider_b_->Enabled(), c.open);
  }
}

TEST_F(MountTest, ASliderPushedFullyInLiftsItsArmOntoTheMountAndPulledBackReturnsIt) {
  PushSliderA(1.0f);
  ASSERT_TRUE(slider_a_->IsAtEnd());
  EXPECT_EQ(arm_a_->Parent(), mount_->GetTransform());
  EXPECT_EQ(carried_a_->Parent(), mount_->GetTransform());
  // Slider B was not touched, so its arm stays behind as the control for the turn below.
  EXPECT_EQ(arm_b_->Parent(), turntable_->GetTransform());
  Vector3 a = arm_a_->Position();
  Vector3 b = arm_b_->Position();
  TurnTo(144.0f);
  EXPECT_EQ(arm_a_->Position(), a);  // left on the mount
  EXPECT_NE(arm_b_->Position(), b);  // carried round
  // 144 is two steps of 72, so the slider is open there and can be pulled back.
  PushSliderA(0.0f);
  EXPECT_EQ(arm_a_->Parent(), turntable_->GetTransform());
  EXPECT_EQ(carried_a_->Parent(), turntable_->GetTransform());
}

TEST_F(MountTest, UprightArmsAtTheLockingStepLockBoltAndFreeTheKey) {
  struct Case {
    float dot;
    bool locks;
  };
  // The order matters: a lock is not undone, so the case that must not lock has to come first.
  const Case cases[] = {{0.98f, false}, {0.995f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dot);
    arm_a_->SetLocalRotation(Tilt(c.dot));
    arm_b_->SetLocalRotation(Quaternion::Identity());
    Step(2);
    EXPECT_EQ(mount_->MountMode() != PuzzleItemMount::kWatching, c.locks);
  }
  EXPECT_EQ(ClipPlays(lock_clip_), 1);
  EXPECT_EQ(slider_a_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(slider_b_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(turntable_->GetState(), PuzzleItem::kDisabled);
  // The bolts are still on their way here, and the key must wait for them.
  EXPECT_EQ(key_->GetState(), PuzzleItem::kLocked);
  // Bolts of half a unit at ten units a second.
  EXPECT_TRUE(StepUntil([&] { return mount_->MountMode() == PuzzleItemMount::kLockedIn; }, 10));
  EXPECT_EQ(bolt_a_->LocalPosition(), Vector3(0.5f, 0, 0));
  EXPECT_EQ(bolt_b_->LocalPosition(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(key_->GetState(), PuzzleItem::kActive);
  // Being locked in does not solve the mount; solving the key does, through its event.
  EXPECT_FALSE(mount_->IsSolved());
  Tap({0, -3, 5});
  EXPECT_TRUE(key_->IsSolved());
  EXPECT_TRUE(mount_->IsSolved());
  EXPECT_EQ(ClipPlays(lock_clip_), 1);
}

TEST_F(MountTest, ATurntableSpinningThroughTheLockingStepDoesNotLock) {
  arm_a_->SetLocalRotation(Quaternion::Identity());
  arm_b_->SetLocalRotation(Quaternion::Identity());
  // The spin starts 42 degrees short of the locking angle with the arms already upright, so rest
  // is the one condition it lacks on the way through.
  TurnTo(30.0f);
  turntable_->SetAngularVelocity(90.0f);  // free: it keeps turning
  turntable_->Wake();
  for (int i = 0; i < 300; ++i) {
    Step();
    ASSERT_EQ(mount_->MountMode(), PuzzleItemMount::kWatching) << turntable_->Angle();
  }
  // The same arms lock once the turntable is at rest, which shows that the loop was not passing
  // for some other reason.
  TurnTo(72.0f);
  EXPECT_EQ(mount_->MountMode(), PuzzleItemMount::kBolting);
}

TEST_F(MountTest, ALoadPutsTheTurntableBackWhereItWasSavedNotWhereItStarted) {
  PushSliderA(1.0f);
  // Three steps round and a tilt unlike the one Build gives make the saved poses differ from the
  // start poses, so a load that did nothing would fail.
  TurnTo(216.0f);
  arm_a_->SetLocalRotation(Tilt(0.9f));
  Quaternion table_pose = turntable_->GetTransform()->LocalRotation();
  Quaternion arm_pose = arm_a_->LocalRotation();
  Vector3 slider_at = slider_a_->GetTransform()->Position();
  manager_->FlushPending();
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();

  // A restarted game: the records come back before the items' first frame.
  Restart();
  MakeGameScene();
  Build();
  manager_->FlushPending();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  // The records arrive before the rebuilt items have stepped, which exercises the delayed apply in
  // the mount's Update.
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  Step(2);
  EXPECT_NEAR(turntable_->TotalAngle(), 216.0f, 1e-3f);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(turntable_->GetTransform()->LocalRotation(),
                                              table_pose, 1e-5f));
  EXPECT_EQ(slider_a_->GetTransform()->Position(), slider_at);
  // The record holds no parents; this one is worked out from the restored slider standing at its
  // end.
  EXPECT_EQ(arm_a_->Parent(), mount_->GetTransform());
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(arm_a_->LocalRotation(), arm_pose, 1e-5f));
  EXPECT_EQ(arm_b_->Parent(), turntable_->GetTransform());
  // Turning on from there still counts in steps from the saved angle.
  TurnTo(288.0f);
  // 288 is four steps of 72, so the sliders open, yet it is far from the locking angle.
  EXPECT_TRUE(slider_b_->Enabled());
  EXPECT_EQ(mount_->MountMode(), PuzzleItemMount::kWatching);
}

TEST_F(MountTest, AMissingReferenceIsLoggedOnceAndLeavesTheMountInert) {
  auto* broken = MakeItem<PuzzleItemMount>("Broken", {5, 0, 10});
  // SliderA is the first entry checked, so it is the one named although the other parts are
  // missing too.
  broken->SetTurntable(turntable_);
  Step(5);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SliderA"));
  EXPECT_TRUE(broken->IsMisconfigured());
  EXPECT_FLOAT_EQ(turntable_->TotalAngle(), 72.0f);
}

}  // namespace
}  // namespace cindral
