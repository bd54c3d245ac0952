// Colliding sliders dragged by real touches against blocking colliders.
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemCollidingSliderWithGravity.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;
using Events = std::vector<std::string>;

// A unit box sliding 3 along +x from (0, 0, 5), with a hit point on its right face; a
// blocking box spans x 2..3 when asked for.
class CollidingSliderTest : public testing::FamilyTest {
 protected:
  // Only builds and wires the slider, so a test can still change settings before its first Step().
  // slider_ then points to the newest slider, while events_ gathers the events of every slider
  // made in the test.
  template <class T = PuzzleItemCollidingSlider>
  T* MakeSlider(bool blocked = true) {
    T* slider = MakeItem<T>("Item");
    slider->SetAxis({1, 0, 0});
    slider->SetLength(3.0f);
    slider->SetSolutionFraction(0.9f);
    engine::GameObject* face = engine::GameObject::Create("Face", slider->GetTransform());
    face->GetTransform()->SetLocalPosition({0.5f, 0, 0});
    slider->SetHitPoints({HitPoint{face->GetTransform(), {}, 0}});
    if (blocked) {
      engine::GameObject* wall = engine::GameObject::CreateIn(game_scene_, "Wall");
      wall->GetTransform()->SetPosition({2.5f, 0, 5});
      slider->SetBlockingColliders({wall->AddComponent<engine::BoxCollider>()});
    }
    auto record = [this](const char* name) {
      return [this, name](engine::Object*, const engine::EventArgs&) { events_.push_back(name); };
    };
    slider->OnCollision.Add(record("collision"));
    slider->UpperLimitHit.Add(record("upper hit"));
    slider->LowerLimitHit.Add(record("lower hit"));
    slider->UpperLimitReleased.Add(record("upper released"));
    slider->LowerLimitReleased.Add(record("lower released"));
    slider_ = slider;
    return slider;
  }

  float X() const { return slider_->GetTransform()->LocalPosition().x; }
  // Presses 0.2 right of the slider's centre, still inside the unit box, and keeps that world x as
  // the start for DragBy.
  void Grab() {
    finger_ = X() + 0.2f;
    Down(Vector3(finger_, 0, 5));
  }
  // Moves in equal steps, each measured from the same start: 2.5 in 20 steps goes 0.125 at a time.
  // finger_ advances by the whole distance even when the slider was stopped on the way.
  void DragBy(float dx, int steps = 20) {
    for (int i = 1; i <= steps; ++i) MoveTo(Vector3(finger_ + dx * i / steps, 0, 5));
    finger_ += dx;
  }
  // Hands over the events so far and empties the list, so the next check sees only what came
  // after.
  Events TakeEvents() { return std::exchange(events_, {}); }
  int TouchCount() { return slider_->GetComponent<TouchInterface>()->TouchCount(); }

  PuzzleItemCollidingSlider* slider_ = nullptr;
  float finger_ = 0.0f;
  Events events_;
};

TEST_F(CollidingSliderTest, ABlockingColliderStopsTheSliderWhereItsHitPointMeetsIt) {
  MakeSlider();
  Step();
  Grab();
  // Unblocked, this would take the centre to 2.5. The face is 0.5 ahead of the centre, so it meets
  // x = 2 with the centre at 1.5.
  DragBy(2.5f);
  EXPECT_NEAR(X(), 1.5f, 1e-3f);  // the right face at the wall's face x = 2
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  EXPECT_EQ(TakeEvents().back(), "collision");
}

TEST_F(CollidingSliderTest, MovingAwayFromABlockerIsNotStopped) {
  MakeSlider();
  Step();
  Grab();
  DragBy(2.5f);
  TakeEvents();
  // The finger had run on to 2.7 while the slider stopped at 1.5. The slider follows the finger's
  // movement rather than its place, so going back to 1.7 takes it to 0.5 at once.
  DragBy(-1.0f);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  for (const std::string& e : TakeEvents()) EXPECT_NE(e, "collision");
}

TEST_F(CollidingSliderTest, EndEventsComeFromBetweenTheEndsAndAJumpAcrossRaisesNothing) {
  MakeSlider(/*blocked=*/false);
  Step();
  Grab();
  DragBy(1.0f);
  EXPECT_EQ(TakeEvents(), (Events{"lower released"}));
  // Asks for 4 and is held at 3. The steps of 0.15 pass through the middle, so the upper end is
  // reached from between the ends.
  DragBy(3.0f);
  EXPECT_FLOAT_EQ(X(), 3.0f);
  EXPECT_EQ(TakeEvents(), (Events{"upper hit"}));
  DragBy(-4.0f, 1);  // from one end zone straight into the other
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CollidingSliderTest, TheTriggerPointRaisesOnArrivalOnlyWithAListener) {
  MakeSlider(/*blocked=*/false);
  int triggered = 0;
  slider_->SetTriggerPoint(0.5f);
  Step();
  Grab();
  // The trigger point lies at 0.5 * 3 = 1.5. Steps of 0.025 are small enough not to jump over it,
  // and this first pass goes uncounted because no listener has been added yet.
  DragBy(2.0f, 80);
  slider_->TriggerPointHit.Add([&](engine::Object*, const engine::EventArgs&) { ++triggered; });
  DragBy(-2.0f, 80);
  EXPECT_EQ(triggered, 1);
  // Positions along the slide run from 0 to 1, so a trigger point of -1 is never reached.
  slider_->SetTriggerPoint(-1.0f);
  DragBy(2.0f, 80);
  DragBy(-2.0f, 80);
  EXPECT_EQ(triggered, 1);
}

