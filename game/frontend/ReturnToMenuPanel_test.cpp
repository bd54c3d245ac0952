/*
 * Drives the panel frame by frame with half-second clips and watches the canvas group's raycast
 * flag and the panel object's active state. The fixture puts the behaviour on a parent and the
 * panel on a child, so hiding the panel leaves the object that runs the coroutine active.
 */
#include "game/frontend/ReturnToMenuPanel.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

class ReturnToMenuPanelTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("EndPanel");
    panel_object_ = engine::GameObject::Create("Panel", object->GetTransform());
    group_ = panel_object_->AddComponent<engine::CanvasGroup>();
    panel_object_->SetActive(false);
    auto* animation = object->AddComponent<engine::Animation>();
    panel_ = object->AddComponent<ReturnToMenuPanel>();
    panel_->SetParts(group_, animation, &show_, &hide_);
    Step();
  }

  engine::AnimationClip show_{"Show", 0.5f};
  engine::AnimationClip hide_{"Hide", 0.5f};
  engine::GameObject* panel_object_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  ReturnToMenuPanel* panel_ = nullptr;
};

TEST_F(ReturnToMenuPanelTest, InputWaitsForTheShowClipAndTheButtonReturnsToTheFrontEnd) {
  panel_->Show();
  EXPECT_TRUE(panel_object_->ActiveSelf());
  EXPECT_FLOAT_EQ(group_->Alpha(), 0.0f);
  Step(20);  // a third of a second into the show clip
  EXPECT_FALSE(group_->BlocksRaycasts());
  // At the pace of 20 steps to a third of a second, the half-second clip needs about 30 steps, so
  // 60 leaves ample room.
  ASSERT_TRUE(StepUntil([this] { return panel_->Accepting(); }, 60));
  panel_->ReturnToMenu();
  EXPECT_FALSE(group_->BlocksRaycasts());
  EXPECT_TRUE(loader_->IsChangeInProgress());
}

TEST_F(ReturnToMenuPanelTest, AHideRightAfterShowNeverTakesInputAndEndsInactive) {
  panel_->Show();
  Step();
  panel_->Hide();
  bool accepted = false;
  // Ninety frames are 1.5 seconds, longer than both clips together, so a show run that survived
  // Hide would be caught turning input on.
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    accepted |= group_->BlocksRaycasts();
  }
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(panel_object_->ActiveSelf());
}

}  // namespace
}  // namespace cindral
