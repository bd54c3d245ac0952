// Segment rings turned by real touches, their limits, and the segment combo.
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/math/Ray.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentCombo.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"
#include "game/scenefx/itemparts/AITouchInterface.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

using Changes = std::vector<std::pair<int, int>>;

// Fixture that gathers the events of the rings it makes. The counts are shared, so a test with
// several rings sees their events together.
class SegmentRingTest : public testing::FamilyTest {
 protected:
  template <class T = PuzzleItemRotateSegments>
  T* MakeRing(const std::string& name = "Item", const Vector3& position = {0, 0, 5}) {
    T* ring = MakeItem<T>(name, position);
    ring->SegmentChange.Add([this](engine::Object*, const auto& e) {
      changes_.emplace_back(e.old_segment, e.new_segment);
    });
    ring->FinishedMoving.Add([this](engine::Object*, const auto&) { ++finished_; });
    // The ring has started when it is returned. Tests that must set something before Start call
    // MakeItem themselves.
    Step();
    return ring;
  }

  // A finger turns the ring from where it stands to the angle and holds it there.
  void TurnBy(PuzzleItemRotatable* ring, float degrees, int steps = 30) {
    // The drag begins at the ring's own angle, so a second turn carries on from the first.
    float from = ring->TotalAngle();
    DragArc(kFront, 0.4f, from, from + degrees, steps);
    Hold();
  }

  Changes changes_;
  int finished_ = 0;
};

TEST_F(SegmentRingTest, DraggingThroughTwoBoundariesRaisesTwoChangesWithAClickEach) {
  auto* ring = MakeRing();
  AudioEventReference click = MakeSound("Click");
  ring->SetSegmentChangeAudio(click);
  // With five segments the boundaries lie halfway between multiples of 72. The next one is at 180,
  // so a turn to 150 crosses just these two, and 50 steps keep them in separate updates.
  TurnBy(ring, 150.0f, 50);  // boundaries at 36 and 108
  EXPECT_EQ(changes_, (Changes{{0, 1}, {1, 2}}));
  EXPECT_EQ(Plays(click), 2);
  EXPECT_EQ(ring->CurrentSegment(), 2);
}

TEST_F(SegmentRingTest, SnapModeCarriesTheReleasedRingBackOntoTheNearestSegment) {
  auto* ring = MakeRing();
  ring->SetAllowMomentum(false);
  ring->SetSolutionSegment(1);
  // Still held, the ring stays at 82; only the release starts the settling.
  TurnBy(ring, 82.0f);  // ten degrees past segment 1
  EXPECT_NEAR(ring->TotalAngle(), 82.0f, 0.5f);
  Up();
  EXPECT_LT(ring->AngularVelocity(), -300.0f);  // back at 360 degrees a second
  // Ten degrees at 360 degrees a second take about 0.03 seconds. The steps must go past the
  // arrival, as the ring is usually solved one update after it.
  Step(10);
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 72.0f);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(ring->IsSolved());
  EXPECT_TRUE(ring->IsOnSegment());
}

TEST_F(SegmentRingTest, MomentumCarriesAFastRingOnUntilDampingLetsItArrive) {
  auto* ring = MakeRing();
  ring->SetAngle(10.0f);  // off a segment: a ring on one stops dead
  ring->SetAngularVelocity(400.0f);
  ring->Wake();
  Step();
  // One step brings 400 down to the default limit of 90. The direction is left open, hence the
  // absolute value.
  EXPECT_FLOAT_EQ(std::fabs(ring->AngularVelocity()), 90.0f);  // at the momentum limit
  EXPECT_TRUE(StepUntil([&] { return finished_ > 0; }, 600));
  // The extra steps let the ring be found at rest on its segment, which sets the velocity to
  // exactly 0 and must not raise a second finish.
  Step(5);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(ring->IsAtNearestSegment());
  EXPECT_EQ(ring->AngularVelocity(), 0.0f);
}

TEST_F(SegmentRingTest, SetSegmentSolvesOrUnsolvesAtOnceWithoutEvents) {
  auto* ring = MakeRing();
  ring->SetSolutionSegment(3);
  ring->SetSegment(3);
  EXPECT_TRUE(ring->IsSolved());
  // Segment 3 times 72 degrees.
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 216.0f);
  ring->SetSegment(4);
  EXPECT_FALSE(ring->IsSolved());
  EXPECT_EQ(ring->CurrentSegment(), 4);
  // SetSegment stores the segment itself, and no update has run that could report it.
  EXPECT_TRUE(changes_.empty());
}

