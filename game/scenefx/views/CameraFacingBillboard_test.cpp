// A billboard facing the main camera with the up it had when it woke; a mask copied only when
// it differs.
#include "game/scenefx/views/CameraFacingBillboard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/views/CullingMaskFollower.h"

namespace cindral {
namespace {

using engine::Vector3;

class CameraFacingBillboardTest : public engine::testing::EngineTest {};

TEST_F(CameraFacingBillboardTest, FacesTheCameraKeepingItsWakingUp) {
  MakeScene();
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0, -10});
  engine::GameObject* sign = engine::GameObject::Create("Sign");
  // Rolled before the billboard is added, since Awake captures the up direction at that moment.
  sign->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // up is -x
  auto* billboard = sign->AddComponent<CameraFacingBillboard>();
  Vector3 woke_up = billboard->UpVector();
  EXPECT_NEAR(woke_up.x, -1.0f, 1e-5f);
  // The object's current up is now +y, so a billboard that read it afresh would fail the up check
  // below.
  sign->GetTransform()->SetRotation(engine::Quaternion::Identity());  // rolled later
  Step();
  // The camera is 10 units along -z from the sign, so the facing direction is (0, 0, -1). It is at
  // right angles to the stored up, which can therefore be kept exactly.
  EXPECT_NEAR(Vector3::Dot(sign->GetTransform()->Forward(), {0, 0, -1}), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(sign->GetTransform()->Up(), woke_up), 1.0f, 1e-5f);
}

TEST_F(CameraFacingBillboardTest, EachDrawingCameraIsFacedTowardsOrAwayWithOrWithoutHeight) {
  struct Case {
    bool ignore_height;
    bool face_away;
    Vector3 forward;
  };
  // The camera at (10, 10, 0) seen from the origin lies along (d, d, 0) with d about 0.707.
  // Dropping the height leaves (1, 0, 0), and facing away negates either result.
  const float d = 1.0f / std::sqrt(2.0f);
  const Case cases[] = {{false, false, {d, d, 0}},
                        {false, true, {-d, -d, 0}},
                        {true, false, {1, 0, 0}},
                        {true, true, {-1, 0, 0}}};
  MakeScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ignore_height << c.face_away);
    // Not the main camera: only its will-render callback turns the sign.
    engine::GameObject* camera = engine::GameObject::Create("Side");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({10, 10, 0});
    // The camera has to look at the sign, and the sign needs a renderer, or it would not be drawn
    // and no will-render callback would come.
    camera->GetTransform()->LookAt(Vector3{0, 0, 0});
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<engine::MeshRenderer>();
    auto* billboard = sign->AddComponent<CameraFacingBillboard>();
    billboard->SetIgnoreHeight(c.ignore_height);
    billboard->SetFaceAway(c.face_away);
    Step();
    Vector3 forward = sign->GetTransform()->Forward();
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(Vector3::Dot(forward, c.forward), 1.0f, 1e-4f);
    // Only the sign of y is checked: when height counts, the sign leans back and its up tilts away
    // from +y.
    EXPECT_GT(Vector3::Dot(sign->GetTransform()->Up(), {0, 1, 0}), 0.0f);
    // Removed at once, so that the next case runs with just its own camera and sign.
    engine::DestroyImmediate(camera);
    engine::DestroyImmediate(sign);
  }
}

TEST_F(CameraFacingBillboardTest, AMaskFollowerCopiesTheSourceCamerasMask) {
  MakeScene();
  auto* source = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
  auto* own = engine::GameObject::Create("Overlay")->AddComponent<engine::Camera>();
  // The follower goes on the overlay's object because it changes the camera found beside it; the
  // source is only read.
  own->GetGameObject()->AddComponent<CullingMaskFollower>()->SetSourceCamera(source);
  source->SetCullingMask(0x5);
  Step();
  EXPECT_EQ(own->CullingMask(), 0x5);
  // A second, different mask shows that the copy is repeated in later updates and not made just
  // once.
  source->SetCullingMask(0x9);
  Step();
  EXPECT_EQ(own->CullingMask(), 0x9);
}

}  // namespace
}  // namespace cindral
