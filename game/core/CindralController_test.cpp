// The game controller: the three ways a game starts, touch routing to items and the camera,
// face navigation rules, and entering and leaving an area streamed from its bundle.
#include "game/core/CindralController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/core/ThreadPriority.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/frontend/PauseManager.h"
#include "game/mechanisms/scene/AreaEntrySpinUp.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/frontend/PauseScreen.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleTestSupport.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/rendering/PostFXController.h"
#include "game/scenefx/views/CameraTextureToggle.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Counts the touch messages its object's receiver forwards.
class RecordingItem : public PuzzleItem {
 public:
  void OnTouchStart(TouchRecord&) { ++starts; }
  void OnTouchEnd(TouchRecord&) { ++ends; }
  int starts = 0;
  int ends = 0;

  static void RegisterType(engine::TypeBuilder<RecordingItem>& t) {
    t.Base<PuzzleItem>()
        .Message("OnTouchStart", &RecordingItem::OnTouchStart)
        .Message("OnTouchEnd", &RecordingItem::OnTouchEnd);
  }
};

// An area scene: its marker names the first face (with its view) and the camera start.
std::string AreaObjects(const std::string& name) {
  return R"({"name": ")" + name + R"(Data", "components": [{"type": "LevelSceneInfo",
              "fields": {"name": "The )" +
         name + R"(", "firstFace": "/)" + name + R"(Face#Face",
                         "cameraStart": "/)" +
         name + R"(Start"}}]},
            {"name": ")" +
         name + R"(Start", "transform": {"position": [0, 5, -20]}},
            {"name": ")" +
         name + R"(Face", "transform": {"position": [0, 0, 40]},
             "components": [{"type": "BoxCollider"}, {"type": "Face", "fields": {"Locked": false}}],
             "children": [{"name": ")" +
         name + R"(View", "transform": {"position": [0, 0, 30]},
                           "components": [{"type": "Camera", "enabled": false},
                                          {"type": "CameraLimitsPitch"}]}]})";
}

class ControllerTest : public testing::PuzzleTest {
 protected:
  static constexpr int kGarden = 0;
  static constexpr int kAttic = 1;
  static constexpr int kKitchen = 2;

  void SetUp() override {
    PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<RecordingItem>("ControllerTestItem");
    testing::BundleFolder bundles(DataFolder() / "streaming");
    bundles.Bundle("garden_scene")
        .Scene("garden_scene", "Garden", AreaObjects("Garden"))
        .Bundle("attic_scene")
        .Scene("attic_scene", "Attic", AreaObjects("Attic"))
        .Missing("kitchen_scene");
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  }

