// The flicker: lights and material values from the values captured once, a still flicker that
// applies a new base value once, and a missing light that leaves the others their own values.
#include "game/scenefx/lights/LightFlicker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;

// Common setup for the flicker cases: a renderer drawing flame_, two lights of different intensity
// and a flicker on an inactive object. Each test finishes the settings and then activates object_.
// The lights start at 2 and 4 so that a value scaled from the wrong light's captured intensity
// would show.
class LightFlickerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    // The defaults here differ from the values given to flame_ below, so a flicker that read the
    // shader's defaults instead of the material would fail the checks.
    shader_.AddProperty({"_Color", engine::ShaderPropertyType::kColor, 0.0f, {1, 1, 1, 1}, ""});
    shader_.AddProperty({"_Glow", engine::ShaderPropertyType::kFloat, 0.0f, {}, ""});
    flame_.SetShader(&shader_);
    flame_.SetColor("_Color", Color(1.0f, 0.5f, 0.25f, 1.0f));
    flame_.SetFloat("_Glow", 2.0f);
    Build();
  }

  // A fresh wick, two lights and the flicker, asleep until object_ is activated.
  void Build() {
    // Everything is created anew and the member pointers move to the new objects, so a second call
    // gives a flicker that has captured nothing yet and lights back at 2 and 4.
    engine::GameObject* wick = engine::GameObject::Create("Wick");
    renderer_ = wick->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&flame_);
    near_ = MakeLight("Near", 2.0f);
    far_ = MakeLight("Far", 4.0f);

    engine::GameObject* object = engine::GameObject::Create("Flicker");
    // Deactivated before the component is added, so the setters below and those in the test are
    // all in place when the flicker first runs.
    object->SetActive(false);
    flicker_ = object->AddComponent<LightFlicker>();
    flicker_->SetRendererObjects({wick});
    flicker_->SetColorProperties({"_Color", "_Tint"});  // the shader has no "_Tint"
    flicker_->SetFloatProperties({"_Glow"});
    // A missing entry between two lights.
    flicker_->SetLights({near_, engine::Ref<engine::Light>(), far_});
    object_ = object;
  }

  engine::Light* MakeLight(const char* name, float intensity) {
    auto* light = engine::GameObject::Create(name)->AddComponent<engine::Light>();
    light->SetIntensity(intensity);
    light->SetRange(10.0f);
    return light;
  }

  // The material the renderer holds now. Once the flicker has run this is no longer flame_: the
  // scaled colours are read here while flame_ keeps its own.
  engine::Material* Drawn() const { return renderer_->SharedMaterial(); }

  // Declared before flame_, which points to it. Members are destroyed in reverse order, so the
  // material goes before its shader.
  engine::Shader shader_{"Flame"};
  engine::Material flame_;
  engine::MeshRenderer* renderer_ = nullptr;
  engine::Light* near_ = nullptr;
  engine::Light* far_ = nullptr;
  LightFlicker* flicker_ = nullptr;
  engine::GameObject* object_ = nullptr;
};

