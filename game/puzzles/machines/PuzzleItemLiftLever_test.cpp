// The lift lever, pulled by real touches, and the lift switch that is never saved.
#include "game/puzzles/machines/PuzzleItemLiftLever.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/machines/PuzzleItemLiftSwitch.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::Vector3;


// One lever with the default target of -90, and a clip whose plays the tests count.
class LiftLeverTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    lever_ = MakeItem<PuzzleItemLiftLever>("Item");
    lever_->SetThresholdClip(&click_);
    Step();
  }

  void ReleaseAt(float angle) { FamilyTest::ReleaseAt(lever_, angle, 1200); }
  void TurnTo(float degrees) { FamilyTest::TurnTo(lever_, kFront, 0.4f, degrees); }

  engine::AudioClip click_{"Click", 10.0f};
  PuzzleItemLiftLever* lever_ = nullptr;
};

// The cases sit on, before and just past the threshold, so a change of the strict comparison in
// ApplyFreeMotion shows up here.
TEST_F(LiftLeverTest, ReleasedPastTheThresholdItIsPulledToTheTargetAndOtherwiseBack) {
  EXPECT_FLOAT_EQ(lever_->PullThreshold(), -45.0f);  // half the target
  struct Case {
    float released_at;
    float rests_at;
    bool solved;
  };
  // Exactly on the threshold counts as the near side.
  const Case cases[] = {{-45.0f, 0.0f, false}, {-20.0f, 0.0f, false}, {-46.0f, -90.0f, true}};
  // One lever goes through every case and stays solved once it is, so the solving case has to come
  // last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.released_at);
    ReleaseAt(c.released_at);
    EXPECT_NEAR(lever_->TotalAngle(), c.rests_at, 0.02f);
    EXPECT_EQ(lever_->IsSolved(), c.solved);
  }
}

TEST_F(LiftLeverTest, AFingerPullsItDownWithOneClickAndItSolvesOnlyWhenLetGo) {
  Down(OnCircle(kFront, 0.4f, 0.0f));
  // From 0 to -60 the lever passes -45 once, which gives the first click.
  TurnTo(-60.0f);
  EXPECT_EQ(ClipPlays(click_), 1);
  // Half a degree from the target is inside the tolerance of 2, so only the touch holds the solve
  // back.
  TurnTo(-89.5f);
  EXPECT_FALSE(lever_->IsSolved());  // held near the target
  TurnTo(-30.0f);                    // back up past the threshold: silent
  EXPECT_EQ(ClipPlays(click_), 1);
  // The lever came back to -30, so it passes the threshold again and clicks a second time.
  TurnTo(-70.0f);
  EXPECT_EQ(ClipPlays(click_), 2);
  Up();
  EXPECT_TRUE(StepUntil([&] { return lever_->IsSolved(); }, 600));
  // The solve already comes within 2 degrees of the target. This second wait lets the spring
  // finish and the lever go to sleep, which the check to 0.02 needs.
  EXPECT_TRUE(StepUntil([&] { return !lever_->Enabled(); }, 600));
  EXPECT_NEAR(lever_->TotalAngle(), -90.0f, 0.02f);
  EXPECT_EQ(ClipPlays(click_), 2);
}

TEST_F(LiftLeverTest, OnceSolvedItStaysSolvedAndTheLeverStaysInItsRange) {
  ReleaseAt(-80.0f);
  ASSERT_TRUE(lever_->IsSolved());
  // -10 is on the near side of the threshold, so the spring brings the lever back to 0 while the
  // puzzle stays solved.
  ReleaseAt(-10.0f);
  EXPECT_NEAR(lever_->TotalAngle(), 0.0f, 0.02f);
  EXPECT_TRUE(lever_->IsSolved());
  Down(OnCircle(kFront, 0.4f, 0.0f));
  // Both drags aim outside the range, and the limit correction has to hold the lever at 0 and at
  // -90; 1e-3 allows for rounding.
  TurnTo(40.0f);  // up beyond 0
  EXPECT_LE(lever_->TotalAngle(), 1e-3f);
  TurnTo(-150.0f);  // down beyond the target
  EXPECT_GE(lever_->TotalAngle(), -90.0f - 1e-3f);
}

TEST_F(LiftLeverTest, ACustomThresholdWithoutTheSpringRestsWhereLetGo) {
  auto* lever = MakeItem<PuzzleItemLiftLever>("Other", {3, 0, 5});
  lever->SetUseCustomThreshold(true);
  lever->SetPullThreshold(-70.0f);
  lever->SetAutoMove(false);
  lever->SetSolveOnRelease(false);
  Step();
  // With the custom flag set, Start leaves -70 alone and does not take -45, half the target.
  EXPECT_FLOAT_EQ(lever->PullThreshold(), -70.0f);
  // Without the spring no velocity is added, so the lever falls asleep at -60 and does not return
  // to 0.
  lever->SetAngle(-60.0f);
  lever->Wake();
  StepUntil([&] { return !lever->Enabled(); }, 600);
  EXPECT_NEAR(lever->TotalAngle(), -60.0f, 1e-3f);
  // One degree from the target is within the tolerance, and with SolveOnRelease off the touch
  // state plays no part.
  lever->SetAngle(-89.0f);
  lever->Wake();
  Step();
  EXPECT_TRUE(lever->IsSolved());
}

class LiftSwitchTest : public testing::FamilyTest {};

// The plain switch is the control: it comes back thrown, which proves that the state was written
// and applied, so the lift switch is in its scene pose because it was not saved.
TEST_F(LiftSwitchTest, AThrownLiftSwitchIsBackInItsScenePoseAfterAReload) {
  // Builds the same two switches under the same names in the first scene and in the reloaded one.
  auto make = [&] {
    auto* lift = MakeItem<PuzzleItemLiftSwitch>("Item");
    auto* plain = MakeItem<PuzzleItemSwitch>("Other", {3, 0, 5});
    Step();
    return std::pair{lift, plain};
  };
  auto [lift, plain] = make();
  for (PuzzleItemSwitch* s : {static_cast<PuzzleItemSwitch*>(lift), plain}) {
    s->SetAngle(80.0f);
    s->Wake();
  }
  StepUntil([&] { return lift->IsSolved() && plain->IsSolved(); }, 600);
  manager_->FlushPending();
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();

  Restart();
  MakeGameScene();
  auto [new_lift, new_plain] = make();
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  manager_->FlushPending();
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  EXPECT_TRUE(new_plain->IsOn());
  EXPECT_FLOAT_EQ(new_plain->TotalAngle(), 90.0f);
  EXPECT_FALSE(new_lift->IsOn());
  EXPECT_FALSE(new_lift->IsSolved());
  EXPECT_EQ(new_lift->TotalAngle(), 0.0f);
  EXPECT_EQ(new_lift->GetTransform()->LocalRotation(), engine::Quaternion::Identity());
}

}  // namespace
}  // namespace cindral
