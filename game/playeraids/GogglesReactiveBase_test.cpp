// The eyepiece view move and the block it holds.
#include "game/playeraids/GogglesReactiveBase.h"

#include <gtest/gtest.h>

#include "game/camera/CameraTestSupport.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

class GogglesReactiveBaseTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    goggles_ = engine::GameObject::CreateIn(scene_, "Goggles")->AddComponent<GogglesController>();
    normal_ = MakeFace("Desk", {0, 0, 0}, {0, 0, -10});
    eyepiece_ = MakeFace("DeskLens", {0, 5, 0}, {0, 5, -10});
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(normal_->GetGameObject()));
  }

  GogglesReactiveBase* MakeReactive(engine::GameObject* object) {
    auto* reactive = object->AddComponent<GogglesReactiveBase>();
    reactive->SetNormalFace(normal_);
    reactive->Listen();
    return reactive;
  }

  GogglesController* goggles_ = nullptr;
  Face* normal_ = nullptr;
  Face* eyepiece_ = nullptr;
};

TEST_F(GogglesReactiveBaseTest, AMoveHoldsTheBlockUntilItEndsOrTheComponentIsDisabled) {
  GogglesReactiveBase* reactive = MakeReactive(eyepiece_->GetGameObject());
  goggles_->Activate(false);
  EXPECT_TRUE(reactive->IsMoving());
  EXPECT_TRUE(controller_->IsInputBlocked());
  EXPECT_FALSE(goggles_->AllowToggle());
  ASSERT_TRUE(StepUntil([&] { return !reactive->IsMoving(); }, 600));
  EXPECT_EQ(controller_->CurrentFace(), eyepiece_);
  EXPECT_FALSE(controller_->HasInputBlocks());
  EXPECT_TRUE(goggles_->AllowToggle());

  // Switching off moves back; disabling the component mid-move gives both back.
  goggles_->Deactivate(false);
  EXPECT_TRUE(reactive->IsMoving());
  reactive->SetEnabled(false);
  EXPECT_FALSE(reactive->IsMoving());
  EXPECT_FALSE(controller_->HasInputBlocks());
  EXPECT_TRUE(goggles_->AllowToggle());
}

TEST_F(GogglesReactiveBaseTest, WithoutAFaceOfItsOwnTheMoveIsRefused) {
  engine::GameObject* plain = engine::GameObject::CreateIn(scene_, "Plain");
  GogglesReactiveBase* reactive = MakeReactive(plain);
  goggles_->Activate(false);
  EXPECT_FALSE(reactive->IsMoving());
  EXPECT_FALSE(controller_->HasInputBlocks());
  EXPECT_TRUE(goggles_->AllowToggle());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no face to move to"));
}

}  // namespace
}  // namespace cindral