  // The game scene as it stands before its first frame: controller with its hub area data, a
  // camera rig, the puzzle registry, the areas, the hub face and two lights (one off).
  void MakeGame() {
    game_scene_ = MakeSaveScene(kGameScene, /*game_scene=*/true);
    engine::GameObject* holder = RegistrationOf(game_scene_)->GetGameObject();
    controller_ = holder->GetComponent<CindralController>();
    hub_data_ = holder->GetComponent<LevelSceneInfo>();
    engine::GameObject* rig = engine::GameObject::CreateIn(game_scene_, "CameraRig");
    rig->SetTag("MainCamera");
    camera_ = rig->AddComponent<engine::Camera>();
    camera_receiver_ = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    driver_ = rig->AddComponent<CameraController>();
    controller_->SetCameraRig(rig->GetTransform());
    registry_ = engine::GameObject::CreateIn(game_scene_, "PuzzleStates")
                    ->AddComponent<PuzzleStateRegistry>();
    areas_ =
        engine::GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
    hub_ = MakeFace("Hub", {0, 0, 10}, {0, 0, -10});
    garden_exit_ = MakeFace("GardenExit", {30, 0, 10}, {0, 0, -10});
    garden_exit_->SetParentFace(hub_);
    for (const char* name : {"Garden", "Attic", "Kitchen"}) {
      SubLevelEntry entry;
      entry.scene_name = name;
      areas_->SubLevels().push_back(entry);
    }
    areas_->SubLevels()[kGarden].exit_face = garden_exit_;
    hub_data_->SetFirstFace(hub_);
    lamp_ = engine::GameObject::CreateIn(game_scene_, "Lamp")->AddComponent<engine::Light>();
    spare_ = engine::GameObject::CreateIn(game_scene_, "Spare")->AddComponent<engine::Light>();
    spare_->GetGameObject()->SetActive(false);
    controller_->GameStarted.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_.push_back("GameStarted"); });
    auto record = [this](const char* what) {
      return [this, what](engine::Object*, const SubLevelEventArgs& args) {
        events_.push_back(std::string(what) + " " + args.Name);
      };
    };
    controller_->SubLevelLoading.Add(record("Loading"));
    controller_->SubLevelActivating.Add(record("Activating"));
    controller_->SubLevelLoaded.Add(record("Loaded"));
    controller_->SubLevelReady.Add(record("Ready"));
    controller_->SubLevelUnloaded.Add(record("Unloaded"));
  }

  // A game whose slot has the area index (-1: none); started directly, so the slot's file is
  // not read again.
  // With a lever state, an item in front of the hub face, listed among its puzzle objects.
  void StartWithLevel(int level, int lever_state = -1) {
    StartSlots();
    MakeCurrentSlot("Slot");
    slots_->SetLevelIndex(level);
    loader_->SetDirectStart(true);
    if (lever_state >= 0) Define("Lever", lever_state);
    MakeGame();
    if (lever_state >= 0) {
      lever_ = MakeItem<RecordingItem>("Lever", {0, 0, 5});
      hub_->PuzzleObjects().push_back(lever_->GetTransform());
    }
    for (int i : {kGarden, kAttic}) areas_->SubLevels()[i].state = SubLevelEntry::kLocked;
  }

  // The running game at the hub.
  void StartNewGame() {
    StartWithLevel(-1);
    Step();
    ASSERT_EQ(controller_->State(), CindralController::kRunning);
  }

  Face* MakeFace(const std::string& name, const Vector3& position, const Vector3& view_offset) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    engine::GameObject* view = engine::GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPositionAndRotation(
        position + view_offset, engine::Quaternion::LookRotation(-view_offset.Normalized()));
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    Face* face = object->AddComponent<Face>();
    face->Unlock();
    return face;
  }

  void Hold(int finger, const Vector3& world, int frames) {
    Touches().TouchDown(finger, ScreenOf(world));
    Step(frames);
  }

  bool StepUntilRunning() {
    return StepUntil([this] { return controller_->State() == CindralController::kRunning; }, 300);
  }

  CindralController* controller_ = nullptr;
  LevelSceneInfo* hub_data_ = nullptr;
  TouchInterface* camera_receiver_ = nullptr;
  CameraController* driver_ = nullptr;
  SubLevelManager* areas_ = nullptr;
  Face* hub_ = nullptr;
  Face* garden_exit_ = nullptr;
  RecordingItem* lever_ = nullptr;
  engine::Light* lamp_ = nullptr;
  engine::Light* spare_ = nullptr;
  std::vector<std::string> events_;
};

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

// ---- areas ----

TEST_F(ControllerTest, EnteringAnAreaRaisesItsEventsInOrderAndLeavingRestoresTheHubsLights) {
  StartNewGame();
  events_.clear();
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  EXPECT_TRUE(controller_->IsSubLevelPending());
  EXPECT_TRUE(controller_->IsInputBlocked());
  ASSERT_TRUE(
      StepUntil([this] { return !events_.empty() && events_.back() == "Ready The Garden"; }, 300));
  EXPECT_EQ(events_, (std::vector<std::string>{"Loading Garden", "Activating Garden",
                                               "Loaded Garden", "Ready The Garden"}));
  EXPECT_EQ(controller_->CurrentAreaIndex(), kGarden);
  EXPECT_EQ(controller_->CurrentAreaSceneName(), "Garden");
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Garden");
  EXPECT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "GardenFace");
  EXPECT_EQ(slots_->LevelIndex(), kGarden);
  EXPECT_EQ(areas_->GetState(kGarden), SubLevelEntry::kVisited);
  EXPECT_FALSE(lamp_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(camera_->CullingMask(), -1);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));

  events_.clear();
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);  // ignored while leaving
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_EQ(events_, (std::vector<std::string>{"Unloaded The Garden"}));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_TRUE(lamp_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(spare_->GetGameObject()->ActiveSelf());  // was off before
  EXPECT_EQ(slots_->LevelIndex(), -1);
  EXPECT_EQ(controller_->CurrentFace(), hub_);  // the exit face's parent
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), kGameScene);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  ASSERT_TRUE(
      StepUntil([] { return engine::SceneManager::GetSceneByName("Garden") == nullptr; }, 60));
}

