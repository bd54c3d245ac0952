// The shading ramp: the pixels of the default look, the size rules and the clamped settings.
#include "game/mechanisms/scene/ShadingRampTexture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class ShadingRampTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    // The component is enabled as it is added, so each test starts with a texture already built
    // from the default settings.
    ramp_ = engine::GameObject::Create("Ramp")->AddComponent<ShadingRampTexture>();
  }
  // The stored texel, as the 8-bit texture keeps it.
  engine::Color Pixel(int x, int y) const { return ramp_->RampTexture()->GetPixel(x, y); }
  // Rounds to the nearest of the 256 stored levels: 0.5 becomes 128 / 255, about 0.502.
  static float Byte(float v) { return std::round(v * 255.0f) / 255.0f; }

  ShadingRampTexture* ramp_ = nullptr;
};

TEST_F(ShadingRampTest, TheFirstEnableBuildsTheTextureAndPixelZeroIsTheShadowColour) {
  ASSERT_NE(ramp_->RampTexture(), nullptr);
  engine::Texture2D* texture = ramp_->RampTexture();
  EXPECT_EQ(texture->Width(), 128);
  EXPECT_EQ(texture->Height(), 128);
  EXPECT_EQ(texture->MipmapCount(), 1);
  EXPECT_EQ(texture->WrapMode(), engine::TextureWrapMode::kClamp);
  engine::Color shadow = ramp_->ShadowColor();
  // Exact equality holds because at u = v = 0 with the defaults c2 is 0 and d is 1, which leaves
  // the shadow colour alone, and the highlight and the tint are both 0.
  EXPECT_EQ(ramp_->Shade(0.0f, 0.0f), shadow);
  engine::Color stored = Pixel(0, 0);
  EXPECT_FLOAT_EQ(stored.r, Byte(shadow.r));
  EXPECT_FLOAT_EQ(stored.g, Byte(shadow.g));
  EXPECT_FLOAT_EQ(stored.b, Byte(shadow.b));
  EXPECT_EQ(stored.a, 0.0f);
}

TEST_F(ShadingRampTest, TheSpecularAlphaGrowsWithVAndPeaksInTheTopRow) {
  struct Case {
    int y;
    float alpha;  // v^10 x (12 x 14) / ((2^-5 + 10) x 8 pi) with v = y / 128
  };
  // The part of the highlight that does not depend on v, for n = 0.078125 x 128 = 10: 12 is n + 2
  // and 14 is n + 4. It comes to about 0.666.
  const float scale = 12.0f * 14.0f / ((std::pow(2.0f, -5.0f) + 10.0f) * 25.132742f);
  const Case cases[] = {{0, 0.0f},
                        {64, std::pow(0.5f, 10.0f) * scale},
                        {120, std::pow(120.0f / 128.0f, 10.0f) * scale},
                        {127, std::pow(127.0f / 128.0f, 10.0f) * scale}};
  float previous = -1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    // Shade is compared before rounding, the stored texel after it, so a failure shows whether the
    // formula or the storing went wrong.
    EXPECT_NEAR(ramp_->Shade(0.5f, c.y / 128.0f).a, c.alpha, 1e-5f);
    EXPECT_NEAR(Pixel(64, c.y).a, Byte(c.alpha), 1e-6f);
    // Checks the expected values themselves, so the table must list its rows in rising order.
    EXPECT_GT(c.alpha, previous);
    previous = c.alpha;
  }
  // Across the top row the alpha does not depend on u.
  for (int x : {0, 31, 127}) EXPECT_FLOAT_EQ(Pixel(x, 127).a, Pixel(64, 127).a);
}

TEST_F(ShadingRampTest, SameSizeRefillsTheTextureAndANewSizeReplacesIt) {
  engine::Texture2D* first = ramp_->RampTexture();
  int applied = first->ApplyCount();
  ramp_->SetBrightness(0.5f);
  ramp_->Regenerate();
  EXPECT_EQ(ramp_->RampTexture(), first);
  // The same pointer alone would also fit a call that did nothing; one more Apply shows that the
  // pixels were uploaded again.
  EXPECT_EQ(first->ApplyCount(), applied + 1);
  // The 32 x 64 preview replaces the 128 x 128 texture and destroys it, so first must not be used
  // from here on.
  ramp_->GeneratePreview();
  ASSERT_NE(ramp_->RampTexture(), nullptr);
  EXPECT_EQ(ramp_->RampTexture()->Width(), 32);
  EXPECT_EQ(ramp_->RampTexture()->Height(), 64);
}

TEST_F(ShadingRampTest, SettingsAreClampedBeforeUse) {
  ramp_->SetGlossiness(0.0f);
  ramp_->SetBrightness(-2.0f);
  // The setters store what they are given; the limits take effect only inside Generate, so the
  // clamped value can be read only after this call.
  ramp_->Regenerate();
  EXPECT_FLOAT_EQ(ramp_->Glossiness(), 0.01f);
  // Brightness multiplies alpha as well, so the highlight vanishes along with the colour.
  EXPECT_EQ(Pixel(100, 100), engine::Color(0, 0, 0, 0));  // brightness 0: black
}

TEST_F(ShadingRampTest, ABadSizeIsLoggedAndKeepsTheTexture) {
  engine::Texture2D* first = ramp_->RampTexture();
  // The setter accepts a width of 0; it is Generate that refuses it, before it touches the
  // texture.
  ramp_->SetTextureSize(0, 16);
  ramp_->Regenerate();
  EXPECT_EQ(ramp_->RampTexture(), first);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "cannot be built"));
}

}  // namespace
}  // namespace cindral
