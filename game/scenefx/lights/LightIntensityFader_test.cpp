// The light fader on a real light: easing off and on with its speed restored afterwards, the
// immediate and fractional settings, and a fader on an object without a light.
#include "game/scenefx/lights/LightIntensityFader.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// A lamp at 2 with a fader on the same object.
class LightIntensityFaderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    light_ = lamp->AddComponent<engine::Light>();
    // Set before the fader is added, because the fader captures the intensity in Awake.
    light_->SetIntensity(2.0f);
    fader_ = lamp->AddComponent<LightIntensityFader>();
  }

  engine::Light* light_ = nullptr;
  LightIntensityFader* fader_ = nullptr;
};

// Runs one ease at a changed speed and the next without setting a speed, so the second shows
// whether the default came back.
TEST_F(LightIntensityFaderTest, EasesOffAndOnAndEndsOnTheTargetWithItsOwnSpeed) {
  EXPECT_FALSE(fader_->Enabled());
  EXPECT_FLOAT_EQ(fader_->OnIntensity(), 2.0f);
  fader_->SetOff(true);
  // Awake has already stored 16 as the default, so this does not replace it.
  fader_->SetSpeed(8.0f);  // this ease only
  Step();
  // SmoothStep by 8/60: 2 x (1 - (3t^2 - 2t^3)).
  float t = 8.0f / 60.0f;
  EXPECT_NEAR(light_->Intensity(), 2.0f * (1.0f - (3 * t * t - 2 * t * t * t)), 1e-5f);
  // At speed 8 each frame covers about 4.9% of the rest, so getting from 2 to below 0.01 takes
  // about 107 frames, well within 200.
  EXPECT_TRUE(StepUntil([&] { return !fader_->Enabled(); }, 200));
  // Exactly 0, not merely under the tolerance, thanks to the final snap.
  EXPECT_FLOAT_EQ(light_->Intensity(), 0.0f);
  EXPECT_TRUE(fader_->IsOff());

  fader_->SetOff(false);
  int frames = 0;
  while (fader_->Enabled() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_FLOAT_EQ(light_->Intensity(), 2.0f);
  // About 28 frames are needed at speed 16 and about 107 at 8, so 40 tells the two apart.
  EXPECT_LT(frames, 40) << "back at the default speed of 16";

  fader_->SetOff(false);  // already on: nothing restarts
  EXPECT_FALSE(fader_->Enabled());
}

TEST_F(LightIntensityFaderTest, ImmediateSettingsApplyAtOnceAndRest) {
  struct Case {
    float fraction;
    float intensity;
  };
  // The fractions 3 and -1 are clamped to 1 and 0, giving off and the full 2.
  const Case cases[] = {{1.0f, 0.0f}, {0.0f, 2.0f}, {0.25f, 1.5f}, {3.0f, 0.0f}, {-1.0f, 2.0f}};
  for (const Case& c : cases) {
    fader_->SetOff(true);  // a running ease is stopped
    fader_->SetDimFraction(c.fraction);
    EXPECT_FLOAT_EQ(light_->Intensity(), c.intensity) << c.fraction;
    EXPECT_FALSE(fader_->Enabled());
  }
  fader_->SetOffImmediate(true);
  EXPECT_FLOAT_EQ(light_->Intensity(), 0.0f);
  EXPECT_TRUE(fader_->IsOff());
  // The flag means off, so false brings the light back to its on-intensity of 2.
  fader_->SetIntensity(false);
  EXPECT_FLOAT_EQ(light_->Intensity(), 2.0f);
  EXPECT_FALSE(fader_->IsOff());
}

// Adding the fader is enough for the warning, as Awake looks for the light. The calls after it go
// through the capture, the ease, the fraction and the immediate setting, each of which has to cope
// without a light.
TEST_F(LightIntensityFaderTest, WithoutALightItIsReportedAndDoesNothing) {
  auto* fader = engine::GameObject::Create("Dark")->AddComponent<LightIntensityFader>();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no light"));
  fader->CaptureIntensity();
  fader->SetOff(true);
  // SetOff has enabled the fader, so these frames run Update, which returns before it touches
  // anything.
  Step(3);
  fader->FadeOff(0.5f);
  fader->SetIntensity(false);
  EXPECT_FLOAT_EQ(fader->Intensity(), 0.0f);
}

}  // namespace
}  // namespace cindral
