// The free-rotate items: damping and gravity, limits with bounce, springs, solution angles,
// one-way turning and the one-way lock.
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPointsWithSpring.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSound.h"
#include "game/puzzles/families/PuzzleItemOneWayRotate.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSolution.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;


class FreeRotateTest : public testing::FamilyTest {
 protected:
  // Steps once before handing the item over, so that Start has run before a test sets an angle or
  // a velocity.
  template <class T>
  T* Make() {
    T* item = MakeItem<T>("Item");
    Step();
    return item;
  }

  // Spins the item from an angle at a velocity, without a finger.
  template <class T>
  void Spin(T* item, float angle, float velocity) {
    item->SetAngle(angle);
    item->SetAngularVelocity(velocity);
    // An item at rest goes to sleep, so it is woken here for the next Step to update it.
    item->Wake();
  }
};

// A damping of 0.99 leaves 0.01 of the speed after a whole second, so a single frame leaves
// pow(0.01, dt) of it. The speed-scaled row expects only half that damping, 0.495, at 720 degrees
// a second.
TEST_F(FreeRotateTest, DampingTakesAFractionOfTheSpeedPerSecond) {
  struct Case {
    float damping;
    bool speed_scaled;
    float velocity;
    float expected;
  };
  const float dt = kFrameTime;
  const Case cases[] = {
      {0.0f, false, 100.0f, 100.0f},  // no damping
      {1.0f, false, 100.0f, 0.0f},    // stops in the first released frame
      {0.99f, false, 100.0f, 100.0f * std::pow(0.01f, dt)},
      {0.99f, true, 720.0f, 720.0f * std::pow(1.0f - 0.495f, dt)},  // half at full speed
  };
  for (const Case& c : cases) {
    auto* wheel = Make<PuzzleItemFreeRotate>();
    wheel->SetDamping(c.damping);
    wheel->SetSpeedScaledDamping(c.speed_scaled);
    Spin(wheel, 0.0f, c.velocity);
    Step();
    EXPECT_NEAR(wheel->AngularVelocity(), c.expected, 1e-2f) << c.damping;
    // Switched off so that this row's item takes no part in the steps of the next rows.
    wheel->GetGameObject()->SetActive(false);
  }
}

