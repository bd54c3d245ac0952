// The scale that stops growing as the camera comes closer than the reference distance.
#include "game/scenefx/views/CameraDistanceScaler.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

class CameraDistanceScalerTest : public engine::testing::EngineTest {};

TEST_F(CameraDistanceScalerTest, ScalesByDistanceUpToTheReference) {
  MakeScene();
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::GameObject* object = engine::GameObject::Create("Sign");
  // The scale has to be set before the component is added, because Awake stores it as the base.
  object->GetTransform()->SetLocalScale({2, 4, 6});
  object->AddComponent<CameraDistanceScaler>();

  struct Case {
    float distance;
    Vector3 scale;
  };
  // The camera stays at the origin, so z is the distance, and the reference is the default 20. At
  // 10 the scale is halved, at 20 and 50 it is the base, and at 0 the object shrinks to nothing.
  const Case cases[] = {{10, {1, 2, 3}}, {20, {2, 4, 6}}, {50, {2, 4, 6}}, {0, {0, 0, 0}}};
  for (const Case& c : cases) {
    object->GetTransform()->SetPosition({0, 0, c.distance});
    Step();
    Vector3 scale = object->GetTransform()->LocalScale();
    // Every case is computed from the stored base: 20 after 10 must return to the full (2, 4, 6),
    // not stay at half.
    EXPECT_NEAR(scale.x, c.scale.x, 1e-5f) << c.distance;
    EXPECT_NEAR(scale.y, c.scale.y, 1e-5f) << c.distance;
    EXPECT_NEAR(scale.z, c.scale.z, 1e-5f) << c.distance;
  }
}

TEST_F(CameraDistanceScalerTest, AReferenceOfZeroIsLoggedOnceAndLeavesTheScale) {
  MakeScene();
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::GameObject* object = engine::GameObject::Create("Sign");
  object->GetTransform()->SetPosition({0, 0, 5});
  // Adding the component stores the default scale of 1 on each axis, which is what must remain.
  object->AddComponent<CameraDistanceScaler>()->SetReferenceDistance(0.0f);
  // Several steps, so that an error repeated on every Update would be counted more than once.
  Step(3);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
