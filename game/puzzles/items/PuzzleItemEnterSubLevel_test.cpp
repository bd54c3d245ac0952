// The area entrance: peek taps, the double tap that enters, the drag handed to the camera, an
// entrance without a transition cutscene completing its entry at once, and an entrance its
// visibility controller hides, which is not offered.
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraTransition.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class EnterSubLevelTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Door", PuzzleItem::kActive);
    MakeGameScene();
    engine::GameObject* holder = RegistrationOf(game_scene_)->GetGameObject();
    controller_ = holder->GetComponent<CindralController>();
    engine::GameObject* rig = camera_->GetGameObject();
    camera_receiver_ = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    controller_->SetCameraRig(rig->GetTransform());
    controller_->SetActiveCamera(rig->AddComponent<CameraController>(), nullptr);
    door_ = MakeItem<PuzzleItemEnterSubLevel>("Door");
    door_->SetSubLevelName("");
    door_->Entered.Add([this](engine::Object*, const engine::EventArgs&) { ++entered_; });
    Step();
  }

  // A finger down and up again in the same frame: a quick tap.
  void QuickTap() {
    Touches().TouchDown(0, ScreenOf({0, 0, 5}));
    Touches().TouchUp(0);
    Step();
  }

  CindralController* controller_ = nullptr;
  TouchInterface* camera_receiver_ = nullptr;
  PuzzleItemEnterSubLevel* door_ = nullptr;
  int entered_ = 0;
};

TEST_F(EnterSubLevelTest, ADoubleTapWithoutACutsceneCompletesTheEntryAtOnce) {
  QuickTap();
  EXPECT_EQ(entered_, 0);
  Step(5);
  QuickTap();
  EXPECT_EQ(entered_, 1);
  EXPECT_FALSE(door_->Activated());  // peek taps work again
  EXPECT_FALSE(controller_->IsInputBlocked());
}

TEST_F(EnterSubLevelTest, TapsTooFarApartOrTooLongNeverEnter) {
  QuickTap();
  Step(30);  // half a second
  QuickTap();
  EXPECT_EQ(entered_, 0);
  Step(30);
  // A long press does not count as a tap.
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  Step(15);
  Touches().TouchUp(0);
  Step();
  QuickTap();
  EXPECT_EQ(entered_, 0);
}

TEST_F(EnterSubLevelTest, ADragIsHandedToTheCamera) {
  engine::Vector2 start = ScreenOf({0, 0, 5});
  Touches().TouchDown(0, start);
  Step();
  ASSERT_EQ(door_->GetComponent<TouchInterface>()->TouchCount(), 1);
  Touches().TouchMove(0, start + engine::Vector2(100, 0));
  Step();
  EXPECT_EQ(door_->GetComponent<TouchInterface>()->TouchCount(), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
}

TEST_F(EnterSubLevelTest, ATapWhileClosingReopensFromTheMatchingPoint) {
  // Opens over one second to 1, closes over one second back to 0.
  door_->SetPeekCurves(
      engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::Linear(0, 1, 1, 0),
      engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::Linear(0, 1, 1, 0));
  QuickTap();
  float first = door_->PeekStartTime();
  Step(90);  // 1.5 s: half way closed
  EXPECT_NEAR(door_->PrimaryTime(), 0.5f, 0.05f);
  QuickTap();  // not a double tap: the first was long ago
  float now = engine::Time::CurrentTime();
  EXPECT_GT(door_->PeekStartTime(), first);
  EXPECT_NEAR(now - door_->PeekStartTime(), 0.5f, 0.05f);  // opening, half way up
  EXPECT_EQ(entered_, 0);
}

// Hidden (as an area's look is before the house opens it), the entrance neither peeks nor
// enters, and a ray may not pick it (the game's touch routing goes on to what lies behind);
// shown again, a double tap enters.
TEST_F(EnterSubLevelTest, AHiddenEntranceIsNotOffered) {
  door_->SetPeekCurves(
      engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::Linear(0, 1, 1, 0),
      engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::Linear(0, 1, 1, 0));
  auto* look = door_->GetGameObject()->AddComponent<VisibilityController>();
  VisibilityController::RegisterKeyName("Unreached", true);
  Step();
  look->Hide("Unreached");
  const engine::Ray ray(Vector3(0, 0, 0), Vector3(0, 0, 1));
  EXPECT_FALSE(door_->IsOffered());
  EXPECT_FALSE(door_->CanBeTouched(ray, 0));
  const float rest = door_->PeekStartTime();
  QuickTap();
  Step(5);
  QuickTap();
  EXPECT_EQ(entered_, 0);
  EXPECT_FALSE(door_->Activated());
  EXPECT_EQ(door_->PeekStartTime(), rest);

  look->Show("Unreached");
  EXPECT_TRUE(door_->CanBeTouched(ray, 0));
  Step(30);
  QuickTap();
  Step(5);
  QuickTap();
  EXPECT_EQ(entered_, 1);
}

}  // namespace
}  // namespace cindral
