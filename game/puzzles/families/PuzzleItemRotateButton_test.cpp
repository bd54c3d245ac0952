/*
 * Taps rotate buttons and a cog button, lets frames pass and checks angles, sounds, solving and
 * saved state. The button's angle and the target's pose are compared separately, because the
 * button counts its angle itself and turns the transform alongside. Down and Up run frames of
 * their own, so a step is already under way when Tap returns.
 */
#include "game/puzzles/families/PuzzleItemRotateButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameUtils.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateCogButton.h"
#include "game/save/SceneSaveRegistration.h"

namespace cindral {
namespace {

using engine::Vector3;

// Buttons on (0, 0, 5) and (2, 0, 5), tapped through the touch input manager; the target turns
// about its up axis.
class RotatingButtonTest : public testing::FamilyTest {
 protected:
  // Does not step, so a test can still set the solution angle or the reverse button before Start
  // runs; Start subscribes to the reverse button only once.
  PuzzleItemRotateButton* MakeRotateButton() {
    button_ = MakeItem<PuzzleItemRotateButton>("Item");
    button_->SetPressDirection({0, 0, 1});
    target_ = engine::GameObject::CreateIn(game_scene_, "Target");
    button_->SetTarget(target_->GetTransform());
    button_->SetTurnLoopClip(&loop_);
    button_->SetStopClip(&stop_);
    return button_;
  }
  void Tap(const Vector3& at = {0, 0, 5}) {
    Down(at);
    Up();
  }
  float Pose() const { return AngleOfPose(target_->GetTransform(), {0, 1, 0}); }
  // The button keeps no reference to the source of its stop sound, so the shared 2D sources are
  // searched for one playing this clip. The clip lasts a second and is still playing a few frames
  // after the stop.
  bool StopClipPlayed() const {
    for (engine::AudioSource* s : GameUtils::Sources2D()) {
      if (s->Clip() == &stop_ && s->IsPlaying()) return true;
    }
    return false;
  }

