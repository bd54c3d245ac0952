#pragma once

// The game controller tests' fixture: the game scene as it stands before its first frame, with
// the hub, its area data, a camera rig, the puzzle registry and three areas streamed from
// bundles (the kitchen's is missing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/FadeManager.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleTestSupport.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral::testing {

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
inline std::string AreaObjects(const std::string& name) {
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

}  // namespace cindral::testing
