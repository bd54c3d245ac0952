// The game controller: the three ways a game starts, touch routing to items and the camera,
// face navigation rules, and a controller without the persistent services.
#include "game/core/CindralController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/ControllerTestSupport.h"
#include "game/frontend/PauseManager.h"
#include "game/frontend/PauseScreen.h"

namespace cindral {
namespace {

using engine::LogLevel;
using testing::ControllerTest;
using testing::RecordingItem;

// ---- start-up ----

TEST_F(ControllerTest, ANewGameStartsAtTheHubInTheFirstFrame) {
  StartWithLevel(-1);
  Step();
  EXPECT_EQ(controller_->State(), CindralController::kRunning);
  EXPECT_EQ(controller_->CurrentFace(), hub_);
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_EQ(events_, (std::vector<std::string>{"GameStarted"}));
  EXPECT_TRUE(registry_->IsReady());
}

TEST_F(ControllerTest, TheWakeMakesThePauseManagerAndAPauseHoldsTimeAtZero) {
  ASSERT_EQ(PauseManager::Instance(), nullptr);
  StartNewGame();
  PauseManager* pause = PauseManager::Instance();
  ASSERT_NE(pause, nullptr);
  pause->SetPaused(true, 0.5f);  // the controller does not wait for the ramp
  Step();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  pause->SetPaused(false, 0.0f);
  Step();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ControllerTest, ThePauseScreenPausesAtOnceEvenWithoutAManagerYet) {
  MakeScene();
  auto* screen = engine::GameObject::Create("Pause")->AddComponent<PauseScreen>();
  ASSERT_EQ(PauseManager::Instance(), nullptr);
  screen->Show();
  ASSERT_NE(PauseManager::Instance(), nullptr);
  EXPECT_TRUE(PauseManager::Instance()->IsPaused());
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // Pause(0): in the same frame
  screen->Close();
  EXPECT_FALSE(PauseManager::Instance()->IsPaused());
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ControllerTest, AResumeByAnAreaStartsAtTheHubAtThatAreasExitFace) {
  StartWithLevel(kGarden);
  Step();
  EXPECT_EQ(controller_->State(), CindralController::kResumeAtHub);
  ASSERT_TRUE(StepUntilRunning());
  EXPECT_EQ(controller_->CurrentFace(), garden_exit_);
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_FALSE(controller_->IsSubLevelPending());
  EXPECT_EQ(events_, (std::vector<std::string>{"GameStarted"}));
  // At the hub the slot names no area, as after the leave it was saved at: the next save
  // is that of a game at the hub.
  EXPECT_EQ(slots_->LevelIndex(), -1);
}

TEST_F(ControllerTest, AResumeInTheFinaleEntersItBeforeTheGameStarts) {
  StartWithLevel(kAttic);
  Step();
  EXPECT_EQ(controller_->State(), CindralController::kResumeInFinale);
  EXPECT_TRUE(controller_->IsInputBlocked());
  ASSERT_TRUE(StepUntilRunning());
  EXPECT_EQ(controller_->CurrentAreaIndex(), kAttic);
  ASSERT_NE(controller_->CurrentFace(), nullptr);
  EXPECT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "AtticFace");
  // Shown at once: no camera move to the first face.
  EXPECT_TRUE(driver_->IsIdle());
  ASSERT_GE(events_.size(), 4u);
  EXPECT_EQ(events_.back(), "GameStarted");
  EXPECT_EQ(events_[0], "Loading Attic");
}

TEST_F(ControllerTest, ASavedIndexThatNamesNoAreaStartsAtTheHub) {
  StartWithLevel(7);
  Step();
  EXPECT_EQ(controller_->State(), CindralController::kRunning);
  EXPECT_EQ(controller_->CurrentFace(), hub_);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "names no area"));
}

TEST_F(ControllerTest, LevelCompleteBlocksInputOnceAndWaitsForTheExitRequest) {
  StartNewGame();
  controller_->LevelComplete();
  Step(3);
  EXPECT_TRUE(controller_->IsLevelComplete());
  EXPECT_EQ(controller_->InputBlockCount(), 1);
}

// ---- touch routing ----

TEST_F(ControllerTest, ATouchHeldForAHundredthOfASecondGoesToTheItemUnderIt) {
  StartWithLevel(-1, PuzzleItem::kActive);
  RecordingItem* item = lever_;
  Step();
  Hold(0, {0, 0, 5}, 1);
  EXPECT_EQ(item->starts, 0);  // still the controller's
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 1);
  Step();
  EXPECT_EQ(item->starts, 1);
  EXPECT_EQ(item->GetComponent<TouchInterface>()->TouchCount(), 1);
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 0);
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(item->ends, 1);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
}

TEST_F(ControllerTest, AQuickTapReachesTheItemAsStartAndEndTogether) {
  StartWithLevel(-1, PuzzleItem::kActive);
  RecordingItem* item = lever_;
  Step();
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(item->starts, 1);
  EXPECT_EQ(item->ends, 1);
}

