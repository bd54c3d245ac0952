// Levers between limits, and the segmented variant, turned by real touches.
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSolution.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;


// Records the lever's events by name in the order they are raised, so a test can compare whole
// sequences; TakeEvents hands the record over and empties it between phases.
class LeverTest : public testing::FamilyTest {
 protected:
  PuzzleItemRotateBetweenPoints* MakeLever() {
    lever_ = MakeItem<PuzzleItemRotateBetweenPoints>("Item");
    // The finger has to stay on the lever after it solves, or the tests that turn it back from the
    // limit in the same drag would have no touch left.
    lever_->SetCancelTouchesOnSolve(false);
    auto record = [this](const char* name) {
      return [this, name](engine::Object*, const engine::EventArgs&) { events_.push_back(name); };
    };
    lever_->HitUpperLimit.Add(record("hit upper"));
    lever_->HitLowerLimit.Add(record("hit lower"));
    lever_->LeftUpperLimit.Add(record("left upper"));
    lever_->LeftLowerLimit.Add(record("left lower"));
    lever_->OnSolved.Add(record("solved"));
    lever_->OnUnSolved.Add(record("unsolved"));
    // The handlers are added before this first step, so anything raised while the lever starts up
    // is recorded as well.
    Step();
    return lever_;
  }

  // Turns the lever with a finger on the axis plane to the angle and holds it there.
  void TurnTo(float degrees) {
    // Needs a finger already down. The path begins at the lever's own angle, not the finger's, so
    // after a drag beyond a limit the next turn begins on the limit again.
    float from = lever_->TotalAngle();
    for (int i = 1; i <= 30; ++i) MoveTo(OnCircle(kFront, 0.4f, from + (degrees - from) * i / 30));
    Hold();
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  PuzzleItemRotateBetweenPoints* lever_ = nullptr;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(LeverTest, ANewLeverAtItsLowerLimitRaisesNothingAtStart) {
  MakeLever();
  lever_->Wake();
  Step(3);
  EXPECT_TRUE(TakeEvents().empty());
  // Starting on a limit sets the flag without counting as an arrival, which is why the flag is
  // true while the event list is empty.
  EXPECT_TRUE(lever_->AtLowerLimit());
}

TEST_F(LeverTest, ArrivingAndLeavingTheUpperLimitRaiseOneEventEachAndSolve) {
  MakeLever();
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(89.0f);  // within the tolerance of 2
  EXPECT_NEAR(lever_->TotalAngle(), 89.0f, 0.5f);
  // The order is part of the check: the lever is already solved when the handlers of the upper
  // limit run.
  EXPECT_EQ(TakeEvents(), (Events{"left lower", "solved", "hit upper"}));
  // With a limit of 90 and a tolerance of 2 the limit zone begins at 88, so 85 is outside it. The
  // lever stays solved, as unsolving on leaving has not been asked for.
  TurnTo(85.0f);
  EXPECT_EQ(TakeEvents(), (Events{"left upper"}));
  EXPECT_TRUE(lever_->IsSolved());
}

TEST_F(LeverTest, LeavingTheSolvingLimitUnsolvesOnlyWhenAskedTo) {
  MakeLever();
  lever_->SetUnsolveWhenLeaving(true);
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(89.0f);
  // Drops the events of the arrival, so that the next comparison sees only those of leaving.
  TakeEvents();
  TurnTo(85.0f);
  EXPECT_EQ(TakeEvents(), (Events{"unsolved", "left upper"}));
  EXPECT_FALSE(lever_->IsSolved());
}

TEST_F(LeverTest, ADragPastALimitLeavesTheLeverOnIt) {
  MakeLever();
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(130.0f);
  // The finger ends 40 degrees beyond the limit, yet the lever is compared with 90 itself and not
  // with the tolerance zone around it.
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 90.0f);
  TurnTo(-40.0f);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 0.0f);
}