TEST_F(FreeRotateTest, GravityPullsTheCentreOfMassDownAndAMissingCentreIsLoggedOnce) {
  auto* wheel = Make<PuzzleItemFreeRotate>();
  wheel->SetDamping(0.0f);
  wheel->SetUseGravity(true);
  wheel->Wake();
  // Three frames without a centre of mass must log one error between them, not one each.
  Step(3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  EXPECT_EQ(wheel->AngularVelocity(), 0.0f);
  // A centre of mass beside the axis gives a torque about it.
  engine::GameObject* centre = engine::GameObject::CreateIn(game_scene_, "Centre");
  centre->GetTransform()->SetPosition({1, 0, 5});
  wheel->SetCentreOfMass(centre->GetTransform());
  Step();
  // The velocity was still 0 after the frames without a centre, so this is the gain of a single
  // frame.
  EXPECT_NEAR(wheel->AngularVelocity(), 3000.0f * kFrameTime, 1e-2f);
}

TEST_F(FreeRotateTest, ALimitStopsSlowArrivalsAndBouncesFastOnes) {
  struct Case {
    float velocity;
    float bounciness;
    float leaves_at;
  };
  // Bounciness is the share of the speed that is lost: 100 at 0.9 leaves at -10, 100 at 1.0 stops,
  // and -100 at 0.5 comes back at 50. The first row would leave at -3 by that rule, but it arrives
  // too slowly to bounce and stops.
  const Case cases[] = {{30, 0.9f, 0}, {100, 0.9f, -10}, {100, 1.0f, 0}, {-100, 0.5f, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocity);
    auto* flap = Make<PuzzleItemFreeRotateBetweenPoints>();
    flap->SetDamping(0.0f);
    flap->SetBounciness(c.bounciness);
    // Each start is 0.1 degrees inside the limit it heads for, so that even the slow row lands on
    // it within one frame.
    Spin(flap, c.velocity > 0 ? 89.9f : 0.1f, c.velocity);
    Step();  // lands on the limit
    EXPECT_FLOAT_EQ(flap->TotalAngle(), c.velocity > 0 ? 90.0f : 0.0f);
    Step();  // the response
    EXPECT_NEAR(flap->AngularVelocity(), c.leaves_at, 1e-3f);
    flap->GetGameObject()->SetActive(false);
  }
}

TEST_F(FreeRotateTest, ItSolvesAtTheMaximumOnlyOnceSlowerThanTheBounceSpeed) {
  auto* flap = Make<PuzzleItemFreeRotateBetweenPoints>();
  flap->SetDamping(0.0f);
  Spin(flap, 89.9f, 100.0f);
  Step();
  EXPECT_FLOAT_EQ(flap->TotalAngle(), 90.0f);
  EXPECT_FALSE(flap->IsSolved());  // still arriving at 100 degrees a second
  // The landing frame keeps the arrival speed; the response to the limit comes one frame later,
  // and only then is the item slow enough to be solved.
  Step();
  EXPECT_TRUE(flap->IsSolved());
}

TEST_F(FreeRotateTest, LeavingTheMaximumUnsolvesUnlessSolvingDisablesTheItem) {
  for (bool disable_on_solve : {false, true}) {
    SCOPED_TRACE(disable_on_solve);
    auto* flap = Make<PuzzleItemFreeRotateBetweenPoints>();
    flap->SetDisableOnSolve(disable_on_solve);
    flap->SetDamping(0.0f);
    flap->SetBounciness(1.0f);
    Spin(flap, 90.0f, 0.0f);
    Step();
    ASSERT_TRUE(flap->IsSolved());
    flap->SetAngle(80.0f);
    Step();
    // In the second pass solving has disabled the item, so the move to 80 goes unanswered and it
    // stays solved. The expected value is therefore the flag itself.
    EXPECT_EQ(flap->IsSolved(), disable_on_solve);
    flap->GetGameObject()->SetActive(false);
  }
}

TEST_F(FreeRotateTest, LimitEventsFireOncePerArrivalAndDeparture) {
  auto* flap = Make<PuzzleItemFreeRotateBetweenPoints>();
  flap->SetDamping(0.0f);
  std::vector<std::string> events;
  flap->HitUpperLimit.Add([&](engine::Object*, const auto&) { events.push_back("hit upper"); });
  flap->LeftUpperLimit.Add([&](engine::Object*, const auto&) { events.push_back("left upper"); });
  // This handler is there to stay silent: the item starts at 0, and being set straight to 89 must
  // not count as leaving the lower limit.
  flap->LeftLowerLimit.Add([&](engine::Object*, const auto&) { events.push_back("left lower"); });
  Spin(flap, 89.0f, 60.0f);
  Step(5);
  flap->SetAngularVelocity(-120.0f);
  // Long enough to leave the upper limit, too short to come down to the lower one.
  Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"hit upper", "left upper"}));
}

TEST_F(FreeRotateTest, CancellingTouchesAtALimitNeedsSomeoneListeningForTheHit) {
  auto* flap = Make<PuzzleItemFreeRotateBetweenPoints>();
  flap->SetCancelTouchesAtLimit(true);
  // The arc runs to 120, 30 degrees past the limit, so the finger is still pushing when the item
  // is stopped at 90.
  DragArc(kFront, 0.4f, 0.0f, 120.0f, 40);
  EXPECT_FLOAT_EQ(flap->TotalAngle(), 90.0f);
  EXPECT_EQ(flap->GetTouchInterface()->TouchCount(), 1);  // no handler: the finger stays
  Up();
  // Back to the start, so that the same drag reaches the limit afresh, this time with a handler
  // attached.
  flap->SetAngle(0.0f);
  int hits = 0;
  flap->HitUpperLimit.Add([&](engine::Object*, const auto&) { ++hits; });
  DragArc(kFront, 0.4f, 0.0f, 120.0f, 40);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(flap->GetTouchInterface()->TouchCount(), 0);
}

TEST_F(FreeRotateTest, TheSpringPullsTowardItsTargetAndUnsolvingWakesTheItem) {
  auto* lid = Make<PuzzleItemFreeRotateBetweenPointsWithSpring>();
  lid->SetSpringStrength(20.0f);
  lid->SetSpringTargetAngle(45.0f);
  lid->SetDamping(0.9f);
  lid->Wake();
  Step(600);
  EXPECT_NEAR(lid->TotalAngle(), 45.0f, 0.5f);
  EXPECT_FALSE(lid->Enabled());  // came to rest and slept
  // The flag is set directly so that Unsolve has a solved state to undo; the waking it causes is
  // what is checked.
  lid->SetSolvedFlag();
  lid->Unsolve();
  EXPECT_TRUE(lid->Enabled());
}

