/*
 * Checks the noise driver on a light whose intensity is the driven member. The fixture sets the
 * light to 0 and the driver's base to 2, so a write can be told from no write. Each test names its
 * target before the first Step, because the driver resolves the names in its Start.
 */
#include "game/scenefx/motion/MemberNoiseDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class MemberNoiseDriverTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    object_ = engine::GameObject::Create("Candle");
    light_ = object_->AddComponent<engine::Light>();
    light_->SetIntensity(0.0f);
    driver_ = object_->AddComponent<MemberNoiseDriver>();
    driver_->SetBaseValue(2.0f);
  }

  engine::GameObject* object_ = nullptr;
  engine::Light* light_ = nullptr;
  MemberNoiseDriver* driver_ = nullptr;
};

TEST_F(MemberNoiseDriverTest, WithoutLayersTheBaseValueIsWrittenEveryFrame) {
  driver_->SetTarget("Light", "intensity");
  Step();
  EXPECT_EQ(light_->Intensity(), 2.0f);
  // A value set from outside lasts only until the driver's next update.
  light_->SetIntensity(7.0f);
  Step();
  EXPECT_EQ(light_->Intensity(), 2.0f);
}

TEST_F(MemberNoiseDriverTest, LayersSwingAroundTheBaseWithinTheirAmplitudes) {
  driver_->SetTarget("Light", "intensity");
  // Each layer is speed, amplitude, phase. The amplitudes add up to 0.75, so the intensity has to
  // stay between 1.25 and 2.75.
  driver_->SetLayers({{3.0f, 0.5f, 0.0f}, {7.0f, 0.25f, 10.0f}});
  // Both start outside the reachable range, so the first sample replaces them.
  float low = 10.0f;
  float high = -10.0f;
  for (int i = 0; i < 120; ++i) {
    Step();
    low = std::min(low, light_->Intensity());
    high = std::max(high, light_->Intensity());
  }
  EXPECT_GE(low, 2.0f - 0.75f);
  EXPECT_LE(high, 2.0f + 0.75f);
  // The bounds alone would also hold for a constant value; this shows that the noise moves.
  EXPECT_GT(high - low, 0.05f);
}

TEST_F(MemberNoiseDriverTest, NothingIsWrittenWhileTheRendererIsOff) {
  driver_->SetTarget("Light", "intensity");
  auto* renderer = object_->AddComponent<engine::MeshRenderer>();
  renderer->SetEnabled(false);
  driver_->Awake();  // picks up the renderer added after its wake
  Step();
  // Still the fixture's 0, not the base value of 2.
  EXPECT_EQ(light_->Intensity(), 0.0f);
}

TEST_F(MemberNoiseDriverTest, AMissingComponentIsAnErrorAndOtherKindsAreLeftAlone) {
  driver_->SetTarget("AudioSource", "volume");
  Step();
  EXPECT_FALSE(driver_->Enabled());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no component of type 'AudioSource'"));

  auto* other = engine::GameObject::Create("Lamp")->AddComponent<MemberNoiseDriver>();
  other->SetTarget("Light", "color");  // not a float
  // Added after the driver but before the first Step, so Start finds the component and only the
  // member's kind is unsuitable. That is why the driver stays enabled below.
  other->GetGameObject()->AddComponent<engine::Light>();
  Step(2);
  EXPECT_FALSE(other->IsResolved());
  EXPECT_TRUE(other->Enabled());
}

}  // namespace
}  // namespace cindral
