#include "game/camera/FaceVisibilityToggle.h"

#include <gtest/gtest.h>

#include "game/camera/CameraTestSupport.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {
namespace {

using engine::GameObject;

class FaceVisibilityToggleTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    listed_ = MakeFace("Listed", {0, 0, 0}, {0, 0, -10});
    other_ = MakeFace("Other", {20, 0, 0}, {0, 0, -10});
    GameObject* object = GameObject::CreateIn(scene_, "Prop");
    visibility_ = object->AddComponent<VisibilityController>();
    toggle_ = object->AddComponent<FaceVisibilityToggle>();
    toggle_->SetFaces({listed_});
    toggle_->SetDelays(2.0f, 0.0f);
    Step(2);  // the toggle subscribes on its first frame
    ASSERT_TRUE(controller_->SetCurrentFace(other_->GetGameObject()));
    Step(2);
    visibility_->SetVisible(false, typeid(FaceVisibilityToggle));
  }

  bool Visible() const { return visibility_->IsVisibleForSource(typeid(FaceVisibilityToggle)); }

  Face* listed_ = nullptr;
  Face* other_ = nullptr;
  VisibilityController* visibility_ = nullptr;
  FaceVisibilityToggle* toggle_ = nullptr;
};

TEST_F(FaceVisibilityToggleTest, ShowsAfterTheDelayOnAListedFace) {
  ASSERT_TRUE(controller_->SetCurrentFace(listed_->GetGameObject()));
  EXPECT_TRUE(toggle_->Enabled());
  Step(60);
  EXPECT_FALSE(Visible());
  Step(65);
  EXPECT_TRUE(Visible());
  EXPECT_FALSE(toggle_->Enabled());
}

TEST_F(FaceVisibilityToggleTest, LeavingBeforeTheDelayEndsJustStops) {
  ASSERT_TRUE(controller_->SetCurrentFace(listed_->GetGameObject()));
  Step(30);
  ASSERT_TRUE(controller_->SetCurrentFace(other_->GetGameObject()));
  EXPECT_FALSE(toggle_->Enabled());  // still hidden: nothing to do
  Step(200);
  EXPECT_FALSE(Visible());
}

TEST_F(FaceVisibilityToggleTest, TheRuleInverts) {
  toggle_->SetVisibleOnListedFaces(false);
  toggle_->SetDelays(0.0f, 0.0f);
  ASSERT_TRUE(controller_->SetCurrentFace(listed_->GetGameObject()));
  Step(2);
  EXPECT_FALSE(Visible());
  ASSERT_TRUE(controller_->SetCurrentFace(other_->GetGameObject()));
  Step(2);
  EXPECT_TRUE(Visible());
}

}  // namespace
}  // namespace cindral