class SolutionAngleTest : public FreeRotateTest {
 protected:
  // Full damping takes away any velocity within one frame, so a dial stays at the angle where
  // SolvedAt puts it.
  PuzzleItemFreeRotateWithSolution* MakeDial(std::vector<float> targets) {
    auto* dial = MakeItem<PuzzleItemFreeRotateWithSolution>("Item");
    dial->SetTargetAngles(std::move(targets));
    dial->SetDamping(1.0f);
    Step();
    return dial;
  }
  bool SolvedAt(PuzzleItemFreeRotateWithSolution* dial, float total) {
    Spin(dial, total, 0.0f);
    Step();
    return dial->IsSolved();
  }
};

TEST_F(SolutionAngleTest, WithoutSnappingBeingNearATargetOnAnyTurnSolves) {
  auto* dial = MakeDial({200, 90});
  EXPECT_TRUE(SolvedAt(dial, 89.5f));
  EXPECT_EQ(dial->SolvedTargetIndex(), 1);
  // One full turn above 90.5, so 0.5 from the target of 90 and within the default distance of 1;
  // 92 below is 2 away.
  EXPECT_TRUE(SolvedAt(dial, 450.5f));
  EXPECT_FALSE(SolvedAt(dial, 92.0f));
  EXPECT_EQ(dial->SolvedTargetIndex(), -1);
}

TEST_F(SolutionAngleTest, APeriodMakesATargetCountEverySoManyTurns) {
  struct Case {
    int period, start_period;
    float total;
    bool solved;
  };
  // With a period of 2 the target counts at 0 and 720 but not at 360. A start period of 1 moves
  // that to 360 and leaves out 0 and 720; below zero the shift is mirrored, so -360 counts as
  // well. A period of 1 accepts every turn.
  const Case cases[] = {{2, 0, 0, true},    {2, 0, 720, true}, {2, 0, 360, false},
                        {2, 1, 360, true},  {2, 1, 0, false},  {2, 1, -360, true},
                        {2, 1, 720, false}, {1, 0, -720, true}};
  auto* dial = MakeDial({0});
  for (const Case& c : cases) {
    dial->SetPeriod(c.period);
    dial->SetStartPeriod(c.start_period);
    EXPECT_EQ(SolvedAt(dial, c.total), c.solved)
        << c.period << " " << c.start_period << " " << c.total;
  }
}

TEST_F(SolutionAngleTest, SnappingPullsTheItemInAndSolvesOnceItIsSlow) {
  auto* dial = MakeDial({90});
  dial->SetSnapSpeed(300.0f);
  dial->SetSnapDistance(10.0f);
  dial->SetSolveDistance(0.5f);
  dial->SetDamping(0.0f);
  // 84 is 6 short of the target: inside the snap distance of 10 but outside the solve distance of
  // 0.5, so the first frame can only start the pull.
  Spin(dial, 84.0f, 0.0f);
  Step();
  EXPECT_GT(dial->AngularVelocity(), 0.0f);
  EXPECT_FALSE(dial->IsSolved());
  EXPECT_TRUE(StepUntil([&] { return dial->IsSolved(); }, 2000));
  EXPECT_NEAR(dial->TotalAngle(), 90.0f, 0.5f);
  EXPECT_LT(std::fabs(dial->AngularVelocity()), 1.0f);
}

TEST_F(SolutionAngleTest, ATouchUnsolvesAndTheSolvedStillItemKeepsSayingSo) {
  auto* dial = MakeDial({0});
  int still = 0;
  dial->SolvedAndStoppedMoving.Add([&](engine::Object*, const auto&) { ++still; });
  EXPECT_TRUE(SolvedAt(dial, 0.2f));
  Step(3);
  // The frame inside SolvedAt and the three steps here each raise the event once.
  EXPECT_EQ(still, 4);
  Down(kFront + Vector3(0.3f, 0, 0));
  // The touch is enough to unsolve, although the dial has not been turned away, because unsolving
  // while touched is on by default.
  EXPECT_FALSE(dial->IsSolved());
  EXPECT_EQ(dial->SolvedTargetIndex(), -1);
}

TEST_F(SolutionAngleTest, NoTargetsNeverSolveAndTheStartAngleIsApplied) {
  auto* dial = MakeItem<PuzzleItemFreeRotateWithSolution>("Item");
  dial->SetStartAngle(30.0f);
  Step();
  EXPECT_FLOAT_EQ(dial->TotalAngle(), 30.0f);
  // Woken so that Update really runs with an empty target list, in which nothing can match.
  dial->Wake();
  Step();
  EXPECT_FALSE(dial->IsSolved());
  // The start angle is the pose the angle reads: setting 30 again does not turn it further.
  engine::Quaternion pose = dial->GetTransform()->LocalRotation();
  dial->SetAngle(30.0f);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(dial->GetTransform()->LocalRotation(), pose, 1e-5f));
}