TEST_F(ControllerTest, ALockedItemRaisesItsEventAndTheCameraGetsNothing) {
  StartWithLevel(-1, PuzzleItem::kLocked);
  RecordingItem* item = lever_;
  Step();
  int locked = 0;
  item->LockedTouch.Add([&locked](engine::Object*, const engine::EventArgs&) { ++locked; });
  Tap({0, 0, 5});
  EXPECT_EQ(locked, 1);
  EXPECT_EQ(item->starts, 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
}

// A held finger stays the controller's and its claim is tried on every frame; the locked item
// still hears it once per touch, and takes it once it becomes active while the finger stays.
TEST_F(ControllerTest, AFingerHeldOnALockedItemRaisesItsEventOncePerTouch) {
  StartWithLevel(-1, PuzzleItem::kLocked);
  RecordingItem* item = lever_;
  Step();
  int locked = 0;
  item->LockedTouch.Add([&locked](engine::Object*, const engine::EventArgs&) { ++locked; });
  for (int touch = 1; touch <= 2; ++touch) {
    Hold(0, {0, 0, 5}, 10);
    EXPECT_EQ(locked, touch);
    EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 1);
    Touches().TouchUp(0);
    Step();
    EXPECT_EQ(locked, touch);  // the claim on release is the same touch's
  }
  Hold(0, {0, 0, 5}, 3);
  ASSERT_EQ(locked, 3);
  item->SetState(PuzzleItem::kActive);
  Step();
  EXPECT_EQ(item->starts, 1);
  EXPECT_EQ(locked, 3);
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(item->ends, 1);
}

TEST_F(ControllerTest, EmptySpaceGoesToTheCameraUnlessCameraDragIsOff) {
  StartNewGame();
  Hold(0, {20, 20, 50}, 2);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();
  controller_->SetAllowCameraDrag(false);
  Hold(0, {20, 20, 50}, 2);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 1);
}

TEST_F(ControllerTest, ASecondFingerHandsEveryTouchToTheCamera) {
  StartWithLevel(-1, PuzzleItem::kActive);
  RecordingItem* item = lever_;
  Step();
  struct Case {
    bool allow_multi_touch;
    int camera_touches;
    int item_ends;
  };
  for (const Case& c : {Case{true, 0, 0}, Case{false, 2, 1}}) {
    SCOPED_TRACE(c.allow_multi_touch);
    item->SetAllowMultiTouch(c.allow_multi_touch);
    item->starts = item->ends = 0;
    Hold(0, {0, 0, 5}, 2);
    ASSERT_EQ(item->starts, 1);
    Hold(1, {0, 0, 5}, 1);
    EXPECT_EQ(camera_receiver_->TouchCount(), c.camera_touches);
    EXPECT_EQ(item->ends, c.item_ends);
    Touches().TouchUp(0);
    Touches().TouchUp(1);
    Step(2);
  }
}

// Two fingers landing together on an item that takes both keep them; should it stop taking
// them before either is claimed, the first move hands both to the camera.
TEST_F(ControllerTest, TwoFreshFingersGoToTheCameraOnTheirFirstMove) {
  StartWithLevel(-1, PuzzleItem::kActive);
  RecordingItem* item = lever_;
  item->SetAllowMultiTouch(true);
  Step();
  constexpr float kShortFrame = 0.004f;  // both stay younger than the claim age
  Touches().TouchDown(0, ScreenOf({-0.1f, 0, 5}));
  Touches().TouchDown(1, ScreenOf({0.1f, 0, 5}));
  Step(1, kShortFrame);
  ASSERT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 2);
  item->SetAllowMultiTouch(false);
  Touches().TouchMove(0, ScreenOf({-0.2f, 0, 5}));
  Touches().TouchMove(1, ScreenOf({0.2f, 0, 5}));
  Step(1, kShortFrame);
  EXPECT_EQ(camera_receiver_->TouchCount(), 2);
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 0);
  EXPECT_EQ(item->starts, 0);
}

// A finger held while the camera travels to a face stays with the controller: the claim is
// tried on every frame and decided only once the camera has arrived.
TEST_F(ControllerTest, AClaimWaitsWhileTheCameraMovesAndIsRetriedUntilItArrives) {
  StartNewGame();
  ASSERT_TRUE(controller_->FocusOnFaceSimple(garden_exit_->GetGameObject()));
  Hold(0, {20, 20, 50}, 5);
  ASSERT_FALSE(driver_->IsIdle());
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 1);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  ASSERT_TRUE(StepUntil([this] { return driver_->IsIdle(); }, 600));
  Step();
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
}

