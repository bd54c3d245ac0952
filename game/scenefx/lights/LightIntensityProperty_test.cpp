// A light's intensity as a float target: a motion on the object dims and restores the light;
// without a light it reads 0, writes nothing and logs once.
#include "game/scenefx/lights/LightIntensityProperty.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

// Registers the game's types and makes an empty scene; each test builds its own object.
class LightIntensityPropertyTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
  }
};

TEST_F(LightIntensityPropertyTest, AMotionDimsTheLightAndBringsItBack) {
  engine::GameObject* lamp = engine::GameObject::Create("Lamp");
  // Kept inactive until the light, the property and the motion are all set up, because the motion
  // reads its scale when it wakes.
  lamp->SetActive(false);
  auto* light = lamp->AddComponent<engine::Light>();
  light->SetIntensity(1.5f);
  lamp->AddComponent<LightIntensityProperty>()->SetLight(light);
  auto* motion = lamp->AddComponent<ThreeStateMotion>();
  // The motion is given no explicit scale; the light's 1.5 is what it reads on waking and later
  // returns to.
  motion->SetReadScaleOnAwake(true);
  motion->SetSpeed(3.0f);
  lamp->SetActive(true);
  motion->MoveToTargetB();
  // At speed 3 a frame of 0.25 s moves the value by 0.75, so 1.5 goes to 0.75 and then to 0 in the
  // second frame.
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(light->Intensity(), 0.75f);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(light->Intensity(), 0.0f);
  motion->MoveToTargetA();
  // The same two steps back, 0 to 0.75 to 1.5.
  Step(2, 0.25f);
  EXPECT_FLOAT_EQ(light->Intensity(), 1.5f);
}

// One read and one write, both without a light, must give a single error between them.
TEST_F(LightIntensityPropertyTest, WithoutALightItReadsZeroAndLogsOnce) {
  auto* property = engine::GameObject::Create("Dark")->AddComponent<LightIntensityProperty>();
  EXPECT_FLOAT_EQ(property->GetValue(), 0.0f);
  property->SetValue(2.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
