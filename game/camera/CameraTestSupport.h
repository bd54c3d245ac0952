#pragma once

// Shared by the camera tests: a game scene with the controller, a camera rig (camera, touch
// receiver, camera driver, path mover) that is also the input manager's object, so every touch
// that no receiver claims reaches the camera, and helpers to build faces with their views.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral::testing {

class CameraTest : public engine::testing::EngineTest {
 protected:
  static constexpr int kBlockerLayer = 20;

  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    GraphicsQualitySettings::ResetOverrides();
    CameraController::SetZoomEnabled(true);
    engine::LayerMask::SetLayerName(kBlockerLayer, BlockerLayerName());
    scene_ = MakeScene("Game");
    controller_ =
        engine::GameObject::CreateIn(scene_, "Controller")->AddComponent<CindralController>();
    engine::GameObject* rig = engine::GameObject::CreateIn(scene_, "CameraRig");
    rig->SetTag("MainCamera");
    camera_ = rig->AddComponent<engine::Camera>();
    receiver_ = rig->AddComponent<TouchInterface>();
    transition_ = rig->AddComponent<CameraTransition>();
    driver_ = rig->AddComponent<CameraController>();
    input_ = rig->AddComponent<ControlManagerIOS>();
    input_->CreatePositionFilters(2);
    controller_->SetCameraRig(rig->GetTransform());
  }

  void TearDown() override {
    GraphicsQualitySettings::ResetOverrides();
    EngineTest::TearDown();
  }

  static const char* BlockerLayerName();

  // A face object at position with a unit-ish box collider and a view child at view_offset
  // from it looking along +z, whose limits orbit the face. Unlocked unless asked.
  template <class Limits = CameraLimitsPitch>
  Face* MakeFace(const std::string& name, const engine::Vector3& position,
                 const engine::Vector3& view_offset, engine::Transform* parent = nullptr,
                 bool locked = false) {
    engine::GameObject* object = parent != nullptr ? engine::GameObject::Create(name, parent)
                                                   : engine::GameObject::CreateIn(scene_, name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    engine::GameObject* view = engine::GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPositionAndRotation(
        position + view_offset, engine::Quaternion::LookRotation(-view_offset.Normalized()));
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<Limits>();
    Face* face = object->AddComponent<Face>();
    if (!locked) face->Unlock();
    return face;
  }

  // Steps until the camera driver rests, at most max_frames; true when it did.
  bool StepUntilIdle(int max_frames = 1200) {
    return StepUntil([this] { return driver_->IsIdle(); }, max_frames);
  }

  engine::Vector3 ScreenPointOf(const engine::Vector3& world) const {
    return camera_->WorldToScreenPoint(world);
  }

  // One quick tap at the screen point (down, one frame, up, one frame).
  void Tap(int finger, const engine::Vector3& screen) {
    Touches().TouchDown(finger, screen.x, screen.y);
    Step();
    Touches().TouchUp(finger);
    Step();
  }

  engine::Scene* scene_ = nullptr;
  CindralController* controller_ = nullptr;
  engine::Camera* camera_ = nullptr;
  TouchInterface* receiver_ = nullptr;
  CameraTransition* transition_ = nullptr;
  CameraController* driver_ = nullptr;
  ControlManagerIOS* input_ = nullptr;
};

inline const char* CameraTest::BlockerLayerName() { return "BlockCameraTransition"; }

// Near in angle: the rotations differ by at most degrees.
inline bool NearRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                         float degrees = 0.5f) {
  return engine::Quaternion::Angle(a, b) <= degrees;
}

}  // namespace cindral::testing