// The touches are cancelled once on arriving at the solving limit, so a later finger can turn
// the lever back; the next arrival cancels again.
TEST_F(LeverTest, ALeverSolvedAtItsLimitCancelsTheTouchesOnceAndCanBeTurnedBack) {
  MakeLever();
  lever_->SetCancelTouchesOnSolve(true);
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(89.0f);
  ASSERT_TRUE(lever_->IsSolved());
  EXPECT_EQ(lever_->GetTouchInterface()->TouchCount(), 0) << "the arriving finger is let go of";
  Up();
  Step();

  // The finger goes down at the angle where the lever rests, inside the limit zone. No new arrival
  // takes place there, so the touch has to survive the next updates.
  Down(OnCircle(kFront, 0.4f, lever_->TotalAngle()));
  Step(2);
  EXPECT_EQ(lever_->GetTouchInterface()->TouchCount(), 1) << "a new finger at the limit is kept";
  TurnTo(40.0f);
  EXPECT_NEAR(lever_->TotalAngle(), 40.0f, 1.0f);
  EXPECT_EQ(lever_->GetTouchInterface()->TouchCount(), 1);

  // Leaving did not unsolve the lever, so it is still solved when it comes back. The cancel
  // therefore has to follow the arrival at the limit, not the change to solved.
  TurnTo(89.0f);
  EXPECT_EQ(lever_->GetTouchInterface()->TouchCount(), 0) << "each arrival lets go again";
  Up();
}

TEST_F(LeverTest, MovingALimitPullsTheLeverInAndAMovedLimitNeverSolves) {
  MakeLever();
  lever_->SetAngle(90.0f);
  lever_->SetMaxAngle(45.0f);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 45.0f);
  // The lever now stands exactly on the new limit of 45, but it was pulled there rather than
  // turned there, so it neither counts as at the limit nor solves in the updates that follow.
  EXPECT_FALSE(lever_->IsAtUpperLimit());
  lever_->Wake();
  Step(3);
  EXPECT_FALSE(lever_->IsSolved());
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 45.0f);
}

TEST_F(LeverTest, ReapplyingLimitsInAFrameWithoutTimeClampsTheAngleDirectly) {
  MakeLever();
  lever_->SetAngle(80.0f);
  // In a frame of zero length no movement by speed can bring the lever in, so the limit setters
  // have to change the angle themselves.
  Step(1, 0.0f);  // the clock now reads a zero frame time
  lever_->SetMaxAngle(30.0f);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 30.0f);
  // This puts the lower limit above the upper one of 30; the lever still goes to the limit set
  // last, from 30 up to 50.
  lever_->SetMinAngle(50.0f);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 50.0f);
}

TEST_F(LeverTest, ALimitIsNotChangedByTheSameValueAndRefusesNonFiniteOnes) {
  MakeLever();
  lever_->SetAngle(80.0f);
  lever_->SetMaxAngle(90.0f);
  // A refused limit must leave both the old limit and the angle as they were, and the error has to
  // name the setter.
  lever_->SetMaxAngle(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(lever_->MaxAngle(), 90.0f);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 80.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SetMaxAngle"));
}

TEST_F(LeverTest, TheAtLimitFlagsAndLimitsAreSavedSoARestoredLeverRaisesNothing) {
  MakeLever();
  lever_->SetAngle(90.0f);
  lever_->Wake();
  Step();
  TakeEvents();
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moving to the other limit changes the flags as well as the angle, so the load has all of them
  // to put back. If the upper flag were not restored, the next update would see an arrival at 90
  // and raise its event.
  lever_->SetAngle(0.0f);
  lever_->Wake();
  Step();
  TakeEvents();
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  lever_->Wake();
  Step();
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 90.0f);
  EXPECT_TRUE(lever_->AtUpperLimit());
  EXPECT_TRUE(TakeEvents().empty());
}