// Each case is a fresh build run for one frame without noise, so the expected numbers are the
// captured values times the base. With base 0.5 the lights go from 2 and 4 to 1 and 2, and _Glow
// from 2 to 1.
TEST_F(LightFlickerTest, AStillFlickerScalesEverythingFromTheCapturedValues) {
  struct Case {
    float base;
    bool invert;
    bool range;
    float near_intensity;
    float far_intensity;
    float far_range;
    Color color;
    Color tint;  // captured white: the missing property is set anyway
    float glow;
  };
  // The first case turns the range on: at value 1 the captured range of 10 becomes 7.5, while the
  // other cases leave it at 10. Colours scale in all four channels, alpha included. The last two
  // cases differ only in the inversion: at base 0 it gives _Glow its full 2 (2 x (1 - 0)), while
  // lights and colours still go to 0.
  const Case cases[] = {
      {1.0f, false, true, 2.0f, 4.0f, 7.5f, {1, 0.5f, 0.25f, 1}, {1, 1, 1, 1}, 2.0f},
      {0.5f,
       false,
       false,
       1.0f,
       2.0f,
       10.0f,
       {0.5f, 0.25f, 0.125f, 0.5f},
       {0.5f, 0.5f, 0.5f, 0.5f},
       1.0f},
      {0.0f, false, false, 0.0f, 0.0f, 10.0f, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0f},
      {0.0f, true, false, 0.0f, 0.0f, 10.0f, {0, 0, 0, 0}, {0, 0, 0, 0}, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // Rebuilt for each case because the captured values are taken once; reusing the flicker would
    // carry the earlier case along.
    Build();
    flicker_->SetBaseValue(c.base);
    flicker_->SetInvertFloats(c.invert);
    flicker_->SetAffectRange(c.range);
    // With no offset, _Glow is the scaled value alone.
    flicker_->SetFloatOffset(0.0f);
    object_->SetActive(true);
    Step();
    // Index 1 is the empty entry that Build puts between the lights. The far light at index 2 must
    // still get its own 4 and not a neighbour's value.
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "light 1 is missing"));
    EXPECT_FLOAT_EQ(near_->Intensity(), c.near_intensity);
    EXPECT_FLOAT_EQ(far_->Intensity(), c.far_intensity) << "its own captured value";
    EXPECT_FLOAT_EQ(far_->Range(), c.far_range);
    EXPECT_EQ(Drawn()->GetColor("_Color"), c.color);
    EXPECT_EQ(Drawn()->GetColor("_Tint"), c.tint);
    EXPECT_FLOAT_EQ(Drawn()->GetFloat("_Glow"), c.glow);
    EXPECT_EQ(flame_.GetColor("_Color"), Color(1.0f, 0.5f, 0.25f, 1.0f))
        << "the asset is not touched";
  }
}

// Intensities written by hand serve as a probe: a 9 that survives a frame shows that the flicker
// wrote nothing in it.
TEST_F(LightFlickerTest, WithoutNoiseANewBaseValueIsAppliedOnceAndNothingDrifts) {
  flicker_->SetFloatOffset(0.5f);
  object_->SetActive(true);
  Step();
  // The offset is added after the scaling: 2 x 1 + 0.5 = 2.5. Adding it before would give 3.
  EXPECT_FLOAT_EQ(Drawn()->GetFloat("_Glow"), 2.5f);
  near_->SetIntensity(9.0f);
  Step(3);
  EXPECT_FLOAT_EQ(near_->Intensity(), 9.0f) << "at rest";
  // The new base is applied over the hand-set 9 and starts from the captured 2, so the light
  // becomes 1 and not 4.5. _Glow becomes 2 x 0.5 + 0.5 = 1.5.
  flicker_->SetBaseValue(0.5f);
  Step();
  EXPECT_FLOAT_EQ(near_->Intensity(), 1.0f);
  EXPECT_FLOAT_EQ(Drawn()->GetFloat("_Glow"), 1.5f);
  // The second probe shows that the new base was applied for one frame only.
  near_->SetIntensity(9.0f);
  Step();
  EXPECT_FLOAT_EQ(near_->Intensity(), 9.0f);
}

// With amplitude 0.4 the value is expected between the base 1 and 1.4. The flicker is told neither
// to initialise on start nor to tick in its first callback, yet it must be initialised and have
// written the lights by the end of the first frame.
TEST_F(LightFlickerTest, NoiseMovesTheValueAroundItsBaseFromTheLateCallbackWhenAsked) {
  flicker_->SetAmplitude(0.4f);
  flicker_->SetNoiseSpeed(3.0f);
  flicker_->SetInitOnStart(false);
  flicker_->SetTickInFirstCallback(false);
  object_->SetActive(true);
  // Both start outside any expected value, so the first frame replaces them.
  float low = 10.0f;
  float high = -10.0f;
  for (int i = 0; i < 300; ++i) {
    Step();
    ASSERT_TRUE(flicker_->Initialized());
    float v = flicker_->FlickerValue();
    low = std::min(low, v);
    high = std::max(high, v);
    // The light must match the value of the same frame; a light written one frame late would fail
    // here.
    ASSERT_FLOAT_EQ(far_->Intensity(), 4.0f * v);
  }
  EXPECT_GE(low, 1.0f - 1e-4f);
  EXPECT_LE(high, 1.4f + 1e-4f);
  // The bounds alone would also pass for a constant value, so a minimum spread shows that the
  // noise really moves it.
  EXPECT_GT(high - low, 0.05f);
}

}  // namespace
}  // namespace cindral
