// The rotatable base, turned by real touches through the input manager.
#include "game/puzzles/families/PuzzleItemRotatable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/RotationDrag.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// Stands for a damaged number; the tests below hand it to the setters and write it into a saved
// record.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The item's front face is at z = 4.5 (a unit box at z = 5).

class RotatableTest : public testing::FamilyTest {
 protected:
  template <class T = PuzzleItemRotatable>
  T* Make(const Vector3& axis = {0, 0, 1}) {
    // The axis is set before the first frame, so the item starts with it in place. That frame also
    // lets a new item go to sleep, which the first test relies on.
    T* item = MakeItem<T>("Item");
    item->SetAxis(axis);
    Step();
    return item;
  }

  // A free rotator that stops as soon as it is let go.
  PuzzleItemFreeRotate* MakeStopping(const Vector3& axis) {
    auto* item = Make<PuzzleItemFreeRotate>(axis);
    // With no coasting, the total read after a drag comes from the finger alone and can be
    // compared with the drawn arc.
    item->SetDamping(1.0f);
    return item;
  }
};

TEST_F(RotatableTest, ANewItemSleepsUntilATouchWakesIt) {
  auto* dial = Make();
  EXPECT_FALSE(dial->Enabled());
  // More idle frames show that the sleep lasts until something wakes the item.
  Step(5);
  EXPECT_FALSE(dial->Enabled());
  // 0.3 from the centre is inside the box's half width of 0.5, so the touch lands on the front
  // face.
  Down(kFront + Vector3(0.3f, 0, 0));
  EXPECT_TRUE(dial->Enabled());
  EXPECT_EQ(dial->GetTouchInterface()->TouchCount(), 1);
}

TEST_F(RotatableTest, LookingAlongTheAxisTheGrabbedPointFollowsTheFingerRoundTheCircle) {
  auto* dial = MakeStopping({0, 0, 1});
  // The arc covers 90 degrees in 30 moves, 3 degrees each, the same pace as the loop further down.
  DragArc(kFront, 0.4f, 0.0f, 90.0f, 30);
  Hold();
  EXPECT_EQ(dial->DragMode(), RotationDrag::kAxisPlane);
  EXPECT_NEAR(dial->TotalAngle(), 90.0f, 0.5f);
  EXPECT_NEAR(AngleOfPose(dial, Vector3::Forward()), 90.0f, 0.5f);
  // On round past a full turn: the angle wraps and the turns count.
  for (int i = 1; i <= 100; ++i) MoveTo(OnCircle(kFront, 0.4f, 90.0f + 3.0f * i));
  Hold();
  // The 100 extra moves of 3 degrees end at 90 + 300 = 390, which reads as one turn and 30
  // degrees.
  EXPECT_NEAR(dial->TotalAngle(), 390.0f, 0.5f);
  EXPECT_NEAR(dial->Angle(), 30.0f, 0.5f);
  EXPECT_EQ(dial->Turns(), 1);
}

TEST_F(RotatableTest, LookingAcrossTheAxisADragIsReadAsAnArcOfTheGrabbedCircle) {
  // A vertical spindle of radius 0.5 seen from the front: 0.25 to the right is half a radian,
  // and the front moving right turns it the negative way about +y.
  auto* spindle = MakeStopping({0, 1, 0});
  DragLine(kFront, kFront + Vector3(0.25f, 0, 0), 25);
  EXPECT_EQ(spindle->DragMode(), RotationDrag::kViewPlane);
  // An arc of 0.25 on a radius of 0.5 is 0.5 radians, or 28.65 degrees.
  EXPECT_NEAR(spindle->TotalAngle(), -28.65f, 1.5f);
  // The angle is kept from 0 up and the turns carry the sign, so a total of -28.65 is turn -1 plus
  // 331.35.
  EXPECT_EQ(spindle->Turns(), -1);
  // Along the axis nothing turns.
  float before = spindle->TotalAngle();
  // The finger stays at x = 0.25 and climbs 0.3 in all, so the whole movement is parallel to the
  // spindle.
  for (int i = 1; i <= 10; ++i) MoveTo(kFront + Vector3(0.25f, 0.03f * i, 0));
  EXPECT_NEAR(spindle->TotalAngle(), before, 0.5f);
}

