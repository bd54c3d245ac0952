/*
 * Steps a small scene to check that a MotionValueDriver places a motion by its source's value and
 * that a CameraFacer turns the chosen axis toward the main camera. FixedValue serves as the
 * source, a component whose value the test sets by hand. The fixture registers it along with the
 * game types before making the scene.
 */
#include "game/camera/MotionValueDriver.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/camera/CameraFacer.h"
#include "game/camera/ValueSource.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

class FixedValue : public engine::Behaviour, public ValueSource {
 public:
  float Value() const override { return value; }
  float value = 0.0f;
};

class SceneComponentsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().Register<FixedValue>("SceneComponentsTestValue");
    MakeScene();
  }
};

TEST_F(SceneComponentsTest, MotionsFollowTheNormalisedValue) {
  GameObject* source = GameObject::Create("Source");
  auto* value = source->AddComponent<FixedValue>();
  auto* motion = GameObject::Create("Door")->AddComponent<ThreeStateMotion>();
  motion->SetScale(1.0f);
  motion->SetTargetA(2.0f);
  motion->SetTargetB(6.0f);
  GameObject* object = GameObject::Create("Driver");
  // The object stays inactive while it is wired, so that Awake, which looks up the source once,
  // finds it already set when the object is activated.
  object->SetActive(false);
  auto* driver = object->AddComponent<MotionValueDriver>();
  driver->SetMotions({motion});
  driver->SetSourceObject(source);
  object->SetActive(true);
  value->value = 0.25f;
  Step();
  // A quarter of the way from 2 to 6: 2 + 0.25 * 4 = 3.
  EXPECT_FLOAT_EQ(motion->Value(), 3.0f);
  value->value = 4.0f;  // beyond 1: the B value
  Step();
  EXPECT_FLOAT_EQ(motion->Value(), 6.0f);
}

TEST_F(SceneComponentsTest, ACameraFacerTurnsItsAxisToTheCamera) {
  GameObject* camera = GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0, -10});
  auto* board = GameObject::Create("Board")->AddComponent<CameraFacer>();
  Step();
  // The board is at the origin and the camera at z -10, so the direction to it is (0, 0, -1).
  EXPECT_LT(Vector3::Distance(board->GetTransform()->Forward(), {0, 0, -1}), 1e-4f);
  board->SetAxes(Vector3::Right(), Vector3::Up());
  // Applies the new axes at once, with no frame stepped before the check.
  board->Align();
  EXPECT_LT(Vector3::Distance(board->GetTransform()->Right(), {0, 0, -1}), 1e-4f);
}

}  // namespace
}  // namespace cindral