TEST_F(ControllerTest, TheEntryFadeShowsTheRegisteredWarmUpOnce) {
  StartNewGame();
  engine::GameObject* warm_up = engine::GameObject::CreateIn(game_scene_, "WarmUp");
  engine::GameObject::Create("WarmUpCamera", warm_up->GetTransform())
      ->AddComponent<engine::Camera>();
  warm_up->AddComponent<CameraTextureToggle>();
  ASSERT_NE(CameraTextureToggle::Instance(), nullptr);
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  Step();
  EXPECT_NE(CameraTextureToggle::Instance(), nullptr) << "not before the screen is covered";
  ASSERT_TRUE(StepUntil([] { return CameraTextureToggle::Instance() == nullptr; }, 300));
  EXPECT_FALSE(warm_up->ActiveSelf());
  ASSERT_NE(FadeManager::Instance(), nullptr);
  EXPECT_FALSE(FadeManager::Instance()->IsClear()) << "drawn under the cover";
}

TEST_F(ControllerTest, AnEntryThatCannotHappenLeavesInputFree) {
  StartNewGame();
  controller_->EnterSubLevelBlack("Nowhere", 0.2f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Nowhere' is not an area"));
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  // The kitchen's bundle is missing: its load fails and the entry is abandoned.
  areas_->SubLevels()[kKitchen].state = SubLevelEntry::kLocked;
  controller_->EnterSubLevelBlack("Kitchen", 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsSubLevelPending(); }, 300));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "is abandoned"));
  EXPECT_EQ(camera_->CullingMask(), -1);
}

TEST_F(ControllerTest, AreaLocksAreRelayedWithTheirEvents) {
  StartNewGame();
  std::vector<std::string> seen;
  controller_->SubLevelLocked.Add(
      [&seen](engine::Object*, const SubLevelEventArgs& a) { seen.push_back("lock " + a.Name); });
  controller_->SubLevelUnlocked.Add(
      [&seen](engine::Object*, const SubLevelEventArgs& a) { seen.push_back("open " + a.Name); });
  controller_->LockSubLevel("Kitchen");
  EXPECT_TRUE(controller_->IsSubLevelLoadable("Kitchen"));
  controller_->UnlockSubLevel("Kitchen");
  EXPECT_TRUE(controller_->IsSubLevelUnlocked("Kitchen"));
  EXPECT_TRUE(controller_->IsSubLevelVisited("Kitchen"));
  EXPECT_FALSE(controller_->IsSubLevelUnreached("Kitchen"));
  EXPECT_EQ(seen, (std::vector<std::string>{"lock Kitchen", "open Kitchen"}));
}

// ---- screen transitions and the entry spin-up ----

class AreaTransitionTest : public ControllerTest {
 protected:
  // The running game at the hub with the camera's two transition effects and the scene's
  // transition held by the controller.
  void StartWithTransition() {
    StartNewGame();
    engine::GameObject* effects = engine::GameObject::CreateIn(game_scene_, "Effects");
    blur_ = effects->AddComponent<TransitionBlurFX>();
    overlay_ = effects->AddComponent<ScreenOverlayFX>();
    effects->AddComponent<PostFXController>();
    transition_ =
        engine::GameObject::CreateIn(game_scene_, "Transition")->AddComponent<PostEffectTransition>();
    TransitionSettings exit;
    exit.type = static_cast<int>(TransitionType::kLinearIn);
    exit.first_amount = 1.0f;
    exit.second_amount = 1.0f;
    exit.speed = 0.5f;
    transition_->SetLevelExitTransition(exit);
    controller_->SetTransitionEffect(transition_);
    Step();
    ASSERT_TRUE(transition_->HasEffects());
  }

