/*
 * Exercises the blender in a small scene with two lights and three presets, driving time in fixed
 * steps and comparing exact intensities. The fixture gives the blender its lights and presets
 * before the first step, because Start captures the initial values then. The tests cover the rate
 * of movement, the end of a blend, the saved preset across a round trip, and the handling of bad
 * indices and short presets.
 */
#include "game/save/LightPresetBlender.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::Color;

// At the default speed of 1 a step moves an intensity by 0.25, so four steps make one unit. A
// quarter is exact in binary, which keeps the sums free of rounding.
constexpr float kDt = 0.25f;

// Two white lights at intensity 0 and 1; preset i sets intensity i on the first light and
// i + 1 on the second, so both arrive together.
class LightPresetBlenderTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", true);
    engine::GameObject* lamp = engine::GameObject::CreateIn(scene_, "Lamp");
    for (int i = 0; i < 2; ++i) {
      lights_[i] = engine::GameObject::Create("Bulb" + std::to_string(i), lamp->GetTransform())
                       ->AddComponent<engine::Light>();
      lights_[i]->SetIntensity(static_cast<float>(i));
    }
    blender_ = lamp->AddComponent<LightPresetBlender>();
    blender_->Lights() = {engine::Ref<engine::Light>(lights_[0]),
                          engine::Ref<engine::Light>(lights_[1])};
    for (int p = 0; p < 3; ++p)
      blender_->Presets().push_back({{{Color(1, 1, 1, 1), static_cast<float>(p)},
                                      {Color(1, 1, 1, 1), p + 1.0f}}});
    Step(1, kDt);
  }

  engine::Scene* scene_ = nullptr;
  engine::Light* lights_[2] = {};
  LightPresetBlender* blender_ = nullptr;
};

TEST_F(LightPresetBlenderTest, SpeedOneMovesAnIntensityByOneASecondAndNothingWhilePaused) {
  EXPECT_FALSE(blender_->Enabled());  // idle after start
  blender_->BlendToPreset(2);
  engine::Time::SetTimeScale(0.0f);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 0.0f);
  engine::Time::SetTimeScale(1.0f);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 1.0f);
  Step(4, kDt);
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 2.0f);
  EXPECT_EQ(blender_->State(), LightPresetBlender::kIdle);
  // The state went idle in the step where the lights arrived; it takes one more Update to disable
  // the component.
  Step(1, kDt);
  EXPECT_FALSE(blender_->Enabled());
}

TEST_F(LightPresetBlenderTest, TheBlendEndsWhenTheNearerLightArrives) {
  // The first light goes 0 -> 3 (and half way to green), the second 1 -> 2.
  blender_->BlendTo({{{Color(1, 0.5f, 1, 1), 3.0f}, {Color(1, 1, 1, 1), 2.0f}}});
  // The second light arrives in step 4, when the first has gone from 0 to 1; steps 5 to 8 move
  // nothing. Green needed just two steps for its 0.5.
  Step(8, kDt);
  EXPECT_EQ(blender_->State(), LightPresetBlender::kIdle);
  EXPECT_EQ(blender_->PresetIndex(), -1);
  EXPECT_FLOAT_EQ(lights_[1]->Intensity(), 2.0f);
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 1.0f);  // stopped where the last frame left it
  EXPECT_FLOAT_EQ(lights_[0]->Color().g, 0.5f);
}

TEST_F(LightPresetBlenderTest, ALoadJumpsToTheSavedPresetAndMinusOneKeepsTheLights) {
  blender_->BlendToPreset(2);
  RoundTripScene(scene_, [&] { blender_->ReturnToInitial(); });
  EXPECT_EQ(blender_->PresetIndex(), 2);
  // Preset 2 holds 2 and 2 + 1 = 3, reached without the eight steps a blend from 0 would take.
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 2.0f);
  EXPECT_FLOAT_EQ(lights_[1]->Intensity(), 3.0f);

  blender_->ReturnToInitial();
  RoundTripScene(scene_, [&] {
    // A value that no preset holds, so finding it afterwards shows that loading -1 left the light
    // alone.
    lights_[0]->SetIntensity(0.75f);
    blender_->BlendToPreset(1);
  });
  EXPECT_EQ(blender_->PresetIndex(), -1);
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 0.75f);
}

TEST_F(LightPresetBlenderTest, BadIndicesAndShortPresetsAreRefusedAndLogged) {
  blender_->BlendToPreset(1);
  blender_->BlendToPreset(7);
  EXPECT_EQ(blender_->PresetIndex(), 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no preset 7"));

  // A saved index beyond the presets of changed content is ignored.
  blender_->BlendToPreset(2);
  RoundTripScene(scene_, [&] {
    // Indices 0 and 1 remain, so the saved 2 is now one past the end.
    blender_->Presets().resize(2);
    blender_->ReturnToInitial();
  });
  EXPECT_EQ(blender_->PresetIndex(), -1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "saved preset 2"));

  // A preset shorter than the lights moves the lights it has and logs once.
  blender_->Presets().push_back({{{Color(1, 1, 1, 1), 4.0f}}});
  // The short preset took index 2 again after the resize.
  blender_->BlendToPreset(2);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(lights_[0]->Intensity(), 0.5f);
  EXPECT_FLOAT_EQ(lights_[1]->Intensity(), 1.0f);
  int short_errors = 0;
  for (const std::string& m : Logged().Messages(engine::LogLevel::kError))
    short_errors += m.find("has no preset value") != std::string::npos ? 1 : 0;
  // The walk stopped at the second light in both steps, yet the blend reports it once.
  EXPECT_EQ(short_errors, 1);
}

}  // namespace
}  // namespace cindral