TEST_F(SegmentRingTest, SnapToNearestSegmentTurnsThereAtOnceAndTellsSubscribers) {
  auto* ring = MakeRing();
  int snapped = 0;
  ring->SnappedToSegment.Add([&](engine::Object*, const auto&) { ++snapped; });
  // 100 is below the boundary at 108, so segment 1 at 72 degrees is nearest and the ring turns
  // back by 28.
  ring->SetAngle(100.0f);
  ring->SnapToNearestSegment();
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 72.0f);
  EXPECT_EQ(ring->CurrentSegment(), 1);
  EXPECT_EQ(snapped, 1);
  EXPECT_TRUE(ring->IsOnSegment());
}

TEST_F(SegmentRingTest, WithReturnToStartEveryReleaseSettlesOnTheStartSegment) {
  auto* ring = MakeRing();
  ring->SetReturnToStartOnRelease(true);
  ring->SetAllowMomentum(false);
  // Segment 2 at 144 degrees would be nearest here, so an end at 0 shows that the start segment
  // outranks it.
  TurnBy(ring, 150.0f);
  Up();
  // Going back 150 degrees at 360 degrees a second takes about 0.42 seconds.
  Step(60);
  EXPECT_NEAR(ring->TotalAngle(), 0.0f, 1e-3f);
  EXPECT_TRUE(ring->IsAtStartSegment());
}

TEST_F(SegmentRingTest, AnUntouchableRingRefusesTouches) {
  auto* ring = MakeRing();
  // The same ray is used for both checks, so only the touchable flag can change the answer.
  engine::Ray ray(Vector3::Zero(), Vector3::Forward());
  EXPECT_TRUE(ring->CanBeTouched(ray, 0));
  ring->SetTouchable(false);
  EXPECT_FALSE(ring->CanBeTouched(ray, 0));
}

// Settling switched off by NoAutoMove (until the next touch begins), by the auto-stop flag
// (again after every release) or by a settling speed of 0: the released ring stays put.
TEST_F(SegmentRingTest, SettlingSwitchedOffLeavesAReleasedRingWhereItWasLetGo) {
  struct Case {
    const char* name;
    bool no_auto_move;
    bool auto_stop;
    float snap_speed;
    bool settles_after_touch;  // after a second touch and release
  };
  // Only the first case settles after the touch, because a touch start clears NoAutoMove for good.
  // Auto-stop sets it again on the first free step, and a speed of 0 does not depend on touches.
  const Case cases[] = {
      {"Item", true, false, 360.0f, true},    // NoAutoMove
      {"Other", false, true, 360.0f, false},  // auto-stop
      {"Combo", false, false, 0.0f, false},   // settling speed 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ring = MakeRing(c.name, {0, 0, 5});
    ring->SetAllowMomentum(false);
    ring->SetSnapSpeed(c.snap_speed);
    ring->SetAutoStop(c.auto_stop);
    // 20 degrees is nearer to segment 0 than to segment 1, so any settling would show as a turn to
    // 0.
    ring->SetAngle(20.0f);
    ring->SetNoAutoMove(c.no_auto_move);
    // Woken on purpose, so that the ring stays put because settling is off and not because it
    // sleeps.
    ring->Wake();
    Step(30);
    EXPECT_NEAR(ring->TotalAngle(), 20.0f, 1e-3f);
    // A touch begun and ended without a turn.
    Down(OnCircle(kFront, 0.4f, 20.0f));
    Step();
    // The touch start has cleared the flag in all three cases. With auto-stop it is set again only
    // by a settling step, which belongs to the released ring.
    EXPECT_FALSE(ring->NoAutoMove());
    Up();
    Step(30);
    EXPECT_NEAR(ring->TotalAngle(), c.settles_after_touch ? 0.0f : 20.0f, 0.5f);
    // The next ring is made in the same place, so this one must not be there to take its touch.
    ring->GetGameObject()->SetActive(false);
  }
}

