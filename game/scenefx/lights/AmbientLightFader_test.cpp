/*
 * Tests the fader against the real render settings, stepping the engine frame by frame. Begin sets
 * the ambient light before the fader starts, since that is the colour it captures. The tests then
 * read back the ambient colour and whether the fader is still enabled.
 */
#include "game/scenefx/lights/AmbientLightFader.h"

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Color;
using engine::RenderSettings;

class AmbientLightFaderTest : public engine::testing::EngineTest {
 protected:
  void Begin(const Color& ambient) {
    MakeScene();
    RenderSettings::SetAmbientLight(ambient);
    fader_ = engine::GameObject::Create("Ambient")->AddComponent<AmbientLightFader>();
    Step();
  }

  // Frames until the fade has switched the fader off.
  int FramesToArrive() {
    int frames = 0;
    // The cap of 1000 keeps a fade that doesn't end from hanging the test.
    while (fader_->Enabled() && frames < 1000) {
      Step();
      ++frames;
    }
    return frames;
  }

  AmbientLightFader* fader_ = nullptr;
};

TEST_F(AmbientLightFaderTest, WhiteFadesToBlackIn23FramesAt60AndBackAgain) {
  Begin(Color(1, 1, 1, 1));
  EXPECT_EQ(AmbientLightFader::Instance(), fader_);
  EXPECT_FALSE(fader_->Enabled());  // idle after its start
  fader_->FadeToBlack(true);
  Step();
  EXPECT_NEAR(RenderSettings::AmbientLight().r, 1.0f - 16.0f / 60.0f, 1e-5f);
  // At 60 frames a second each step leaves 1 - 16/60 = 0.733 of the distance: about 0.00109 after
  // 22 steps and 0.0008 after 23, the first below the 0.001 tolerance. The added 1 is the step
  // taken above.
  EXPECT_EQ(FramesToArrive() + 1, 23);
  EXPECT_EQ(RenderSettings::AmbientLight(), Color(0, 0, 0, 1));
  fader_->FadeToBlack(false);
  EXPECT_EQ(FramesToArrive(), 23);
  EXPECT_EQ(RenderSettings::AmbientLight(), Color(1, 1, 1, 1));
}

TEST_F(AmbientLightFaderTest, AskingForTheDirectionItHasStartsNothing) {
  Begin(Color(1, 1, 1, 1));
  fader_->FadeToBlack(false);
  EXPECT_FALSE(fader_->Enabled());
}

TEST_F(AmbientLightFaderTest, TheFadeBackEndsWhenOnlyAlphaStillDiffers) {
  Begin(Color(0.4f, 0.4f, 0.4f, 0.5f));
  fader_->SetBlack(true);
  EXPECT_EQ(RenderSettings::AmbientLight(), Color(0, 0, 0, 1));
  fader_->FadeToBlack(false);
  FramesToArrive();
  EXPECT_EQ(RenderSettings::AmbientLight(), Color(0.4f, 0.4f, 0.4f, 0.5f));
}

TEST_F(AmbientLightFaderTest, BlendsAreClampedAndStopARunningFade) {
  Begin(Color(1, 0.5f, 0, 1));
  struct Case {
    float t;
    Color want;
  };
  for (Case c : {Case{0.0f, Color(1, 0.5f, 0, 1)}, Case{1.0f, Color(0, 0, 0, 1)},
                 Case{0.5f, Color(0.5f, 0.25f, 0, 1)}, Case{-2.0f, Color(1, 0.5f, 0, 1)},
                 Case{7.0f, Color(0, 0, 0, 1)}}) {
    // Asking for the opposite direction makes sure a fade is running for SetBlend to stop.
    fader_->FadeToBlack(!fader_->ToBlack());
    fader_->SetBlend(c.t);
    EXPECT_FALSE(fader_->Enabled()) << c.t;
    EXPECT_EQ(RenderSettings::AmbientLight(), c.want) << c.t;
  }
}

}  // namespace
}  // namespace cindral