TEST_F(RotatableTest, ATouchThatMissesThePlaneColliderDragsOnTheViewPlane) {
  engine::GameObject* far_away = engine::GameObject::CreateIn(game_scene_, "Plane");
  // Twenty units to the side, the plane is nowhere near the line from the camera through the
  // item's face.
  far_away->GetTransform()->SetPosition({20, 0, 5});
  auto* plane = far_away->AddComponent<engine::BoxCollider>();
  auto* dial = Make();
  dial->SetPlaneCollider(plane);
  Down(kFront + Vector3(0.3f, 0, 0));
  // The axis points along the view, which gives kAxisPlane in the tests without a collider, so
  // this mode comes from the missed plane.
  EXPECT_EQ(dial->DragMode(), RotationDrag::kViewPlane);
}

TEST_F(RotatableTest, SetAngleSplitsTheTotalIntoAngleAndTurnsAndPosesTheItem) {
  auto* dial = Make();
  struct Case {
    float total, angle;
    int turns;
    float reads;
  };
  // 725 is 2 * 360 + 5, and -30 is -1 * 360 + 330. An exact 360 is not carried into a turn: it
  // stays 360 with 0 turns, and Angle() reads it as 0.
  const Case cases[] = {{725, 5, 2, 5}, {-30, 330, -1, 330}, {360, 360, 0, 0}};
  for (const Case& c : cases) {
    dial->SetAngle(c.total);
    EXPECT_FLOAT_EQ(dial->TotalAngle(), c.total);
    EXPECT_EQ(dial->Turns(), c.turns) << c.total;
    EXPECT_NEAR(dial->Angle(), c.reads, 1e-3f) << c.total;
    // Adding 360 before the remainder brings a pose read as -30 to 330, so both sides are compared
    // within one turn.
    EXPECT_NEAR(std::fmod(AngleOfPose(dial, Vector3::Forward()) + 360.0f, 360.0f),
                std::fmod(c.angle, 360.0f), 1e-2f);
  }
}

TEST_F(RotatableTest, TheUpdateWrapsOneTurnAtATimeAndKeepsTheTotalContinuous) {
  auto* dial = Make();
  dial->SetAngle(350);
  dial->SetAngularVelocity(660);  // 11 degrees a frame
  dial->Wake();
  Step();
  // 350 + 11 = 361, which wraps to 1 and adds a turn, while the total runs on without a jump.
  EXPECT_NEAR(dial->Angle(), 1.0f, 1e-3f);
  EXPECT_EQ(dial->Turns(), 1);
  EXPECT_NEAR(dial->TotalAngle(), 361.0f, 1e-3f);
  // SetAngle(5) also puts the turns back to 0. At -600 a frame takes off 10 degrees, so 5 becomes
  // -5, held as 355 in turn -1.
  dial->SetAngle(5);
  dial->SetAngularVelocity(-600);
  Step();
  EXPECT_NEAR(dial->Angle(), 355.0f, 1e-3f);
  EXPECT_EQ(dial->Turns(), -1);
}

TEST_F(RotatableTest, VelocityIsClampedToTheMaximumSpeed) {
  auto* dial = Make();
  dial->SetAngularVelocity(800);
  EXPECT_FLOAT_EQ(dial->AngularVelocity(), 720.0f);
  dial->Wake();
  Step();
  // At the clamped 720 degrees a second, one frame of a sixtieth turns the item by 12 degrees; the
  // unclamped 800 would give 13.3.
  EXPECT_NEAR(dial->TotalAngle(), 12.0f, 1e-3f);
}

