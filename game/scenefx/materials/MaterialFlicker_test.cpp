// The faulty display: its first pulse after the timers' first run-down, a long frame that
// swallows a pulse, and forcing it on and releasing it.
#include "game/scenefx/materials/MaterialFlicker.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Every test gets a screen object whose renderer draws material_ and whose flicker keeps its
// default timings: intervals of 1 second and a pulse of 0.05.
class MaterialFlickerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* object = engine::GameObject::Create("Screen");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    flicker_ = object->AddComponent<MaterialFlicker>();
  }

  // Reads through the renderer, not material_, so the checks see whichever material is drawn, even
  // if it has been swapped.
  float Get(const char* property) const { return renderer_->SharedMaterial()->GetFloat(property); }

  engine::Shader shader_{"Screen"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialFlicker* flicker_ = nullptr;
};

TEST_F(MaterialFlickerTest, TheFirstPulseComesAboutOnePointZeroFiveSecondsAfterStart) {
  Step();
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kBaseProperty), 0.5f);
  // The step above is already frame 1. The cap ends the loop if no pulse comes, and 200 / 60 =
  // 3.33 then fails the check below.
  int frames = 1;
  while (Get(MaterialFlicker::kFlickerProperty) != 0.8f && frames < 200) {
    Step();
    ++frames;
  }
  // 1.05 seconds is 63 frames at 60 a second; 61 to 65 frames all pass.
  EXPECT_NEAR(frames / 60.0f, 1.05f, 0.05f);
  // The pulse covers three frames of 1/60, so four steps get past its end.
  Step(4);  // the pulse lasts 0.05 seconds
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kFlickerProperty), 0.1f);
}

TEST_F(MaterialFlickerTest, AFrameLongerThanThePulseNeverShowsTheHighValue) {
  Step();
  for (int i = 0; i < 10; ++i) {
    // 0.3 seconds is six times the pulse, and ten such frames make 3 seconds, enough for the 1
    // second interval to run out more than once.
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(Get(MaterialFlicker::kFlickerProperty), 0.1f) << i;
  }
}

TEST_F(MaterialFlickerTest, ForcedOnHoldsTheSteadyLookUntilReleased) {
  Step();
  flicker_->ForceOn();
  Step();
  // 1.0 lies above the 0.8 of a normal pulse, so this cannot pass by meeting one.
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kFlickerProperty), 1.0f);
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kNoiseAmountProperty), 5.0f);
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kNoiseScaleProperty), 7.0f);
  flicker_->Release();
  Step();
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kFlickerProperty), 0.1f);
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kNoiseScaleProperty), 0.1f);
  // No step follows: the setter itself must reach the material.
  flicker_->SetBaseValue(0.9f);
  EXPECT_FLOAT_EQ(Get(MaterialFlicker::kBaseProperty), 0.9f);
}

}  // namespace
}  // namespace cindral