TEST_F(CollidingSliderTest, TheFractionTestIsStrictAndSolvingLocksTheSlider) {
  MakeSlider(/*blocked=*/false);
  slider_->SetSolutionFraction(0.5f);
  slider_->SetSolveTolerance(0.25f);
  Step();
  // The solution lies at 0.5 * 3 = 1.5 and the tolerance is a distance, not a fraction: 1.25 is
  // 0.25 away and does not solve, 1.3 is 0.2 away and does.
  slider_->GetTransform()->SetLocalPosition({1.25f, 0, 5});  // exactly the tolerance away
  Step();
  EXPECT_FALSE(slider_->IsSolved());
  slider_->GetTransform()->SetLocalPosition({1.3f, 0, 5});
  Step();
  EXPECT_TRUE(slider_->IsSolved());
  EXPECT_EQ(slider_->GetState(), PuzzleItem::kLocked);
  EXPECT_FALSE(slider_->Enabled());
  Grab();
  EXPECT_EQ(TouchCount(), 0);
}

TEST_F(CollidingSliderTest, UnlockedASolvedSliderStillMovesAndUnsolvesUnlessALockingItemIsSolved) {
  MakeSlider(/*blocked=*/false);
  auto* lock = MakeItem<PuzzleItemCollidingSlider>("Other", {0, 5, 8});
  slider_->SetLockWhenSolved(false);
  slider_->SetLockingItems({lock});
  Step();
  // 0.9 * 3 = 2.7, right on the solution.
  slider_->GetTransform()->SetLocalPosition({2.7f, 0, 5});
  Step();
  ASSERT_TRUE(slider_->IsSolved());
  // Sets the flag alone, so the other slider can block this one without being moved to its own
  // solution.
  lock->SetSolvedFlag();
  Grab();
  EXPECT_EQ(TouchCount(), 0);  // refused while the locking item is solved
  Up();
  lock->ClearSolvedFlag();
  Grab();
  // Takes the slider to 1.7, a full 1.0 from the solution and far outside the default tolerance of
  // 0.02.
  DragBy(-1.0f);
  Up();
  EXPECT_FALSE(slider_->IsSolved());
}

TEST_F(CollidingSliderTest, AForcedMoveRefusesFingersUntilItSnapsToTheSolution) {
  MakeSlider(/*blocked=*/false);
  engine::GameObject* target = engine::GameObject::CreateIn(game_scene_, "Target");
  target->GetTransform()->SetPosition({2.5f, 0, 5});
  slider_->SetSolutionTarget(target->GetTransform());
  slider_->SetSolutionMarker(slider_->GetTransform());
  // Starts at 0.6 * 3 = 1.8. The marker is the slider itself, so on its way to the end at 3 it is
  // solved when its own position comes close to the target at 2.5.
  slider_->SetStartFraction(0.6f);
  AudioEventReference snap = MakeSound("Snap");
  slider_->SetSnapSound(snap);
  Step();
  Grab();
  // The forced move begins under a finger that already holds the slider: that touch is dropped,
  // and the new one below is refused too.
  slider_->SetAutoMoving(true, 1.0f);
  EXPECT_EQ(TouchCount(), 0);
  Up();
  Grab();
  EXPECT_EQ(TouchCount(), 0);
  Up();
  EXPECT_TRUE(StepUntil([&] { return slider_->IsSolved(); }, 600));
  EXPECT_FALSE(slider_->IsForcedAutoMove());
  EXPECT_FLOAT_EQ(X(), 2.5f);  // snapped onto the target
  EXPECT_EQ(Plays(snap), 1);
}

TEST_F(CollidingSliderTest, ReleasedInAnEdgeZoneItIsDrivenToThatEnd) {
  struct Case {
    float released_at;
    float rests_at;
  };
  // 0.3 is near the start and 2.6 near the end, so both are driven home; 1.5 is in neither zone
  // and stays.
  for (const Case& c : {Case{0.3f, 0.0f}, Case{2.6f, 3.0f}, Case{1.5f, 1.5f}}) {
    MakeSlider(/*blocked=*/false);
    slider_->SetAutoMoveEdgeZone(0.5f);
    slider_->SetSolutionFraction(0.1f);
    // The solution at 0.1 * 3 = 0.3 is also where the first case is released. Without this,
    // solving there would lock the slider before it could be driven to its end.
    slider_->SetLockWhenSolved(false);
    Step();
    slider_->GetTransform()->SetLocalPosition({c.released_at, 0, 5});
    Step(180);
    EXPECT_NEAR(X(), c.rests_at, 1e-3f) << c.released_at;
    // The next pass builds a new slider in the same place, so the old one is taken out of the
    // scene's activity first.
    slider_->GetGameObject()->SetActive(false);
  }
}