  engine::AudioClip loop_{"Turn", 2.0f};
  engine::AudioClip stop_{"Stop", 1.0f};
  PuzzleItemRotateButton* button_ = nullptr;
  engine::GameObject* target_ = nullptr;
};

TEST_F(RotatingButtonTest, FourReleasesTurnAFullTurnAndTheAnglesWrapDuringTheNextStep) {
  MakeRotateButton();
  button_->SetSolutionAngle(180.0f);
  Step();
  ASSERT_NE(button_->LoopSource(), nullptr);
  // A loop that played on awake would sound before anything turns.
  EXPECT_FALSE(button_->LoopSource()->PlayOnAwake());
  for (int i = 1; i <= 4; ++i) {
    Tap();
    EXPECT_TRUE(button_->IsMoving());
    EXPECT_TRUE(button_->LoopSource()->IsPlaying());
    // Stops just short of the full second, and the three frames below carry it past the end; the
    // margin covers the frames spent in Tap.
    Step(56);  // one second a step
    EXPECT_TRUE(button_->IsMoving()) << i;
    Step(3);
    EXPECT_FALSE(button_->IsMoving()) << i;
    EXPECT_FALSE(button_->LoopSource()->IsPlaying());
    EXPECT_TRUE(StopClipPlayed());
    EXPECT_FLOAT_EQ(button_->CurrentAngle(), 90.0f * static_cast<float>(i));
    // Solving is tested only in an update that begins at rest, so it takes one more after the step
    // has ended. Only the second step, at 180, matches; the third unsolves it again.
    Step();
    EXPECT_EQ(button_->IsSolved(), i == 2) << i;
  }
  EXPECT_EQ(button_->TargetAngle(), 360);
  Step(10);
  EXPECT_FLOAT_EQ(button_->CurrentAngle(), 360.0f);  // stays there while idle
  Tap();
  EXPECT_LT(button_->TargetAngle(), 360);  // 450 became 90 once the angle passed 360
  EXPECT_EQ(button_->TargetAngle(), 90);
  EXPECT_GT(button_->CurrentAngle(), 0.0f);
  EXPECT_LT(button_->CurrentAngle(), 90.0f);
}

TEST_F(RotatingButtonTest, AReleaseDuringAStepChangesNothing) {
  MakeRotateButton();
  Step();
  Tap();
  Step(10);
  Tap();
  // The second release is dropped, not queued: the target angle stays at 90 and the later frames
  // do not take it further.
  EXPECT_EQ(button_->TargetAngle(), 90);
  Step(60);
  EXPECT_FLOAT_EQ(button_->CurrentAngle(), 90.0f);
  EXPECT_NEAR(Pose(), 90.0f, 1e-2f);
}

TEST_F(RotatingButtonTest, TheReverseButtonTurnsBackAndSolvesOnTheWrappedAngle) {
  MakeRotateButton();
  button_->SetSolutionAngle(270.0f);
  auto* reverse = MakeItem<PuzzleItemButton>("Other", {2, 0, 5});
  reverse->SetPressDirection({0, 0, 1});
  button_->SetReverseButton(reverse);
  Step();
  Tap({2, 0, 5});
  // One step back from 0 is -90, which wraps to the solution angle of 270.
  EXPECT_EQ(button_->TargetAngle(), -90);
  Step(70);
  EXPECT_TRUE(button_->IsSolved());
  EXPECT_NEAR(Pose(), -90.0f, 1e-2f);
  Tap();  // forward again: unsolved as soon as it leaves the angle
  EXPECT_FALSE(button_->IsSolved());
}

TEST_F(RotatingButtonTest, AStepTimeOfZeroOrLessCompletesTheStepInOneUpdate) {
  for (float step_time : {0.0f, -1.0f}) {
    MakeRotateButton();
    button_->SetStepTime(step_time);
    Step();
    // Called directly instead of tapped, so no frame passes before the single Step that has to
    // finish the whole turn.
    button_->TurnForward(nullptr, {});
    Step();
    EXPECT_FALSE(button_->IsMoving()) << step_time;
    EXPECT_FLOAT_EQ(button_->CurrentAngle(), 90.0f);
    EXPECT_NEAR(Pose(), 90.0f, 1e-2f);
    // Takes this button out of play before the next pass makes another at the same place.
    button_->GetGameObject()->SetActive(false);
  }
}

TEST_F(RotatingButtonTest, TheAngleIsRestoredOnTopOfTheRestPoseOnce) {
  MakeRotateButton();
  Step();
  Tap();
  Step(70);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  // A second step, to 180, gives the first load something to undo.
  Tap();
  Step(70);
  for (int load = 0; load < 2; ++load) {  // a second load does not turn it twice
    // The load turns from the rest pose kept at Start. Turning from the current pose would leave
    // the target at 180 after the second load.
    RegistrationOf(game_scene_)->ApplySceneState(*saved);
    EXPECT_FLOAT_EQ(button_->CurrentAngle(), 90.0f);
    EXPECT_EQ(button_->TargetAngle(), 90);
    EXPECT_NEAR(Pose(), 90.0f, 1e-2f);
  }
  button_->set_RestoreAngleOnLoad(false);
  Tap();
  Step(70);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  // With restoring off the load leaves the angle where the last tap brought it, at 180, though the
  // record holds 90.
  EXPECT_FLOAT_EQ(button_->CurrentAngle(), 180.0f);
}

TEST_F(RotatingButtonTest, ACogButtonTurnsItsCogOneStepPerPressWithinTheStepTime) {
  auto* cog = engine::GameObject::CreateIn(game_scene_, "Cog")->AddComponent<DrivenCog>();
  cog->SetTeeth(24);
  auto* button = MakeItem<PuzzleItemRotateCogButton>("Item");
  button->SetPressDirection({0, 0, 1});
  button->SetCog(cog);
  button->SetCogStepTime(0.5f);
  button->SetTurnLoopClip(&loop_);
  button->SetStopClips({&stop_});
  Step();
  Down({0, 0, 5});  // the press turns it, not the release
  EXPECT_TRUE(button->IsMoving());
  EXPECT_TRUE(button->LoopSource()->IsPlaying());
  Up();
  Tap();  // pressed again while stepping: ignored
  Step(40);
  EXPECT_FALSE(button->IsMoving());
  // One press is worth 6 here, so a second press that had been accepted would show as 12.
  EXPECT_FLOAT_EQ(button->TargetAngle(), 6.0f);
  EXPECT_NEAR(cog->Position(), 6.0f, 1e-4f);
  EXPECT_FALSE(button->LoopSource()->IsPlaying());
  EXPECT_TRUE(StopClipPlayed());

  button->SetCogStepTime(0.0f);  // completes in one update
  button->TurnCog(nullptr, {});
  Step();
  EXPECT_FALSE(button->IsMoving());
  EXPECT_NEAR(cog->Position(), 12.0f, 1e-4f);
}

TEST_F(RotatingButtonTest, AButtonWithoutItsTargetOrCogLogsOnceAndGoesOn) {
  auto* rotate = MakeItem<PuzzleItemRotateButton>("Item");
  auto* cogs = MakeItem<PuzzleItemRotateCogButton>("Other", {2, 0, 5});
  Step();
  rotate->TurnForward(nullptr, {});
  cogs->TurnCog(nullptr, {});
  // Long enough for the full step of the rotate button. Its angle runs to the end without a
  // target, and an error logged in each update would push the count far above one per button.
  Step(90);
  EXPECT_FALSE(rotate->IsMoving());
  EXPECT_FALSE(cogs->IsMoving());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