  bool EffectsOff() const {
    return !blur_->Enabled() && !overlay_->Enabled() && blur_->AmountX() == 0.0f &&
           overlay_->Amount() == 0.0f;
  }

  TransitionBlurFX* blur_ = nullptr;
  ScreenOverlayFX* overlay_ = nullptr;
  PostEffectTransition* transition_ = nullptr;
};

TEST_F(AreaTransitionTest, LeavingAnAreaPlaysTheExitTransitionAndBothFadesResetIt) {
  StartWithTransition();
  // Something left the effects on going in (the spin-up's transition): the entry resets them.
  transition_->RunTransition(static_cast<int>(TransitionType::kLinearIn), {}, 1.0f, 1.0f, 1.0f);
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
  EXPECT_FALSE(blur_->Enabled());
  EXPECT_FALSE(overlay_->Enabled());
  ASSERT_TRUE(StepUntil(
      [this] { return !controller_->IsInputBlocked() && !transition_->IsRunning(); }, 300));

  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.5f);
  EXPECT_TRUE(transition_->IsRunning());
  EXPECT_TRUE(blur_->Enabled());
  Step(10);
  EXPECT_GT(blur_->AmountX(), 0.0f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_FALSE(blur_->Enabled());
  EXPECT_FALSE(overlay_->Enabled());
}

TEST_F(AreaTransitionTest, WithoutATransitionTheAreasComeAndGoAsBefore) {
  StartNewGame();
  ASSERT_EQ(controller_->TransitionEffect(), nullptr);
  controller_->EnterSubLevelBlack("Garden", 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_FALSE(controller_->IsInSubLevel());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

class SpinUpTest : public AreaTransitionTest {
 protected:
  void MakeControl() {
    StartWithTransition();
    spin_clip_ = std::make_unique<engine::AnimationClip>("Spin", 2.0f);
    spin_clip_->SetWrapMode(engine::WrapMode::Loop);
    engine::GameObject* machine = engine::GameObject::CreateIn(game_scene_, "Machine");
    machine_ = machine->AddComponent<engine::Animation>();
    machine_->SetClip(spin_clip_.get());
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "SpinControl");
    control_ = object->AddComponent<AreaEntrySpinUp>();
    control_->SetAreaScene("Garden");
    control_->SetSpinClip("Spin");
    control_->SetSpeedRamps({AnimationSpeedRamp{machine_, 1.0f, 2.0f}});
    control_->SetTransition({0.5f, 0.5f}, 0.5f, 0.25f);
    control_->SetMinSpinTime(1.0f);
    control_->SetHoldTime(0.5f);
    Step();
  }

  std::unique_ptr<engine::AnimationClip> spin_clip_;
  engine::Animation* machine_ = nullptr;
  AreaEntrySpinUp* control_ = nullptr;
};

TEST_F(SpinUpTest, PressingAndReleasingOnlySwitchesThePreloadPriority) {
  MakeControl();
  struct Case {
    bool press;
    ThreadPriority priority;
  };
  for (Case c : {Case{true, ThreadPriority::kHigh}, Case{false, ThreadPriority::kBelowNormal},
                 Case{true, ThreadPriority::kHigh}}) {
    if (c.press) {
      control_->Press();
    } else {
      control_->Release();
    }
    EXPECT_EQ(SceneLoader::LoadingPriority(), c.priority);
    Step(5);
  }
  EXPECT_FALSE(control_->Activated());
  control_->Release();
  Step(60);  // released, the hold falls back and nothing starts
  EXPECT_EQ(control_->HoldTimer(), 0.0f);
  EXPECT_FALSE(control_->Activated());
  EXPECT_FALSE(controller_->IsSubLevelPending());
}

TEST_F(SpinUpTest, AHeldControlWindsTheMachinesUpAndEntersTheAreaAfterItsMinimumTime) {
  MakeControl();
  float fov = camera_->FieldOfView();
  control_->Press();
  ASSERT_TRUE(StepUntil([this] { return control_->Activated(); }, 60));
  EXPECT_TRUE(control_->Spinning());
  engine::AnimationState* spin = machine_->GetState("Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(machine_->IsPlaying());
  EXPECT_LT(spin->Speed(), 0.1f);  // started at 0 and ramping
  EXPECT_TRUE(FadeManager::Instance()->IsFadingOut());  // the white flash
  EXPECT_TRUE(driver_->hold_field_of_view);
  EXPECT_TRUE(transition_->IsRunning());
  EXPECT_TRUE(blur_->Enabled());

  // The field of view moves by rate x dt x dt of the way each frame.
  float before = camera_->FieldOfView();
  Step();
  float dt = kFrameTime;
  EXPECT_NEAR(camera_->FieldOfView(), before + (40.0f - before) * (4.0f * dt * dt), 1e-4f);
  EXPECT_LT(camera_->FieldOfView(), fov);

  ASSERT_TRUE(StepUntil([this] { return controller_->IsSubLevelPending(); }, 300));
  EXPECT_GE(control_->SpinTimer(), 1.0f - 1e-4f);
  EXPECT_LT(control_->SpinTimer(), 1.0f + 2.0f * kFrameTime);
  EXPECT_FALSE(control_->Spinning());
  EXPECT_FALSE(control_->Held());
  EXPECT_EQ(control_->HoldTimer(), 0.0f);
  EXPECT_GT(spin->Speed(), 0.8f);
  ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
  EXPECT_FALSE(driver_->hold_field_of_view);
  EXPECT_TRUE(EffectsOff());  // reset behind the cover

  // Back at the hub the control can be used again.
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 300));
  controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
  ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  EXPECT_FALSE(control_->Activated());
}