// Without the examine layer its mask stays 0; a mask of 0 picks nothing (said once, naming the
// layers), so a touch on an item is the camera's.
TEST_F(ControllerTest, AMaskOfNoLayersPicksNothing) {
  StartWithLevel(-1, PuzzleItem::kActive);
  Step();
  EXPECT_EQ(controller_->ExaminePickMask(), 0);
  EXPECT_EQ(controller_->PickMask() & 1, 1);  // the default layer always exists
  controller_->SetPickMask(0);
  auto reports = [this] {
    std::vector<std::string> warnings = Logged().Messages(LogLevel::kWarning);
    return std::count_if(warnings.begin(), warnings.end(), [](const std::string& w) {
      return w.find("'Default', 'PuzzleItems', 'Faces', 'PickBlockers'") != std::string::npos;
    });
  };
  for (int i = 0; i < 2; ++i) {
    Hold(0, {0, 0, 5}, 2);
    EXPECT_EQ(lever_->starts, 0);
    EXPECT_EQ(camera_receiver_->TouchCount(), 1);
    Touches().TouchUp(0);
    Step();
  }
  EXPECT_EQ(reports(), 1);
}

// Without the component the error names the type and the object, and the caller gets null.
TEST_F(ControllerTest, ARequiredComponentThatIsMissingIsAnErrorAndNull) {
  StartNewGame();
  EXPECT_EQ(CindralController::GetRequiredComponent<Face>(camera_), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'CameraRig' has no Face"));
  EXPECT_EQ(CindralController::GetRequiredComponent<Face>(nullptr), nullptr);
  EXPECT_EQ(CindralController::GetRequiredComponent<CameraController>(camera_), driver_);
}

TEST_F(ControllerTest, WhileInputIsBlockedNewTouchesAreCancelled) {
  StartWithLevel(-1, PuzzleItem::kActive);
  RecordingItem* item = lever_;
  Step();
  controller_->BlockInput();
  Tap({0, 0, 5});
  EXPECT_EQ(item->starts, 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  controller_->UnblockInput();
  Tap({0, 0, 5});
  EXPECT_EQ(item->starts, 1);
}

TEST_F(ControllerTest, TheInterfaceFilterDropsTouchesAndItsAbsenceIsReportedOnce) {
  StartNewGame();
  Tap({20, 20, 50});
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "No HUD raycaster"));
  int warnings = Logged().Count(LogLevel::kWarning);
  Tap({20, 20, 50});
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), warnings);
  controller_->SetHudRaycaster([](const engine::Vector2&) { return true; });
  Hold(0, {20, 20, 50}, 2);
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
}

// ---- face navigation ----

TEST_F(ControllerTest, FocusRequestsThatChangeNothingAreRefused) {
  StartNewGame();
  engine::GameObject* plain = engine::GameObject::CreateIn(game_scene_, "Plain");
  Face* blind = plain->AddComponent<Face>();  // no view
  EXPECT_FALSE(controller_->FocusOnFace(nullptr, nullptr, false, nullptr, false));
  EXPECT_FALSE(controller_->FocusOnFace(engine::GameObject::CreateIn(game_scene_, "NoFace"),
                                        nullptr, false, nullptr, false));
  EXPECT_FALSE(controller_->FocusOnFaceSimple(blind->GetGameObject()));
  bool called = false;
  EXPECT_FALSE(controller_->FocusOnFace(
      hub_->GetGameObject(), [&called] { called = true; }, false, nullptr, false));
  EXPECT_TRUE(called);  // already there
  EXPECT_EQ(controller_->CurrentFace(), hub_);
}

TEST_F(ControllerTest, BackGoesToAnUnlockedParentOnlyWhenTheFaceAllowsIt) {
  StartNewGame();
  struct Case {
    bool parent_locked;
    bool can_go_back;
    bool goes_back;
  };
  for (const Case& c :
       {Case{true, true, false}, Case{false, false, false}, Case{false, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.parent_locked << c.can_go_back);
    if (controller_->CurrentFace() != garden_exit_) {
      ASSERT_TRUE(controller_->SetCurrentFace(garden_exit_->GetGameObject()));
    }
    if (c.parent_locked) {
      hub_->Lock();
    } else {
      hub_->Unlock();
    }
    garden_exit_->SetCanGoBack(c.can_go_back);
    controller_->GoBack(true);
    EXPECT_EQ(controller_->CurrentFace(), c.goes_back ? hub_ : garden_exit_);
  }
}

TEST_F(ControllerTest, BlocksNeverGoBelowZero) {
  StartNewGame();
  controller_->BlockInput();
  controller_->BlockInput();
  for (int i = 0; i < 3; ++i) controller_->UnblockInput();
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_FALSE(controller_->IsInputBlocked());
}

// ---- without the persistent services ----

class LoneControllerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(LoneControllerTest, TheStartWaitsForTheAreasAndThenNeedsNoOtherService) {
  engine::GameObject* object = engine::GameObject::Create("Controller");
  auto* controller = object->AddComponent<CindralController>();
  Step(2);
  EXPECT_EQ(controller->State(), CindralController::kChooseStart);
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "waits for its sub-level manager"));
  object->AddComponent<SubLevelManager>();
  Step(2);
  EXPECT_EQ(controller->State(), CindralController::kRunning);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "without a scene loader"));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
  controller->EnterSubLevelBlack("Garden", 0.0f);
  EXPECT_EQ(controller->InputBlockCount(), 0);
  EXPECT_EQ(CindralController::Instance(), controller);
}

}  // namespace
}  // namespace cindral