TEST_F(SegmentRingTest, ARingStartedOffASegmentWaitsForItsFirstTouch) {
  // Made without MakeRing, because the start offset is read in Start.
  auto* ring = MakeItem<PuzzleItemRotateSegments>("Item");
  ring->SetNoAutoMoveUntilFirstTouch(true);
  ring->SetStartOffset(0.3f);
  Step();
  // 0.3 of a 72 degree segment.
  EXPECT_NEAR(ring->TotalAngle(), 21.6f, 1e-3f);
  // Awake but untouched, the ring must still hold its angle; the missing touch is what keeps it
  // there.
  ring->Wake();
  Step(30);
  EXPECT_NEAR(ring->TotalAngle(), 21.6f, 1e-3f);
  Down(OnCircle(kFront, 0.4f, 21.6f));
  Up();
  // Momentum is left on here. From 21.6 degrees the nearest segment is 0, as the boundary is at
  // 36.
  Step(120);
  EXPECT_NEAR(ring->TotalAngle(), 0.0f, 1e-3f);
}

TEST_F(SegmentRingTest, ASegmentCountOfZeroIsLoggedAndOneSegmentIsUsed) {
  auto* ring = MakeItem<PuzzleItemRotateSegments>("Item");
  // Set before the step that runs Start, which replaces the 0.
  ring->SetSegmentCount(0);
  Step();
  EXPECT_EQ(ring->SegmentCount(), 1);
  EXPECT_FLOAT_EQ(ring->SegmentAngle(), 360.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "segments"));
  ring->SetAngle(100.0f);
  // With a single segment the nearest one is 0 at any angle.
  EXPECT_EQ(ring->GetNearestSegment(), 0);
}

TEST_F(SegmentRingTest, TheSavedRingComesBackOnItsSegment) {
  auto* ring = MakeRing();
  ring->SetSegment(2);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moved away after the capture, so that the restore has something to undo.
  ring->SetSegment(4);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  // Segment 2 times 72 degrees.
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 144.0f);
  EXPECT_EQ(ring->CurrentSegment(), 2);
  EXPECT_TRUE(changes_.empty());
}

// Later turns start from the pose before any turn, not from the restored one.
TEST_F(SegmentRingTest, ARingRestoredBeforeItsStartTurnsFromItsFirstPose) {
  auto* ring = MakeRing();
  ring->SetSegment(2);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();

  ring = RemakeRestoredBeforeStart<PuzzleItemRotateSegments>(*saved);
  // Start runs in this step and must keep the restored angle instead of placing the ring on its
  // start segment.
  Step();
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 144.0f);
  EXPECT_EQ(ring->CurrentSegment(), 2);
  // Checks the pose as well as the counted angle, since the two are stored apart.
  EXPECT_NEAR(AngleOfPose(ring, Vector3::Forward()), 144.0f, 1e-2f);
  EXPECT_EQ(ring->StartLocalRotation(), engine::Quaternion::Identity());
  ring->SetSegment(4);
  // The pose angle reads -72, the same direction as 288. Had the restored pose been taken as the
  // start pose, the turn would be 144 plus 288, which reads 72.
  EXPECT_NEAR(AngleOfPose(ring, Vector3::Forward()), -72.0f, 1e-2f);  // 288 degrees
  EXPECT_EQ(ring->GetTransform()->LocalPosition(), Vector3(0, 0, 5));
}

// A return to an area restores its rings at rest before their first frame, some of them
// switched off by their scene until a level switches them on. Waking them so that they start
// must not settle them again: a level listening for the end of their movement would replay what
// follows it.
TEST_F(SegmentRingTest, ARingRestoredAtRestBeforeItsStartWakesWithoutMovingOrEvents) {
  auto* ring = MakeRing();
  ring->SetSegment(2);
  // The rest of the test relies on the saved ring being at rest.
  ASSERT_FALSE(ring->Enabled()) << "a ring at rest sleeps";
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();

  for (bool on_in_scene : {true, false}) {
    SCOPED_TRACE(on_in_scene ? "on in its scene" : "off in its scene");
    Restart();
    MakeDefinitionsAndScene();
    auto* restored = MakeItem<PuzzleItemRotateSegments>("Item");
    restored->SetEnabled(on_in_scene);
    int finished = 0;
    int changes = 0;
    // The handlers are added before the state is applied, so events raised during the load would
    // be counted too.
    restored->FinishedMoving.Add([&](engine::Object*, const auto&) { ++finished; });
    restored->SegmentChange.Add([&](engine::Object*, const auto&) { ++changes; });
    manager_->FlushPending();
    RegistrationOf(game_scene_)->ApplySceneState(*saved);
    // Long enough for a wrong settling move to start and finish.
    Step(120);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(restored->CurrentSegment(), 2);
    EXPECT_FLOAT_EQ(restored->TotalAngle(), 144.0f);
    // The ring is found on its segment, so it stops without a finish event and can sleep again.
    EXPECT_FALSE(restored->Enabled()) << "asleep again, as it was left";
  }
}