TEST_F(SpinUpTest, AnAreaThatIsNotReadyKeepsTheWindUpGoing) {
  MakeControl();
  // Another area's load holds the streaming: the garden cannot get ready.
  areas_->LoadSubLevelScene(kAttic, nullptr, true);
  control_->Press();
  ASSERT_TRUE(StepUntil([this] { return control_->Activated(); }, 60));
  Step(150);
  EXPECT_TRUE(control_->Spinning());
  EXPECT_FALSE(controller_->IsSubLevelPending());
  EXPECT_GT(control_->SpinTimer(), 2.0f);
  EXPECT_LT(camera_->FieldOfView(), 60.0f);
}

// ---- the leave-area question ----

class LeaveAreaTest : public ControllerTest {
 protected:
  // The running game inside the garden, at its first face, with the HUD's leave-area panel.
  void EnterGarden() {
    StartNewGame();
    engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
    hud->AddComponent<engine::Canvas>();
    hud->AddComponent<engine::CanvasGroup>();
    auto* root = hud->AddComponent<HudRoot>();
    engine::GameObject* object = engine::GameObject::Create("LeavePanel", hud->GetTransform());
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    panel_ = object->AddComponent<WorldSpaceUiPanel>();
    root->SetWorldSpacePanel(panel_);
    controller_->EnterSubLevelBlack("Garden", 0.2f);
    ASSERT_TRUE(StepUntil(
        [this] {
          return controller_->IsInSubLevel() && !controller_->IsInputBlocked() && driver_->IsIdle();
        },
        600));
    ASSERT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "GardenFace");
  }

  // Two fingers drawn together: the back gesture.
  void PinchBack() {
    float w = static_cast<float>(engine::Screen::Width());
    float h = static_cast<float>(engine::Screen::Height());
    Touches().TouchDown(0, w * 0.3f, h * 0.5f);
    Touches().TouchDown(1, w * 0.7f, h * 0.5f);
    Step();
    Touches().TouchMove(0, w * 0.45f, h * 0.5f);
    Touches().TouchMove(1, w * 0.55f, h * 0.5f);
    Step();
    Touches().TouchUp(0);
    Touches().TouchUp(1);
    Step();
  }

  // A finger down on empty space, lifted the next frame; true when the camera got it.
  bool TapScreen() {
    Touches().TouchDown(0, engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.25f);
    Step(2);
    bool reached = camera_receiver_->TouchCount() > 0;
    Touches().TouchUp(0);
    Step();
    return reached;
  }

  WorldSpaceUiPanel* panel_ = nullptr;
};