TEST_F(SolutionAngleTest, TheBetweenPointsVariantIsHeldInsideItsLimits) {
  auto* lever = Make<PuzzleItemRotateBetweenPointsWithSolution>();
  lever->SetDamping(0.0f);
  lever->SetMaxAngle(45.0f);
  Spin(lever, 40.0f, 300.0f);
  // Five frames of 1/60 s at 300 degrees a second would carry the lever from 40 to 65 if nothing
  // held it.
  Step(5);
  EXPECT_FLOAT_EQ(lever->TotalAngle(), 45.0f);
}

class OneWayTest : public FreeRotateTest {
 protected:
  // The maximum and the damping are set before the first Step, so the crank has them from its
  // first frame.
  PuzzleItemOneWayRotate* MakeCrank(float max_angle = 90.0f) {
    crank_ = MakeItem<PuzzleItemOneWayRotate>("Item");
    crank_->SetMaxAngle(max_angle);
    crank_->SetDamping(1.0f);
    Step();
    return crank_;
  }
  PuzzleItemOneWayRotate* crank_ = nullptr;
};

TEST_F(OneWayTest, ItTurnsForwardOnlyAndABackwardVelocityIsCancelledAtOnce) {
  MakeCrank();
  // Without damping, only the one-way rule can have brought the velocity to 0.
  crank_->SetDamping(0.0f);
  Spin(crank_, 40.0f, -200.0f);
  Step();
  EXPECT_FLOAT_EQ(crank_->TotalAngle(), 40.0f);
  EXPECT_EQ(crank_->AngularVelocity(), 0.0f);
  DragArc(kFront, 0.4f, 40.0f, 10.0f, 15);  // backwards by hand
  Hold();
  EXPECT_NEAR(crank_->TotalAngle(), 40.0f, 1e-3f);
}

TEST_F(OneWayTest, ReachingTheMaximumRaisesOneHitAndSolvesOnlyOnceReleased) {
  MakeCrank();
  crank_->SetSolveOnlyWhenReleased(true);
  int hits = 0;
  crank_->HitUpperLimit.Add([&](engine::Object*, const auto&) { ++hits; });
  DragArc(kFront, 0.4f, 0.0f, 120.0f, 40);
  // The finger goes on pressing at the limit, which must neither add a second hit nor solve the
  // item yet.
  Hold();
  EXPECT_FLOAT_EQ(crank_->TotalAngle(), 90.0f);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(crank_->IsSolved());
  Up();
  EXPECT_TRUE(crank_->IsSolved());
}

TEST_F(OneWayTest, CancellingTouchesAtTheLimitNeedsAListener) {
  MakeCrank();
  crank_->SetCancelTouchesAtLimit(true);
  DragArc(kFront, 0.4f, 0.0f, 120.0f, 40);
  EXPECT_EQ(crank_->GetTouchInterface()->TouchCount(), 1);
  // Solved with the finger still down, since this crank was not told to wait for the release.
  EXPECT_TRUE(crank_->IsSolved());
}

class OneWayLockTest : public FreeRotateTest {};

TEST_F(OneWayLockTest, TurningUpThroughTheLockPutsItBackJustBelowIt) {
  // Each start is 10 degrees below a turn boundary, in turns 0, -1 and 1. All three end at the
  // same total of -0.01, because the lock sets the total angle and does not keep the turn the item
  // was on.
  for (float start : {350.0f, -10.0f, 710.0f}) {
    SCOPED_TRACE(start);
    auto* key = Make<PuzzleItemFreeRotateWithSound>();
    key->SetDamping(0.0f);
    key->SetReturnOnRelease(false);
    Spin(key, start, 720.0f);
    Step(2);
    EXPECT_NEAR(key->TotalAngle(), -0.01f, 1e-3f);
    EXPECT_NEAR(key->Angle(), 359.99f, 1e-3f);
    EXPECT_EQ(key->Turns(), -1);
    EXPECT_EQ(key->AngularVelocity(), 0.0f);
    key->GetGameObject()->SetActive(false);
  }
}

TEST_F(OneWayLockTest, InsideTheCarryWindowTheFingerNoLongerSteers) {
  auto* key = Make<PuzzleItemFreeRotateWithSound>();
  key->SetAngle(3.0f);                   // inside 0..LockAngle + CarryWindow
  DragArc(kFront, 0.4f, 3.0f, 4.0f, 2);  // pulling the other way
  // The default lock direction carries the item downward at the default carry speed of 30 or more,
  // even though the finger moves from 3 up to 4.
  EXPECT_LE(key->AngularVelocity(), -30.0f);
  EXPECT_LT(key->TotalAngle(), 3.0f);
}

}  // namespace
}  // namespace cindral
