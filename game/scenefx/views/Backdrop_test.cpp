// Backdrop quads fitted to a camera: the far-plane one fills the view, the matched one covers
// the reference object's vertical angle in its direction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/views/FarPlaneBackdrop.h"
#include "game/scenefx/views/MatchedBackdrop.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Gives each test a main camera away from the origin and turned off the z axis, so a backdrop that
// ignored the camera's position or rotation would land in the wrong place.
class BackdropTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    GameObject* object = GameObject::Create("Main");
    object->SetTag("MainCamera");
    camera_ = object->AddComponent<engine::Camera>();
    camera_->SetNearClipPlane(0.3f);
    camera_->SetFarClipPlane(100.0f);
    // Twice as wide as high, so a quad that fills the view has an x scale of twice its y scale.
    camera_->SetAspect(2.0f);
    object->GetTransform()->SetPosition({1, 2, 3});
    object->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // looks along +x
  }

  engine::Camera* camera_ = nullptr;
};

TEST_F(BackdropTest, FarPlaneBackdropSitsInsideTheFarPlaneAndFillsTheView) {
  struct Case {
    bool use_fraction;
    float fov;
    float distance;
  };
  // The far plane is at 100, so 99.99 lies 0.01 inside it. 90.03 equals 0.3 + 0.9 * (100 - 0.3),
  // nine tenths of the way from the near plane to the far one.
  const Case cases[] = {{false, 60.0f, 99.99f}, {true, 60.0f, 90.03f}, {false, 90.0f, 99.99f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    GameObject* quad = GameObject::Create("Backdrop");
    auto* backdrop = quad->AddComponent<FarPlaneBackdrop>();
    backdrop->SetUseFraction(c.use_fraction);
    camera_->SetFieldOfView(c.fov);
    // The quad is placed during the step, so the field of view and the fraction flag have to be
    // set before it.
    Step();
    Vector3 p = quad->GetTransform()->Position();
    // The camera stands at x = 1 and looks along +x, so the whole distance shows up in x while y
    // and z stay the camera's own.
    EXPECT_NEAR(p.x, 1.0f + c.distance, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);
    // Height of the view at that distance: 60 degrees at 99.99 gives 2 * 99.99 * tan(30), about
    // 115.46, and 90 degrees gives 199.98.
    float h = 2.0f * c.distance * std::tan(c.fov * 0.5f * 3.14159265f / 180.0f);
    EXPECT_NEAR(quad->GetTransform()->LocalScale().y, h, 1e-3f);
    EXPECT_NEAR(quad->GetTransform()->LocalScale().x, 2.0f * h, 2e-3f);
    EXPECT_EQ(quad->GetTransform()->LocalScale().z, 0.0f);
    EXPECT_LT(engine::Quaternion::Angle(quad->GetTransform()->Rotation(),
                                        camera_->GetTransform()->Rotation()),
              1e-2f);
    engine::Destroy(quad);
  }
}

TEST_F(BackdropTest, SixtyDegreesAtFiftyIsFiftySevenPointSevenThreeFiveTall) {
  GameObject* quad = GameObject::Create("Backdrop");
  auto* backdrop = quad->AddComponent<FarPlaneBackdrop>();
  // An inset of 50 from the far plane at 100 leaves a distance of 50, and 2 * 50 * tan(30) is
  // 57.735.
  backdrop->SetFarInset(50.0f);
  camera_->SetFieldOfView(60.0f);
  Step();
  EXPECT_NEAR(quad->GetTransform()->LocalScale().y, 57.735f, 1e-3f);
}

TEST_F(BackdropTest, AnOwnViewCameraIsFollowedInsteadOfTheMainOne) {
  GameObject* other = GameObject::Create("Side");
  auto* side = other->AddComponent<engine::Camera>();
  // This camera keeps its default pose and has no MainCamera tag. Its far plane at 20 puts the
  // quad at z = 19.99; following the main camera, which looks along +x, would leave z at 3.
  side->SetFarClipPlane(20.0f);
  GameObject* quad = GameObject::Create("Backdrop");
  quad->AddComponent<FarPlaneBackdrop>()->SetViewCamera(side);
  Step();
  EXPECT_NEAR(quad->GetTransform()->Position().z, 19.99f, 1e-3f);
}

TEST_F(BackdropTest, MatchedBackdropHalvesForAReferenceTwiceAsFar) {
  GameObject* reference = GameObject::Create("Moon");
  // Only the y scale of 4 matters to the expected height: half of it, 2, is the opposite side of
  // the angle.
  reference->GetTransform()->SetLocalScale({1, 4, 1});
  GameObject* quad = GameObject::Create("Sky");
  quad->AddComponent<MatchedBackdrop>()->SetReference(reference);
  float heights[2];
  for (int i = 0; i < 2; ++i) {
    // The reference moves 10, then 20 units along +z from the camera, at right angles to the
    // camera's view, so the quad's position must come from the reference's direction.
    reference->GetTransform()->SetPosition(Vector3(1, 2, 3) + Vector3(0, 0, 10.0f * (i + 1)));
    Step();
    heights[i] = quad->GetTransform()->LocalScale().y;
    Vector3 p = quad->GetTransform()->Position();
    EXPECT_NEAR(p.z, 3.0f + 90.03f, 1e-3f) << "towards the reference, at the fraction's depth";
  }
  // The tangent of the arctangent is 2/10, so the first height is 2 * 90.03 * 0.2, about 36.01. At
  // 20 units the ratio is 2/20, which halves it.
  EXPECT_NEAR(heights[0], 2.0f * 90.03f * std::tan(std::atan(2.0f / 10.0f)), 1e-3f);
  EXPECT_NEAR(heights[1] / heights[0], 0.5f, 2e-2f);
}

TEST_F(BackdropTest, AReferenceAtTheCameraSkipsTheFrame) {
  GameObject* reference = GameObject::Create("Moon");
  GameObject* quad = GameObject::Create("Sky");
  quad->AddComponent<MatchedBackdrop>()->SetReference(reference);
  // A first step with the reference 10 units away gives the quad a valid placement to compare
  // with.
  reference->GetTransform()->SetPosition({1, 2, 13});
  Step();
  Vector3 placed = quad->GetTransform()->Position();
  Vector3 scale = quad->GetTransform()->LocalScale();
  // Exactly the camera's position: there is no direction to normalise and no angle to match, so
  // the last placement has to survive.
  reference->GetTransform()->SetPosition({1, 2, 3});
  Step();
  EXPECT_EQ(quad->GetTransform()->Position(), placed);
  EXPECT_EQ(quad->GetTransform()->LocalScale(), scale);
  EXPECT_TRUE(std::isfinite(scale.x));
}

}  // namespace
}  // namespace cindral