// Adds rings on which nothing but the limits corrects the angle, so the range a push reaches is
// the clamp range itself.
class LimitedRingTest : public SegmentRingTest {
 protected:
  PuzzleItemRotateSegmentsWithLimits* MakeLimited() {
    auto* ring = MakeRing<PuzzleItemRotateSegmentsWithLimits>();
    ring->SetAllowMomentum(false);
    ring->SetDamping(0.0f);
    ring->SetNoAutoMoveUntilFirstTouch(true);  // no settling: only the limits act
    return ring;
  }
  // Pushes the ring both ways without a finger; returns the range it reached.
  std::pair<float, float> Push(PuzzleItemRotatable* ring) {
    // A ring at rest sleeps, and a velocity set on it would not turn it.
    ring->Wake();
    // 600 degrees a second is enough to reach the end of a wiggle range of a few degrees in one
    // step.
    ring->SetAngularVelocity(-600.0f);
    Step();
    float low = ring->TotalAngle();
    ring->SetAngularVelocity(600.0f);
    Step();
    return {low, ring->TotalAngle()};
  }
};

TEST_F(LimitedRingTest, SwitchedOnOutsideItsLimitsTheRingOnlyWiggles) {
  auto* ring = MakeLimited();
  // 200 lies outside the default limits of 0 to 90, so the clamp range becomes 200 plus and minus
  // half of the 5 degree wiggle angle.
  ring->SetSegmentWithAngle(3, 200.0f);
  ring->SetLimitsEnabled(true, false);
  EXPECT_FALSE(ring->IsInsideLimits());
  EXPECT_TRUE(ring->IsAboveUpperLimit());
  auto [low, high] = Push(ring);
  EXPECT_FLOAT_EQ(low, 197.5f);
  EXPECT_FLOAT_EQ(high, 202.5f);
}

TEST_F(LimitedRingTest, SwitchedOnInsideItsLimitsTheRingKeepsToThem) {
  auto* ring = MakeLimited();
  ring->SetSegmentWithAngle(1, 40.0f);
  ring->SetLimitsEnabled(true, false);
  // Many pushes both ways, so that a small overshoot that adds up would show.
  for (int i = 0; i < 20; ++i) Push(ring);
  EXPECT_GE(ring->TotalAngle(), 0.0f);
  EXPECT_LE(ring->TotalAngle(), 90.0f);
  // The same speed must carry the ring past 90 once the limits are off, which shows that they were
  // what held it.
  ring->SetLimitsEnabled(false, false);
  ring->SetAngularVelocity(600.0f);
  Step(20);
  EXPECT_GT(ring->TotalAngle(), 90.0f);
}

TEST_F(LimitedRingTest, CustomWiggleRangesApplyPerSegmentAndAShortListFallsBack) {
  auto* ring = MakeLimited();
  ring->SetUseCustomWiggleAngles(true);
  ring->SetCustomWiggleAngles({{-1.0f, 1.0f}, {-4.0f, 0.5f}});
  // Segment 1 is declared although 200 degrees is nearest to 3. No step follows, so the declared
  // segment stays and picks the second range: 200 - 4 and 200 + 0.5.
  ring->SetSegmentWithAngle(1, 200.0f);
  ring->SetLimitsEnabled(true, false);
  EXPECT_FLOAT_EQ(ring->ClampLower(), 196.0f);
  EXPECT_FLOAT_EQ(ring->ClampUpper(), 200.5f);
  ring->SetLimitsEnabled(true, true);  // the common wiggle when asked
  EXPECT_FLOAT_EQ(ring->ClampLower(), 197.5f);
  // The list covers segments 0 and 1 only, so the common 5 degrees apply and a warning is logged.
  ring->SetSegmentWithAngle(3, 200.0f);  // no entry for segment 3
  ring->SetLimitsEnabled(true, false);
  EXPECT_FLOAT_EQ(ring->ClampLower(), 197.5f);
  EXPECT_FLOAT_EQ(ring->ClampUpper(), 202.5f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "segment 3"));
}

TEST_F(LimitedRingTest, TheLimitsFlagRoundTripsThroughTheSave) {
  auto* ring = MakeLimited();
  ring->SetSegmentWithAngle(3, 200.0f);
  ring->SetLimitsEnabled(true, false);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  ring->SetLimitsEnabled(false, false);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_TRUE(ring->LimitsEnabled());
  // The range is not in the record; the load works it out again from the restored 200 degrees.
  EXPECT_FLOAT_EQ(ring->ClampUpper(), 202.5f);
}

