// The noise light: intensity within its range under the scale, range kept by factor 1, the
// scale's fade replacing a running one and ending within 0.01, and a stopped clock.
#include "game/scenefx/lights/NoiseLight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class NoiseLightTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    engine::GameObject* candle = engine::GameObject::Create("Candle");
    light_ = candle->AddComponent<engine::Light>();
    light_->SetRange(4.0f);
    noise_ = candle->AddComponent<NoiseLight>();
    Step();
  }

  engine::Light* light_ = nullptr;
  NoiseLight* noise_ = nullptr;
};

TEST_F(NoiseLightTest, WithTheDefaultsTheIntensityWandersInItsRangeAndTheRangeStays) {
  float low = 10.0f;
  float high = -10.0f;
  for (int i = 0; i < 600; ++i) {
    Step();
    low = std::min(low, light_->Intensity());
    high = std::max(high, light_->Intensity());
    ASSERT_FLOAT_EQ(light_->Range(), 4.0f);
  }
  EXPECT_GE(low, 0.5f - 1e-4f);
  EXPECT_LE(high, 1.5f + 1e-4f);
  EXPECT_GT(high - low, 0.1f) << "it flickers";

  noise_->SetIntensityScale(0.0f);
  Step();
  EXPECT_FLOAT_EQ(light_->Intensity(), 0.0f);
  noise_->SetRangeFactor({2.0f, 2.0f});
  Step();
  EXPECT_FLOAT_EQ(light_->Range(), 8.0f);
}

TEST_F(NoiseLightTest, AFadeEndsWithinATolerationAndANewOneReplacesIt) {
  // A step per frame, frame-rate dependent as authored: lerp by 3 x the frame time, the first
  // at once.
  noise_->FadeIntensityScale(0.0f);
  EXPECT_FLOAT_EQ(noise_->IntensityScale(), 0.95f);
  Step();
  EXPECT_FLOAT_EQ(noise_->IntensityScale(), 0.95f * 0.95f);
  Step(3);
  float part_way = noise_->IntensityScale();
  EXPECT_LT(part_way, 1.0f);
  EXPECT_GT(part_way, 0.5f);
  noise_->FadeIntensityScale(2.0f);  // replaces the fade to 0
  EXPECT_TRUE(StepUntil([&] { return std::fabs(noise_->IntensityScale() - 2.0f) <= 0.01f; }));
  Step(30);
  EXPECT_NE(noise_->IntensityScale(), 2.0f) << "not snapped";
  EXPECT_NEAR(noise_->IntensityScale(), 2.0f, 0.01f);

  float before = noise_->IntensityScale();
  EXPECT_TRUE(noise_->StepIntensityScale(before + 0.005f));
  EXPECT_FLOAT_EQ(noise_->IntensityScale(), before);
}

TEST_F(NoiseLightTest, AStoppedClockChangesNothing) {
  Step(10);
  engine::Time::SetTimeScale(0.0f);
  Step();
  float intensity = light_->Intensity();
  noise_->FadeIntensityScale(0.0f);
  Step(10);
  EXPECT_FLOAT_EQ(light_->Intensity(), intensity);
  EXPECT_FLOAT_EQ(noise_->IntensityScale(), 1.0f);
}

}  // namespace
}  // namespace cindral