TEST_F(LeaveAreaTest, BackOnTheFirstFaceAsksAndATouchAnswersOnlyAfterTheMinimumTime) {
  EnterGarden();
  PinchBack();
  ASSERT_TRUE(panel_->IsShowing());
  EXPECT_TRUE(controller_->IsInSubLevel());
  // Back while it shows does nothing more.
  controller_->Back();
  EXPECT_TRUE(panel_->IsShowing());

  Step(static_cast<int>((0.3f - panel_->Timer()) * 60.0f));
  EXPECT_FALSE(TapScreen()) << "the touch is the panel's";
  EXPECT_TRUE(panel_->IsShowing()) << "a touch at 0.3 s";
  Step(static_cast<int>((0.6f - panel_->Timer()) * 60.0f));
  EXPECT_FALSE(TapScreen());
  EXPECT_FALSE(panel_->IsShowing()) << "a touch at 0.6 s";
  ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 60));
  Step(60);
  EXPECT_TRUE(controller_->IsInSubLevel());
  EXPECT_EQ(controller_->CurrentFace()->GetGameObject()->Name(), "GardenFace");
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_TRUE(TapScreen()) << "touches reach the camera again";
}

TEST_F(LeaveAreaTest, UnansweredTheQuestionLeavesTheAreaForItsExitFace) {
  EnterGarden();
  PinchBack();
  ASSERT_TRUE(panel_->IsShowing());
  ASSERT_TRUE(StepUntil(
      [this] { return !controller_->IsInSubLevel() && !controller_->IsExitingArea(); }, 400));
  EXPECT_EQ(controller_->CurrentFace(), hub_);
  EXPECT_FALSE(panel_->IsShowing());
  EXPECT_EQ(slots_->LevelIndex(), -1);
}

TEST_F(LeaveAreaTest, ThePanelPullsTheCameraBackOrUpward) {
  EnterGarden();
  engine::Transform* rig = driver_->GetTransform();
  ASSERT_NE(driver_->Limits(), nullptr);
  Vector3 back = -driver_->Limits()->GetTransform()->Forward();
  for (bool upward : {false, true}) {
    SCOPED_TRACE(upward);
    Vector3 start = rig->Position();
    panel_->Show(upward);
    ASSERT_TRUE(StepUntil([this] { return panel_->Timer() >= 1.2f; }, 200));
    Vector3 moved = rig->Position() - start;
    if (upward) {
      EXPECT_GT(moved.y, 3.0f);
      EXPECT_NEAR(Vector3::Dot(moved, back), 0.0f, 0.5f);
      EXPECT_LT(rig->Forward().y, -0.5f);  // looking down
    } else {
      EXPECT_GT(Vector3::Dot(moved, back), 3.0f);
      EXPECT_NEAR(moved.y, 0.0f, 0.5f);
    }
    EXPECT_FALSE(TapScreen());
    ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled() && driver_->IsIdle(); }, 400));
    ASSERT_TRUE(StepUntil([&] { return (rig->Position() - start).Magnitude() < 0.05f; }, 400));
  }
}

TEST_F(LeaveAreaTest, EachShowAsksForOneSaveAndTheFaceOrTheControllerArmsTheNext) {
  EnterGarden();
  Face* face = controller_->CurrentFace();
  PinchBack();
  ASSERT_TRUE(panel_->IsShowing());
  EXPECT_FALSE(panel_->Requested()) << "asked at the show";
  struct Case {
    const char* what;
    std::function<void()> arm;
    bool armed;
  };
  const Case cases[] = {
      {"nothing arms it", [] {}, false},
      {"the face loses the focus", [face] { face->OnUnfocused.Invoke(face); }, true},
      {"the controller sets it", [this] { panel_->SetRequested(true); }, true},
  };
  for (const Case& c : cases) {
    Step(40);
    EXPECT_FALSE(TapScreen());
    ASSERT_TRUE(StepUntil([this] { return !panel_->Enabled(); }, 120));
    c.arm();
    EXPECT_EQ(panel_->Requested(), c.armed) << c.what;
    panel_->SetFace(face);
    PinchBack();
    ASSERT_TRUE(panel_->IsShowing()) << c.what;
    EXPECT_FALSE(panel_->Requested()) << c.what;
  }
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
