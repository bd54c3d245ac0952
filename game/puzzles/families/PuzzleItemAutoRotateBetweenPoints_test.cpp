// The pushed lid: past its angle it drives on to the maximum, short of it back to the start,
// held where it is without auto return, and to the minimum with the lower solve.
#include "game/puzzles/families/PuzzleItemAutoRotateBetweenPoints.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Time.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;


class AutoRotateTest : public testing::FamilyTest {
 protected:
  PuzzleItemAutoRotateBetweenPoints* MakeLid(float min, float max) {
    lid_ = MakeItem<PuzzleItemAutoRotateBetweenPoints>("Item");
    lid_->SetMinAngle(min);
    lid_->SetMaxAngle(max);
    lid_->SetAngleToPushToMax(30.0f);
    lid_->SetPushSpeed(200.0f);
    lid_->SetCancelTouchesOnSolve(false);
    Step();
    return lid_;
  }

  PuzzleItemAutoRotateBetweenPoints* lid_ = nullptr;
};

TEST_F(AutoRotateTest, ALidLetGoDrivesItselfToOneEndOrStays) {
  struct Case {
    const char* name;
    float min;
    float released_at;
    bool no_return;
    bool lower_solve;
    float ends_at;
  };
  const Case cases[] = {
      {"past the angle: on to the maximum", 0, 40, false, false, 90},
      {"short of it: back to the start", 0, 20, false, false, 0},
      {"exactly at it: back, not on", 0, 30, false, false, 0},
      {"no auto return: stays", 0, 20, true, false, 20},
      {"lower solve below minus the angle: to the minimum", -90, -40, false, true, -90},
      {"lower solve, short of the angle: pushed back down", -90, 10, false, true, -90},
      {"without the lower solve below minus the angle: down", -90, -40, false, false, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    MakeLid(c.min, 90.0f);
    lid_->SetDisableAutoReturn(c.no_return);
    lid_->SetSolveAtLowerLimit(c.lower_solve);
    lid_->SetAngle(c.released_at);
    lid_->Wake();
    Step(180);
    EXPECT_NEAR(lid_->TotalAngle(), c.ends_at, 1e-3f);
  }
}

TEST_F(AutoRotateTest, TheFingerTurnsItPastTheAngleAndThePushTakesItToTheTopAndSolves) {
  MakeLid(0.0f, 90.0f);
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(lid_, kFront, 0.4f, 45.0f);
  Up();
  EXPECT_TRUE(StepUntil([&] { return lid_->IsSolved(); }, 120));
  EXPECT_NEAR(lid_->TotalAngle(), 90.0f, 2.0f);
}

// The push does not wait for the finger to let go: each frame of a resting finger still ends
// with the push on the velocity (the finger's drag sets it afresh the next frame).
TEST_F(AutoRotateTest, ThePushActsWhileAFingerRestsOnTheLid) {
  struct Case {
    float held_at;
    float sign;
  };
  for (const Case& c : {Case{45.0f, 1.0f}, Case{15.0f, -1.0f}}) {
    SCOPED_TRACE(c.held_at);
    Restart();
    MakeDefinitionsAndScene();
    MakeLid(0.0f, 90.0f);
    Down(OnCircle(kFront, 0.4f, 0.0f));
    TurnTo(lid_, kFront, 0.4f, c.held_at);
    ASSERT_TRUE(lid_->IsTouched());
    float push = 200.0f * engine::Time::DeltaTime();
    EXPECT_NEAR(lid_->AngularVelocity(), c.sign * push, 0.5f * push);
    Up();
  }
}

TEST_F(AutoRotateTest, ItsMenuAndDescriptionTextsAreTheAuthoredOnes) {
  const engine::TypeInfo* info =
      engine::TypeRegistry::Global().Find("PuzzleItemAutoRotateBetweenPoints");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Category(), "Cindral/Puzzle Items/Puzzle Item Auto Rotate bw Points");
  EXPECT_EQ(info->Description(),
            "Rotate between points, with auto rotate to max limit if released passed a certain "
            "angle");
}

}  // namespace
}  // namespace cindral