// The lever with a solution angle between its limits, turned by a finger: it solves once it is
// let go at its angle, not elsewhere in its range, and not while the finger is still on it.
TEST_F(LeverTest, TheSolutionAngleVariantSolvesWhenAFingerTurnsItToItsAngle) {
  auto* lever = MakeItem<PuzzleItemRotateBetweenPointsWithSolution>("Item");
  lever->SetMaxAngle(90.0f);
  lever->SetTargetAngles({60.0f});
  lever->SetDamping(1.0f);  // rests where it is let go
  int rested_solved = 0;
  lever->SolvedAndStoppedMoving.Add(
      [&rested_solved](engine::Object*, const engine::EventArgs&) { ++rested_solved; });
  Step();
  // TurnTo reads lever_, which this test leaves unset, so the start angle is passed in. Each call
  // puts a finger down, so an Up has to come between two calls.
  auto turn = [this](float from, float to) {
    Down(OnCircle(kFront, 0.4f, from));
    for (int i = 1; i <= 30; ++i) MoveTo(OnCircle(kFront, 0.4f, from + (to - from) * i / 30));
    Hold();
  };
  turn(0.0f, 35.0f);
  Up();
  Step(5);
  EXPECT_NEAR(lever->TotalAngle(), 35.0f, 0.5f);
  EXPECT_FALSE(lever->IsSolved()) << "let go away from its angle";
  // The drag starts at 35, where the lever was left, and so turns it by the remaining 25 degrees.
  turn(35.0f, 60.0f);
  EXPECT_NEAR(lever->TotalAngle(), 60.0f, 0.5f);
  EXPECT_FALSE(lever->IsSolved()) << "the finger is still on it";
  Up();
  Step(5);
  EXPECT_NEAR(lever->TotalAngle(), 60.0f, 0.5f);
  EXPECT_TRUE(lever->IsSolved());
  EXPECT_EQ(lever->SolvedTargetIndex(), 0);
  // Asks only that the event was raised at least once, not how many times.
  EXPECT_GT(rested_solved, 0);
}

class SegmentLeverTest : public testing::FamilyTest {
 protected:
  PuzzleItemRotateBetweenPointsWithSegments* MakeLever(float min = 0, float max = 90,
                                                       int segments = 5) {
    lever_ = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Item");
    // Limits and count are set before the first step because the size of a segment is worked out
    // from them: the defaults give (90 - 0) / 5 = 18 degrees.
    lever_->SetMinAngle(min);
    lever_->SetMaxAngle(max);
    lever_->SetSegmentCount(segments);
    Step();
    return lever_;
  }
  PuzzleItemRotateBetweenPointsWithSegments* lever_ = nullptr;
};

TEST_F(SegmentLeverTest, ReleasedBetweenPositionsItSettlesOnTheNearestAndSaysSo) {
  MakeLever();  // positions every 18 degrees
  std::vector<std::pair<int, int>> settled;
  lever_->SettledOnSegment.Add(
      [&](engine::Object*, const auto& e) { settled.emplace_back(e.old_segment, e.new_segment); });
  Down(OnCircle(kFront, 0.4f, 0.0f));
  // Twenty moves of 2 degrees bring the finger to 40. That is 40 / 18 = 2.2 segments, so the
  // nearest position is 2, at 36.
  for (int i = 1; i <= 20; ++i) MoveTo(OnCircle(kFront, 0.4f, 2.0f * i));
  Hold();
  EXPECT_NEAR(lever_->TotalAngle(), 40.0f, 0.5f);
  Up();
  Step(30);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 36.0f);
  EXPECT_EQ(lever_->CurrentSegment(), 2);
  // The old index is the position it last settled on, 0. Position 1 was only passed on the way and
  // does not appear.
  EXPECT_EQ(settled, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(SegmentLeverTest, TheSettleTargetIsThePlainDifferenceSoWideRangesReturnToStart) {
  // Positions at 0 and 270: the short way from 270 to 0 would push into the upper limit.
  MakeLever(0, 270, 1);
  // The shortest turn from 270 to 0 is 90 degrees upward, against the limit, while the plain
  // difference is 270 degrees downward and stays in range.
  lever_->SetAngle(270.0f);
  lever_->ReturnToStartSegment();
  lever_->Wake();
  Step(120);
  EXPECT_NEAR(lever_->TotalAngle(), 0.0f, 1e-3f);
}

TEST_F(SegmentLeverTest, SetAngleAndSolveNotifiesAndSolvesOnlyWithASubscriber) {
  MakeLever();
  lever_->SetSolutionSegment(3);
  lever_->SetAngleAndSolve(3, true);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 54.0f);
  EXPECT_EQ(lever_->CurrentSegment(), 3);
  EXPECT_FALSE(lever_->IsSolved());  // nobody listens: the solved state is left alone
  int changes = 0;
  lever_->SegmentChanged.Add([&](engine::Object*, const auto&) { ++changes; });
  // The lever is on segment 3 already, yet the event is raised once more and the item solves: a
  // notifying call does not depend on the segment having changed.
  lever_->SetAngleAndSolve(3, true);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(lever_->IsSolved());
  // Without notify the lever leaves the solution segment and the solved state stays as it was.
  lever_->SetAngleAndSolve(1, false);
  EXPECT_TRUE(lever_->IsSolved());
}

