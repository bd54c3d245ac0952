// The coupling of two rotating items, driven by a real finger on the driver, with game start,
// capture and the saved angle through the save system.
#include "game/scenefx/itemparts/RotatableCoupling.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

using engine::Vector3;

// The driver stands at z 5, so this point lies half a unit short of it on the z axis.
const Vector3 kDriverFront(0, 0, 4.5f);

// The tests leave the coupling's ratio at its default of -1, so each expected driven angle is the
// driver's angle with its sign turned.
class RotatableCouplingTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    Build();
  }

  // The save test calls this again after its restart; all three pointers are then replaced,
  // because the old ones belong to the objects from before it.
  void Build() {
    driver_ = MakeItem<PuzzleItemFreeRotate>("Item", {0, 0, 5});
    driver_->SetDamping(1.0f);
    driven_ = MakeItem<PuzzleItemFreeRotate>("Other", {3, 0, 5});
    driven_->SetDamping(1.0f);
    coupling_ =
        engine::GameObject::CreateIn(game_scene_, "Gears")->AddComponent<RotatableCoupling>();
    coupling_->SetDriver(driver_);
    coupling_->SetDriven(driven_);
    Step();
  }

  // Looked up on each call rather than kept, so that it also finds the controller that exists
  // after a restart.
  CindralController* Controller() {
    return RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
  }

  PuzzleItemFreeRotate* driver_ = nullptr;
  PuzzleItemFreeRotate* driven_ = nullptr;
  RotatableCoupling* coupling_ = nullptr;
};

TEST_F(RotatableCouplingTest, NothingIsCoupledUntilTheDriverIsTouched) {
  EXPECT_FALSE(coupling_->Enabled());
  EXPECT_EQ(coupling_->LoadOrder(), 2);
  // Takes off the damping set in Build, so the driver keeps turning with no finger on it. Movement
  // alone must not start the coupling.
  driver_->SetDamping(0.0f);
  driver_->SetAngularVelocity(90.0f);
  driver_->Wake();
  Step(10);
  EXPECT_NE(driver_->TotalAngle(), 0.0f);
  EXPECT_EQ(driven_->TotalAngle(), 0.0f);
}

TEST_F(RotatableCouplingTest, TurningTheDriverTurnsTheDrivenItemTheOtherWayAndLocksItsTouch) {
  DragArc(kDriverFront, 0.4f, 0.0f, 90.0f, 30);
  Hold();
  EXPECT_TRUE(coupling_->Enabled());
  EXPECT_FALSE(driven_->Enabled());
  EXPECT_FALSE(driven_->GetComponent<TouchInterface>()->Enabled());
  // The finger is still down here. The driver's 90 degrees times the ratio of -1 give the -90
  // expected of the driven item.
  EXPECT_NEAR(driver_->TotalAngle(), 90.0f, 0.5f);
  EXPECT_NEAR(driven_->TotalAngle(), -90.0f, 0.5f);
  Up();
  Step(10);
  // At rest the driver leaves the driven item alone, whatever moved it.
  ASSERT_EQ(driver_->AngularVelocity(), 0.0f);
  driven_->SetAngle(10.0f);
  Step(5);
  EXPECT_FLOAT_EQ(driven_->TotalAngle(), 10.0f);
  EXPECT_TRUE(coupling_->Enabled());  // it never switches itself off
}

TEST_F(RotatableCouplingTest, GameStartPutsTheDriverAtTheStoredAngleUnlessCaptured) {
  // Nothing is captured yet, so the stored angle is still 0 and game start takes the driver from
  // 50 back to 0.
  driver_->SetAngle(50.0f);
  Controller()->StartGame();
  EXPECT_FLOAT_EQ(driver_->TotalAngle(), 0.0f);

  driver_->SetAngle(50.0f);
  // Sent by name, as level data does it. The stored value is the driven item's angle, 50 times -1,
  // and not the driver's own.
  coupling_->GetGameObject()->SendMessage("Capture");
  EXPECT_TRUE(coupling_->Captured());
  EXPECT_FLOAT_EQ(coupling_->StoredAngle(), -50.0f);
  EXPECT_FLOAT_EQ(driven_->TotalAngle(), -50.0f);
  Controller()->StartGame();
  EXPECT_FLOAT_EQ(driver_->TotalAngle(), 50.0f);
}

TEST_F(RotatableCouplingTest, TheCaptureComesBackFromTheSave) {
  driver_->SetAngle(120.0f);
  coupling_->Capture();
  std::string saved = SavedGameScene();

  // The same objects under the same names have to exist before the saved scene is loaded into
  // them.
  Restart();
  MakeDefinitionsAndScene();
  Build();
  LoadGameScene(saved);
  EXPECT_TRUE(coupling_->Captured());
  EXPECT_FLOAT_EQ(coupling_->StoredAngle(), -120.0f);
  Controller()->StartGame();
  EXPECT_NEAR(driver_->TotalAngle(), 120.0f, 1e-3f);  // the driver's own saved angle
}

TEST_F(RotatableCouplingTest, AMissingItemIsReportedAndNothingIsCoupled) {
  coupling_->SetDriven(nullptr);
  coupling_->Capture();
  EXPECT_FALSE(coupling_->Captured());
  EXPECT_TRUE(Logged().Contains("nothing is stored"));
  // This one has neither item. The step after it gives the component its first frame, in which the
  // error is logged.
  auto* lone = engine::GameObject::CreateIn(game_scene_, "Lone")->AddComponent<RotatableCoupling>();
  Step();
  EXPECT_TRUE(Logged().Contains("nothing is coupled"));
  EXPECT_FALSE(lone->Enabled());
}

}  // namespace
}  // namespace cindral
