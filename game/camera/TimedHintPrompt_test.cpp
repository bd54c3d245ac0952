/*
 * Drives a prompt through the controller's face changes and looks at the hint manager for the
 * result. The fixture makes two faces and a prompt with a one-second delay, and makes the first
 * face current before a test calls Begin, so that this change does not cancel the countdown.
 */
#include "game/camera/TimedHintPrompt.h"

#include <gtest/gtest.h>

#include "game/camera/CameraTestSupport.h"
#include "game/playeraids/HintTextManager.h"

namespace cindral {
namespace {

using engine::GameObject;

class TimedHintPromptTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    first_ = MakeFace("First", {0, 0, 0}, {0, 0, -10});
    second_ = MakeFace("Second", {20, 0, 0}, {0, 0, -10});
    hints_ = GameObject::CreateIn(scene_, "Hints")->AddComponent<HintTextManager>();
    prompt_ = GameObject::CreateIn(scene_, "Prompt")->AddComponent<TimedHintPrompt>();
    prompt_->SetPrompt(1.0f, "TITLE", "TEXT");
    // Gives the prompt its first frame, in which Start disables it.
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(first_->GetGameObject()));
  }

  Face* first_ = nullptr;
  Face* second_ = nullptr;
  HintTextManager* hints_ = nullptr;
  TimedHintPrompt* prompt_ = nullptr;
};

TEST_F(TimedHintPromptTest, ShowsAfterTheDelayAndHidesAtTheNextFaceChange) {
  EXPECT_FALSE(prompt_->Enabled());
  prompt_->Begin();
  prompt_->Begin();  // one subscription, the countdown restarted
  Step(55);
  EXPECT_FALSE(hints_->IsShowing());
  // 55 steps fall short of the one-second delay and 65 exceed it.
  Step(10);
  EXPECT_TRUE(hints_->IsShowing());
  EXPECT_EQ(hints_->Text(), "TEXT");
  EXPECT_EQ(hints_->Title(), "TITLE");
  EXPECT_FLOAT_EQ(hints_->Remaining(), 0.0f);  // until replaced
  EXPECT_FALSE(prompt_->Enabled());
  EXPECT_TRUE(prompt_->IsSubscribed());
  ASSERT_TRUE(controller_->SetCurrentFace(second_->GetGameObject()));
  EXPECT_FALSE(hints_->IsShowing());
  EXPECT_FALSE(prompt_->IsSubscribed());
}

TEST_F(TimedHintPromptTest, LeavingTheFaceBeforeTheDelayShowsNothing) {
  prompt_->Begin();
  Step(30);
  ASSERT_TRUE(controller_->SetCurrentFace(second_->GetGameObject()));
  // With the 30 before the change this makes 90 steps, more than the 65 that bring up the hint in
  // the test above.
  Step(60);
  EXPECT_FALSE(hints_->IsShowing());
  EXPECT_FALSE(prompt_->Enabled());
}

}  // namespace
}  // namespace cindral
