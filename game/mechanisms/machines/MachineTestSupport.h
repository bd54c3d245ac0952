#pragma once

// Shared by the machine tests: the family test's game scene with a camera driver on the camera
// rig, so that the controller's face moves run, and faces with views to move to.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral::testing {

class MachineTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    AddCameraDriver();
  }

  void AddCameraDriver() {
    engine::GameObject* rig = camera_->GetGameObject();
    rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    controller_ = CindralController::Instance();
    controller_->SetCameraRig(rig->GetTransform());
    driver_ = rig->AddComponent<CameraController>();
    controller_->SetActiveCamera(driver_, nullptr);
  }

  // A face with a view 4 units in front of it, unlocked.
  Face* MakeViewFace(const std::string& name, const engine::Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    engine::GameObject* view = engine::GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPosition(position + engine::Vector3(0, 0, -4));
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    Face* face = object->AddComponent<Face>();
    face->Unlock();
    return face;
  }

  // Steps until the camera driver rests; true when it did.
  bool StepUntilIdle(int max_frames = 1200) {
    return StepUntil([this] { return driver_->IsIdle(); }, max_frames);
  }

  CindralController* controller_ = nullptr;
  CameraController* driver_ = nullptr;
};

}  // namespace cindral::testing
