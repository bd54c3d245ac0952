// The camera as the player meets it in a running game: fingers go through the controller's
// routing to the camera's receiver, a double tap focuses a face, the main camera eases to that
// face's clip planes, and a drag turns the camera only as far as the face's limits allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraLimitsFixed.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTransition.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kPitchLimit = 10.0f;

//   Cabinet (view 10 in front, fixed)
//   +- Lid (view 4 in front; pitch within +-10 degrees; its own clip planes)
class FreeLookByTouchTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    GraphicsQualitySettings::ResetOverrides();
    CameraController::SetZoomEnabled(true);
    MakeScene("Game");
    GameObject* holder = GameObject::Create("Controller");
    controller_ = holder->AddComponent<CindralController>();
    auto* hub = holder->AddComponent<LevelSceneInfo>();
    holder->AddComponent<SubLevelManager>();
    GameObject* rig = GameObject::Create("CameraRig");
    rig->SetTag("MainCamera");
    camera_ = rig->AddComponent<engine::Camera>();
    rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    driver_ = rig->AddComponent<CameraController>();
    controller_->SetCameraRig(rig->GetTransform());

    cabinet_ = MakeFace<CameraLimitsFixed>("Cabinet", {0, 0, 0}, {0, 0, -10});
    lid_ = MakeFace<CameraLimitsPitch>("Lid", {0, 0, -1}, {0, 0, -4}, &lid_view_);
    lid_->GetComponent<engine::BoxCollider>()->SetSize({3, 3, 0.2f});
    cabinet_->ChildFaces().push_back(lid_->GetTransform());
    cabinet_->SetParentFace(nullptr);
    lid_->SetParentFace(cabinet_);
    auto* limits = lid_view_->GetComponent<CameraLimitsPitch>();
    limits->SetPitchRange(-kPitchLimit, kPitchLimit);
    limits->SetUseViewClipPlanes(true);
    lid_view_->SetNearClipPlane(2.0f);
    lid_view_->SetFarClipPlane(40.0f);
    hub->SetFirstFace(cabinet_);
  }

  void TearDown() override {
    GraphicsQualitySettings::ResetOverrides();
    EngineTest::TearDown();
  }

  template <class Limits>
  Face* MakeFace(const std::string& name, const Vector3& position, const Vector3& view_offset,
                 engine::Camera** view_camera = nullptr) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    GameObject* view = GameObject::Create(name + "View", object->GetTransform());
    view->GetTransform()->SetPositionAndRotation(
        position + view_offset, engine::Quaternion::LookRotation(-view_offset.Normalized()));
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    if (view_camera != nullptr) *view_camera = camera;
    view->AddComponent<Limits>();
    Face* face = object->AddComponent<Face>();
    face->Unlock();
    return face;
  }

  // Degrees the camera looks down (negative: up); the views look level.
  float Pitch() const {
    Vector3 forward = driver_->GetTransform()->Forward();
    return std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
  }

  void Tap(const Vector3& screen) {
    Touches().TouchDown(0, screen.x, screen.y);
    Step();
    Touches().TouchUp(0);
    Step();
  }

  // A finger drawn vertically by `pixels` over `frames` frames and held still a while, the
  // camera's pitch watched every frame; returns the largest pitch seen either way.
  float Drag(float pixels, int frames) {
    float x = 512.0f, y = 384.0f - pixels / 2.0f;
    float widest = 0.0f;
    auto watch = [&] { widest = std::max(widest, std::abs(Pitch())); };
    Touches().TouchDown(0, x, y);
    Step(2);
    for (int i = 1; i <= frames; ++i) {
      Touches().TouchMove(0, x, y + pixels * static_cast<float>(i) / frames);
      Step();
      watch();
    }
    for (int i = 0; i < 30; ++i) {
      Step();
      watch();
    }
    Touches().TouchUp(0);
    for (int i = 0; i < 60; ++i) {
      Step();
      watch();
    }
    return widest;
  }

  CindralController* controller_ = nullptr;
  engine::Camera* camera_ = nullptr;
  CameraController* driver_ = nullptr;
  Face* cabinet_ = nullptr;
  Face* lid_ = nullptr;
  engine::Camera* lid_view_ = nullptr;
};

TEST_F(FreeLookByTouchTest, TheCameraEasesToAFacesClipPlanesAndADragStopsAtItsPitchLimits) {
  ASSERT_TRUE(
      StepUntil([this] { return controller_->State() == CindralController::kRunning; }, 10));
  ASSERT_EQ(controller_->CurrentFace(), cabinet_);
  const float near0 = driver_->DefaultNearClip();
  const float far0 = driver_->DefaultFarClip();
  ASSERT_LT(near0, 2.0f);
  ASSERT_GT(far0, 40.0f);

  // A double tap on the lid focuses it; on the way the clip planes ease towards the lid's view.
  Vector3 at = camera_->WorldToScreenPoint(lid_->GetTransform()->Position());
  Tap(at);
  Tap(at);
  ASSERT_EQ(controller_->CurrentFace(), lid_);
  Step(3);
  EXPECT_GT(camera_->NearClipPlane(), near0);
  EXPECT_LT(camera_->NearClipPlane(), 2.0f) << "eased, not taken at once";
  EXPECT_LT(camera_->FarClipPlane(), far0);
  EXPECT_GT(camera_->FarClipPlane(), 40.0f);
  ASSERT_TRUE(StepUntil([this] { return driver_->IsIdle(); }, 600));
  Step(60);
  EXPECT_NEAR(camera_->NearClipPlane(), 2.0f, 0.01f);
  EXPECT_NEAR(camera_->FarClipPlane(), 40.0f, 0.5f);
  EXPECT_NEAR(Pitch(), 0.0f, 0.1f);

  // Far drags each way turn the camera to the limit and no further, and it stays there: a
  // finger drawn up orbits the camera down round the lid, so that it looks up.
  struct Case {
    float pixels;
    float pitch;
  };
  for (const Case& c : {Case{600.0f, -kPitchLimit}, Case{-600.0f, kPitchLimit}}) {
    SCOPED_TRACE(c.pixels);
    float widest = Drag(c.pixels, 12);
    EXPECT_NEAR(Pitch(), c.pitch, 0.5f) << "the drag reaches the limit";
    EXPECT_LE(widest, kPitchLimit + 0.5f) << "and never passes it";
  }
  EXPECT_EQ(controller_->CurrentFace(), lid_);
  EXPECT_NEAR(camera_->NearClipPlane(), 2.0f, 0.01f);
}

}  // namespace
}  // namespace cindral
