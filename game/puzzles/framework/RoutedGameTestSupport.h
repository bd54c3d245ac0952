#pragma once

// Shared by the tests that work items on the faces of a running game: a current save slot, the
// game scene started directly with the controller, its camera rig and the sub-level manager,
// so fingers go through the controller's routing as in play.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral::testing {

class RoutedGameTest : public PuzzleTest {
 protected:
  // The game scene, made in a current slot and started directly; its objects start with the
  // next frame.
  void MakeRoutedGameScene() {
    StartSlots();
    MakeCurrentSlot("Slot");
    slots_->SetLevelIndex(-1);
    loader_->SetDirectStart(true);
    game_scene_ = MakeSaveScene(kGameScene, /*game_scene=*/true);
    controller_ = RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
    engine::GameObject* rig = engine::GameObject::CreateIn(game_scene_, "CameraRig");
    rig->SetTag("MainCamera");
    camera_ = rig->AddComponent<engine::Camera>();
    camera_receiver_ = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    driver_ = rig->AddComponent<CameraController>();
    controller_->SetCameraRig(rig->GetTransform());
    registry_ = engine::GameObject::CreateIn(game_scene_, "PuzzleStates")
                    ->AddComponent<PuzzleStateRegistry>();
    engine::GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
  }

  // A face at the position, its view 10 in front of it looking along +z, unlocked.
  Face* MakeViewFace(const std::string& name, const engine::Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    engine::GameObject* view = engine::GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPositionAndRotation(position - engine::Vector3(0, 0, 10),
                                                 engine::Quaternion::Identity());
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    Face* face = object->AddComponent<Face>();
    face->Unlock();
    return face;
  }
  void SetFirstFace(Face* face) {
    RegistrationOf(game_scene_)
        ->GetGameObject()
        ->GetComponent<LevelSceneInfo>()
        ->SetFirstFace(face);
  }

  // Steps until the game runs with the camera at rest on the face.
  void RunUntilIdleOn(Face* face) {
    ASSERT_TRUE(StepUntil(
        [this] { return controller_->State() == CindralController::kRunning && driver_->IsIdle(); },
        600));
    ASSERT_EQ(controller_->CurrentFace(), face);
  }

  CindralController* controller_ = nullptr;
  TouchInterface* camera_receiver_ = nullptr;
  CameraController* driver_ = nullptr;
};

}  // namespace cindral::testing