TEST_F(SegmentLeverTest, TheSpringMoveAimsAtTheSegmentMeasuredFromZero) {
  // Limits 30..120 in three segments of 30: segment 2 is aimed at 60, not at 90.
  MakeLever(30, 120, 3);
  lever_->MoveToSegment(2);
  // 2 x 30 = 60, whereas rest position 2 lies at 30 + 2 x 30 = 90.
  EXPECT_FLOAT_EQ(lever_->SpringTarget(), 60.0f);
  Step(600);
  EXPECT_FALSE(lever_->IsSpringMoving());
  EXPECT_NEAR(lever_->TotalAngle(), 60.0f, 1.5f);
  lever_->MoveToSegment(3);  // positions go to 3, the spring only to count - 1
  EXPECT_FALSE(lever_->IsSpringMoving());
}

TEST_F(SegmentLeverTest, ASegmentCountOfZeroIsLoggedAndOneIsUsed) {
  MakeLever(0, 90, 0);
  // The setter stores the zero as given; it has become 1 by the end of the first step, which keeps
  // the division of the range by the count defined.
  EXPECT_EQ(lever_->SegmentCount(), 1);
  EXPECT_FLOAT_EQ(lever_->SegmentAngle(), 90.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "segment count"));
}

TEST_F(SegmentLeverTest, ALeverRestoredBeforeItsStartTurnsFromItsFirstPose) {
  MakeLever();
  lever_->SetAngleAndSolve(4, false);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();

  lever_ = RemakeRestoredBeforeStart<PuzzleItemRotateBetweenPointsWithSegments>(*saved);
  // The remade lever has only its saved state, so the range and count are given again before its
  // first step.
  lever_->SetMinAngle(0);
  lever_->SetMaxAngle(90);
  lever_->SetSegmentCount(5);
  Step();
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 72.0f);
  EXPECT_NEAR(AngleOfPose(lever_, engine::Vector3::Forward()), 72.0f, 1e-2f);
  // Shows which pose the angles are measured from: had the restored pose at 72 been taken as the
  // zero pose, this would turn the lever to 72 + 18 = 90.
  lever_->SetSegment(1, 18.0f);
  EXPECT_NEAR(AngleOfPose(lever_, engine::Vector3::Forward()), 18.0f, 1e-2f);
}

TEST_F(SegmentLeverTest, SegmentIndicesAndSettledSegmentsRoundTripThroughTheSave) {
  MakeLever();
  lever_->SetAngleAndSolve(4, false);
  lever_->Wake();
  Step();
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moves the lever away so that the load has something to undo. No step follows the load, so
  // loading alone has to restore segment and angle.
  lever_->SetAngleAndSolve(1, false);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_EQ(lever_->CurrentSegment(), 4);
  EXPECT_FLOAT_EQ(lever_->TotalAngle(), 72.0f);
}

}  // namespace
}  // namespace cindral