TEST_F(CollidingSliderTest, AStartFractionOfOneFlipsTheSlider) {
  MakeSlider(/*blocked=*/false);
  slider_->SetStartFraction(1.0f);
  // The middle is the same point measured from either end, so swapping the ends leaves the
  // solution at 1.5, away from the slider at 3.
  slider_->SetSolutionFraction(0.5f);
  Step();
  EXPECT_FLOAT_EQ(X(), 3.0f);
  EXPECT_EQ(slider_->StartPosition(), Vector3(3, 0, 5));
  EXPECT_EQ(slider_->EndPosition(), Vector3(0, 0, 5));
  EXPECT_EQ(slider_->SlideAxis(), Vector3(-1, 0, 0));
}

TEST_F(CollidingSliderTest, AFrameWithoutTimeGivesTheDragNoSpeed) {
  MakeSlider(/*blocked=*/false);
  Step();
  Grab();
  DragBy(0.5f);
  // Sent without MoveTo, which steps the frame itself, so that this movement falls into the step
  // of zero length below. A speed taken as distance over time would divide by zero there.
  Touches().TouchMove(0, ScreenOf(Vector3(finger_ + 1.0f, 0, 5)));
  Step(1, 0.0f);
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

class CollidingSliderSaveTest : public CollidingSliderTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(CollidingSliderSaveTest, ThePoseEndsAndSettingsComeBackUnlessTold) {
  const bool restore = GetParam();
  MakeSlider(/*blocked=*/false);
  Step();
  slider_->SetRestorePositionOnLoad(restore);
  slider_->GetTransform()->SetLocalPosition({1.2f, 0, 5});
  slider_->SetSolutionFraction(0.4f);
  slider_->SetAutoMoving(true, 0.3f);
  slider_->SetLength(2.0f);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moved away after the capture, so the check can tell a restored position (1.2) from one that
  // the load left alone (0.1).
  slider_->GetTransform()->SetLocalPosition({0.1f, 0, 5});
  slider_->SetAutoMoving(false, 0.0f);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_FLOAT_EQ(X(), restore ? 1.2f : 0.1f);
  EXPECT_EQ(slider_->IsForcedAutoMove(), restore);
  EXPECT_EQ(slider_->Velocity(), Vector3::Zero());
  if (restore) {
    EXPECT_FLOAT_EQ(slider_->AutoMoveFraction(), 0.3f);
    EXPECT_EQ(slider_->EndPosition(), Vector3(2, 0, 5));
  }
}

INSTANTIATE_TEST_SUITE_P(RestorePositionOnLoad, CollidingSliderSaveTest, ::testing::Bool());

TEST_F(CollidingSliderTest, AZeroLengthGivesAZeroNormalisedPosition) {
  MakeSlider(/*blocked=*/false);
  slider_->SetLength(0.0f);
  Step();
  EXPECT_EQ(slider_->NormalisedPosition(), 0.0f);
}

class GravitySliderTest : public CollidingSliderTest {};

TEST_F(GravitySliderTest, GravityPullsItDownItsAxisAndWithoutTargetItNeverSolves) {
  auto* slider = MakeSlider<PuzzleItemCollidingSliderWithGravity>(/*blocked=*/false);
  slider->SetAxis({0, 1, 0});
  slider->SetStartFraction(0.5f);
  slider->SetUseGravity(true);
  slider->SetDamping(0.0f);
  // Fraction 0 is just where gravity brings the slider to rest, so a fraction test would solve it
  // there.
  slider->SetSolutionFraction(0.0f);
  Step();
  // The axis points up, so the pull is negative and runs toward the start. One step has already
  // let the slider fall a little from 0.5 * 3 = 1.5, hence the wider tolerance.
  EXPECT_NEAR(slider->GetTransform()->LocalPosition().y, 1.5f, 0.01f);
  Step(60);
  EXPECT_FLOAT_EQ(slider->GetTransform()->LocalPosition().y, 0.0f);
  EXPECT_FALSE(slider->IsSolved());  // the fraction test is not the gravity slider's
}

TEST_F(GravitySliderTest, ItSoundsACollisionAtOnce) {
  auto* slider = MakeSlider<PuzzleItemCollidingSliderWithGravity>();
  AudioEventReference bump = MakeSound("Bump");
  slider->SetCollisionSound(bump);
  Step();
  Grab();
  // Steps of 0.1225 would put the centre at 1.47 after twelve and 1.5925 after thirteen, so no
  // step lands on 1.5. The finger goes on pushing after the stop, yet the sound plays once.
  DragBy(2.45f);  // steps that pass the wall's face between two frames
  EXPECT_NEAR(X(), 1.5f, 1e-3f);
  EXPECT_EQ(Plays(bump), 1);
}

}  // namespace
}  // namespace cindral