TEST_F(RotatableTest, SlowItemsStopAtOnceAndRestingItemsSleepAfterTheLingerTime) {
  auto* dial = Make();
  dial->Wake();
  // A speed this small is set to exactly zero by a single update.
  dial->SetAngularVelocity(0.04f);
  Step();
  EXPECT_EQ(dial->AngularVelocity(), 0.0f);
  // This speed is above the one that is zeroed at once, yet low enough to count as rest, so the
  // linger time starts to run.
  dial->SetAngularVelocity(0.5f);
  int frames = 0;
  // The cap of 200 frames ends the loop if the item never sleeps, and the check below then fails
  // instead of hanging.
  while (dial->Enabled() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames * kFrameTime, 1.0f, 2 * kFrameTime);
}

TEST_F(RotatableTest, AFrameWithoutTimeChangesNothing) {
  auto* dial = Make();
  dial->SetAngle(10);
  dial->SetAngularVelocity(300);
  dial->Wake();
  // With a frame time of 0 even 300 degrees a second covers no distance, and the item must not
  // fall asleep over it either.
  Step(1, 0.0f);
  EXPECT_FLOAT_EQ(dial->TotalAngle(), 10.0f);
  EXPECT_TRUE(dial->Enabled());
}

TEST_F(RotatableTest, ALimitReachedAtSpeedSoundsOnceAndPushingOnSoundsNoMore) {
  auto* lever = MakeItem<PuzzleItemRotateBetweenPoints>("Item");
  AudioEventReference clunk = MakeSound("Clunk");
  lever->SetLimitHitAudio(clunk);
  lever->SetDamping(0.0f);
  Step();
  // The lever starts 10 degrees below its default maximum of 90. At 300 degrees a second it moves
  // 5 a frame, so ten frames are ample to arrive.
  lever->SetAngle(80);
  lever->SetAngularVelocity(300);
  lever->Wake();
  Step(10);
  EXPECT_FLOAT_EQ(lever->TotalAngle(), 90.0f);
  EXPECT_EQ(Plays(clunk), 1);
  // This push starts with the lever already at its limit, so there is no new arrival and the count
  // of plays stays at 1.
  lever->SetAngularVelocity(300);
  Step(10);
  EXPECT_EQ(Plays(clunk), 1);
}

TEST_F(RotatableTest, TheSavedAngleTurnsAndPoseRoundTripThroughTheSaveFile) {
  auto* dial = Make();
  dial->SetAngle(725);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  std::string error;
  // Going through the XML text tests the writing and the reading as well as the capture.
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;
  // The live item is moved away and given speed, so the checks below can pass only if the record
  // is really applied.
  dial->SetAngle(0);
  dial->SetAngularVelocity(200);
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  EXPECT_FLOAT_EQ(dial->Angle(), 5.0f);
  EXPECT_EQ(dial->Turns(), 2);
  // The speed of 200 set before the load is gone: a restored item stands still.
  EXPECT_EQ(dial->AngularVelocity(), 0.0f);
  EXPECT_NEAR(AngleOfPose(dial, Vector3::Forward()), 5.0f, 1e-2f);
}

TEST_F(RotatableTest, ARecordWithANonFiniteAngleRestoresAngleZero) {
  auto* dial = Make();
  dial->SetAngle(45);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  // The scene holds records of several types, so the cast picks out the rotatable's own before its
  // angle is spoiled.
  for (auto& state : saved->states) {
    if (auto* record = dynamic_cast<PuzzleItemRotatableState*>(state.get())) record->angle = kNaN;
  }
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  // The bad angle becomes 0; the 45 that the item held before the load is not kept.
  EXPECT_EQ(dial->TotalAngle(), 0.0f);
  EXPECT_NEAR(AngleOfPose(dial, Vector3::Forward()), 0.0f, 1e-3f);
}