// Two rings and a combo that wants segment 2 of the first and 4 of the second. Both rings start on
// segment 0, so the combo begins unsolved.
class SegmentComboTest : public SegmentRingTest {
 protected:
  void SetUp() override {
    SegmentRingTest::SetUp();
    first_ = MakeRing("Item", {-2, 0, 8});
    second_ = MakeRing("Other", {2, 0, 8});
    combo_ = MakeItem<PuzzleItemRotateSegmentCombo>("Combo", {0, 5, 8});
    combo_->SetPuzzleSolutions({{first_, 2}, {second_, 4}});
    Step();
  }
  PuzzleItemRotateSegments* first_ = nullptr;
  PuzzleItemRotateSegments* second_ = nullptr;
  PuzzleItemRotateSegmentCombo* combo_ = nullptr;
};

TEST_F(SegmentComboTest, SolvedWhileEveryRingRestsExactlyOnItsSegment) {
  first_->SetSegment(2);
  second_->SetSegment(4);
  // The rings are placed at once, but the combo looks at them only in its own update.
  Step();
  EXPECT_TRUE(combo_->IsSolved());
  // Still turning off its segment: unsolved, though its current segment is right.
  second_->SetSegmentWithAngle(4, 290.0f);
  Step();
  // 290 is 2 degrees past segment 4 at 288, so the ring's update keeps 4 as the nearest and only
  // the test for resting exactly on it fails.
  EXPECT_EQ(second_->CurrentSegment(), 4);
  EXPECT_FALSE(combo_->IsSolved());
}

TEST_F(SegmentComboTest, AnEmptyListCountsAsSolved) {
  // With no entry to fail, the loop leaves the result at solved.
  combo_->SetPuzzleSolutions({});
  Step();
  EXPECT_TRUE(combo_->IsSolved());
}

TEST_F(SegmentComboTest, AMissingRingNeverSolvesTheCombo) {
  combo_->SetPuzzleSolutions({{nullptr, 0}});
  // Two updates find the ring missing, yet only one error may be logged.
  Step(2);
  EXPECT_FALSE(combo_->IsSolved());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

TEST_F(SegmentComboTest, PropagatedStatesReachEveryRing) {
  combo_->SetPropagateState(true);
  // No step is needed, as the state goes to the rings within this call.
  combo_->SetState(1);
  EXPECT_EQ(first_->GetState(), 1);
  EXPECT_EQ(second_->GetState(), 1);
}

TEST_F(SegmentRingTest, AHeldAITouchTurnsTheRingToItsSegmentAndEndsWhenSettled) {
  auto* ring = MakeRing();
  ring->SetAllowMomentum(false);
  // It must sit on the ring's own game object, because the ring finds it there to end the touch.
  auto* ai = ring->GetGameObject()->AddComponent<AITouchInterface>();
  int ends = 0;
  ai->TouchEnded = [&] { ++ends; };
  ai->BeginHeldTouch(2);
  // The target is set within the call, before any update.
  EXPECT_EQ(ring->AITargetSegment(), 2);
  EXPECT_TRUE(StepUntil([&] { return ends > 0; }, 120));
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 144.0f);
  EXPECT_EQ(ai->GetState(), AITouchInterface::kIdle);
  EXPECT_EQ(ring->AITargetSegment(), -1);
  // With the target gone the ring settles on the nearest segment, which is the one it stands on,
  // so it neither moves nor ends the touch again.
  Step(30);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 144.0f);  // stays where it was sent
}

TEST_F(SegmentRingTest, AnAITouchForASegmentOutsideTheRingEndsAtOnce) {
  auto* ring = MakeRing();
  auto* ai = ring->GetGameObject()->AddComponent<AITouchInterface>();
  // Just below the range, the first index past its end and one well beyond. Valid segments are 0
  // to 4.
  for (int segment : {-1, 5, 9}) {
    ai->BeginHeldTouch(segment);
    // Checked without a step, so the ring has ended the touch within the call.
    EXPECT_EQ(ai->GetState(), AITouchInterface::kIdle) << segment;
    EXPECT_EQ(ring->AITargetSegment(), -1) << segment;
  }
  Step(30);
  EXPECT_FLOAT_EQ(ring->TotalAngle(), 0.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Segment 5 asked of a ring of 5 segments"));
}

}  // namespace
}  // namespace cindral