TEST_F(RotatableTest, AnItemSavedAsleepAndRestoredBeforeItsFirstFrameTakesTheFirstTouch) {
  auto* dial = Make();
  dial->SetAngle(30);
  // The record must come from a sleeping item, or the rest of the test would prove nothing.
  ASSERT_FALSE(dial->Enabled());
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();

  auto* restored = RemakeRestoredBeforeStart<PuzzleItemRotatable>(*saved);
  restored->SetAxis({0, 0, 1});
  Step();
  EXPECT_FALSE(restored->Enabled()) << "it starts, then sleeps as a new item does";
  EXPECT_FLOAT_EQ(restored->Angle(), 30.0f);
  Down(kFront + Vector3(0.3f, 0, 0));
  EXPECT_TRUE(restored->Enabled());
  EXPECT_EQ(restored->GetTouchInterface()->TouchCount(), 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(RotatableTest, RestoreSavedRotationPutsBackTheExactPose) {
  auto* dial = Make();
  dial->SetRestoreSavedRotation(true);
  dial->SetAngle(30);
  // This turn is about y while the item's own axis is z, so the pose cannot be rebuilt from the
  // saved angle of 30 alone.
  dial->GetTransform()->Rotate(Vector3::Up(), 10.0f);  // something else turned it too
  Quaternion pose = dial->GetTransform()->LocalRotation();
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  dial->SetAngle(0);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(dial->GetTransform()->LocalRotation(), pose, 1e-5f));
}

TEST_F(RotatableTest, NonFiniteValuesAtTheSettersKeepThePreviousValueAndLogOnce) {
  auto* dial = Make();
  dial->SetAngle(40);
  dial->SetAngularVelocity(20);
  dial->SetAngle(kNaN);
  dial->SetAngle(std::numeric_limits<float>::infinity());
  dial->SetAngularVelocity(kNaN);
  dial->RebaseAngle(kNaN);
  EXPECT_FLOAT_EQ(dial->TotalAngle(), 40.0f);
  EXPECT_FLOAT_EQ(dial->AngularVelocity(), 20.0f);
  // Four calls were refused across three setters, and they share a single error line.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

TEST_F(RotatableTest, HugeAnglesSplitWithoutLooping) {
  auto* dial = Make();
  dial->SetAngle(3.6e9f);
  EXPECT_GE(dial->Angle(), 0.0f);
  EXPECT_LT(dial->Angle(), 360.0f);
  // 3.6e9 is exactly 10,000,000 turns. As with 360 above, a whole multiple keeps its last 360 in
  // the angle, which leaves 9,999,999 turns and an Angle() of 0.
  EXPECT_EQ(dial->Turns(), 9999999);
}

TEST_F(RotatableTest, AGrabOnTheAxisGivesNoRotationInsteadOfAQuarterTurnJump) {
  auto* dial = MakeStopping({0, 0, 1});
  // The grab is right on the axis, so the grabbed point has no direction from which an angle to
  // the finger could be measured.
  DragLine(kFront, kFront + Vector3(0.3f, 0, 0), 10);
  Hold(5);
  EXPECT_EQ(dial->DragMode(), RotationDrag::kAxisPlane);
  EXPECT_NEAR(dial->TotalAngle(), 0.0f, 1e-4f);
}

TEST_F(RotatableTest, AZeroFrameTimeDuringADragMovesNothingAndLeavesNoNaN) {
  auto* spindle = MakeStopping({0, 1, 0});
  DragLine(kFront, kFront + Vector3(0.1f, 0, 0), 5);
  float before = spindle->TotalAngle();
  // The move is sent by hand, so that the frame which handles it is the one without time.
  Touches().TouchMove(0, ScreenOf(kFront + Vector3(0.2f, 0, 0)));
  Step(1, 0.0f);
  // A speed taken as distance over a time of 0 would be infinite or NaN; zero is expected instead.
  EXPECT_EQ(spindle->AngularVelocity(), 0.0f);
  EXPECT_FLOAT_EQ(spindle->TotalAngle(), before);
  // A normal frame follows to show that nothing bad was stored during the empty one.
  Step();
  EXPECT_TRUE(std::isfinite(spindle->TotalAngle()));
  EXPECT_TRUE(std::isfinite(spindle->AngularVelocity()));
}

TEST_F(RotatableTest, TurningAboutAPivotRebuildsThePositionInsteadOfAddingToIt) {
  engine::GameObject* pivot = engine::GameObject::CreateIn(game_scene_, "Pivot");
  pivot->GetTransform()->SetPosition({1, 0, 5});
  auto* arm = Make();
  arm->SetAxisSpace(pivot->GetTransform());
  arm->SetAngle(90);
  // Repeating the same angle must change nothing. Added on top, it would make 180 degrees and
  // carry the arm to x = 2.
  arm->SetAngle(90);
  Vector3 p = arm->GetTransform()->Position();
  // The arm starts at (0, 0, 5), one unit to the left of the pivot. A quarter turn takes the
  // offset (-1, 0) to (0, -1), which puts it at (1, -1, 5).
  EXPECT_NEAR(p.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.y, -1.0f, 1e-4f);
  arm->SetAngle(0);
  EXPECT_NEAR((arm->GetTransform()->Position() - Vector3(0, 0, 5)).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(RotatableTest, TheMovingLoopPlaysWhileTurningAndStopsWhenQuiet) {
  auto* dial = MakeItem<PuzzleItemFreeRotate>("Item");
  dial->SetMovingAudio(MakeSound("Turn"));
  dial->SetDamping(1.0f);
  Step();
  AudioEventSource* loop = dial->MovingAudioSource();
  ASSERT_NE(loop, nullptr);
  // As a child of the dial, the source moves with it.
  EXPECT_EQ(loop->GetTransform()->Parent(), dial->GetTransform());
  EXPECT_FALSE(loop->IsPlaying());
  DragArc(kFront, 0.4f, 0.0f, 60.0f, 20);
  EXPECT_TRUE(loop->IsPlaying());
  EXPECT_GT(loop->Volume(), 0.0f);
  Up();
  // The loop fades out after the release, so the test waits for it, up to 300 frames.
  EXPECT_TRUE(StepUntil([&] { return !loop->IsPlaying(); }, 300));
  EXPECT_LT(loop->Volume(), 0.01f);
}

TEST_F(RotatableTest, DestroyingAnItemOrJustItsComponentLeavesTheAudioPoolSound) {
  AudioEventReference turn = MakeSound("Turn");
  auto* dial = MakeItem<PuzzleItemRotatable>("Item");
  dial->SetMovingAudio(turn);
  Step();
  // The Ref turns false once the source is destroyed, which the checks below read; a plain pointer
  // would dangle.
  engine::Ref<AudioEventSource> loop = dial->MovingAudioSource();
  ASSERT_TRUE(loop);
  engine::Destroy(dial);  // the component alone: its source goes back to the pool
  Step(2);
  ASSERT_TRUE(loop);
  EXPECT_FALSE(loop->IsSetUp());
  auto* other = MakeItem<PuzzleItemRotatable>("Other", {0, 3, 8});
  other->SetMovingAudio(turn);
  Step();
  EXPECT_EQ(other->MovingAudioSource(), loop.Get());  // reused
  engine::Destroy(other->GetGameObject());            // with its object: the source goes with it
  Step(2);
  EXPECT_FALSE(loop);
  // The source used so far was destroyed with its owner, so the pool has to hand out a live one
  // here.
  auto* third = MakeItem<PuzzleItemRotatable>("Item", {0, -3, 8});
  third->SetMovingAudio(turn);
  Step();
  ASSERT_NE(third->MovingAudioSource(), nullptr);
  EXPECT_FALSE(third->MovingAudioSource()->IsDestroyed());
}

}  // namespace
}  // namespace cindral
