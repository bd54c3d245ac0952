// The overlay, screen-overlay and small blit effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/HideFlags.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/AmountScreenEffect.h"
#include "game/rendering/BlitPostEffect.h"
#include "game/rendering/OverlayBlitEffect.h"
#include "game/rendering/ScreenOverlayFX.h"

namespace cindral {
namespace {

// Fixture for four effects that draw with a single shader. Some tests put the effect on a camera
// and let Step run it; others call Render directly on two small textures, without any frame. Both
// ways leave their blits in the graphics log, which the tests read for pass and material. The
// shader has four passes, enough for the highest pass index expected here, 3.
class SmallBlitEffectsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    shader_ = std::make_unique<engine::Shader>("Blit");
    shader_->SetPasses({"p0", "p1", "p2", "p3"});
  }

  // Returns null if the log holds no blit, which one test uses to show that nothing was drawn; the
  // others check for null first or rely on the render just made.
  const engine::GraphicsCommand* LastBlit() {
    auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
    return blits.empty() ? nullptr : blits.back();
  }

  std::unique_ptr<engine::Shader> shader_;
};

// The material receives the square of the amount, 0.5 * 0.5 = 0.25, and the effect draws once per
// pass of its shader. The value is read from the logged blits, so it is what each draw really
// used.
TEST_F(SmallBlitEffectsTest, TheAmountEffectDrawsTheSquaredAmountThroughAllPasses) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->AddComponent<engine::Camera>();
  auto* effect = eye->AddComponent<AmountScreenEffect>();
  effect->SetShader(shader_.get());
  effect->SetAmount(0.5f);
  Step();
  EXPECT_TRUE(effect->Enabled());
  auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
  ASSERT_EQ(blits.size(), 4u) << "one draw a pass";
  for (size_t i = 0; i < blits.size(); ++i) {
    ASSERT_TRUE(blits[i]->has_material);
    EXPECT_EQ(blits[i]->pass, static_cast<int>(i));
    EXPECT_FLOAT_EQ(blits[i]->material.Float(AmountScreenEffect::kAmountProperty), 0.25f);
  }
  EXPECT_EQ(effect->GetMaterial()->GetHideFlags(), engine::kDontSave);
}

// Each row breaks one requirement and leaves the other two met, so the logged message shows which
// check stopped the effect.
TEST_F(SmallBlitEffectsTest, TheAmountEffectSwitchesOffWhereItCannotRun) {
  struct Case {
    const char* name;
    bool device_effects;
    bool has_shader;
    bool shader_supported;
    const char* logged;
  };
  const Case cases[] = {
      {"no image effects", false, true, true, "the device has no image effects"},
      {"no shader", true, false, true, "no shader; switched off"},
      {"unsupported shader", true, true, false, "the shader Blit is not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Profile and shader support are set again for each row, because both would otherwise carry
    // over from the row before.
    engine::GraphicsProfile profile;
    profile.supports_image_effects = c.device_effects;
    engine::SystemInfo::SetGraphics(profile);
    shader_->SetSupported(c.shader_supported);
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>();
    auto* effect = eye->AddComponent<AmountScreenEffect>();
    if (c.has_shader) effect->SetShader(shader_.get());
    Step();
    EXPECT_FALSE(effect->Enabled());
    EXPECT_TRUE(Logged().Contains(c.logged));
    EXPECT_EQ(LastBlit(), nullptr) << "nothing drawn through the effect";
    // Removes this row's camera together with its effect, so the next row starts with one camera
    // again.
    engine::DestroyImmediate(eye);
  }
}

// The variant follows the main camera's aspect. 1.495 still counts as wide and 1.3333 does not, so
// the limit lies between them. The design aspect is that of the chosen variant, not of the screen:
// a 1.78 screen gets 1.5.
TEST_F(SmallBlitEffectsTest, TheOverlayPicksItsVariantByTheScreenShape) {
  struct Case {
    float aspect;
    bool wide;
  };
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  for (Case c : {Case{1.78f, true}, Case{1.5f, true}, Case{1.495f, true}, Case{1.3333f, false}}) {
    camera->SetAspect(c.aspect);
    // A new overlay for each shape, created after the aspect is set, so the choice is made afresh.
    auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<OverlayBlitEffect>();
    overlay->SetShader(shader_.get());
    overlay->SetStandardTextureName("Overlays/Standard");
    overlay->SetWideTextureName("Overlays/Wide");
    Step();
    // The variant is chosen even though the component ends up disabled.
    EXPECT_FALSE(overlay->Enabled()) << "starts disabled";
    EXPECT_FLOAT_EQ(overlay->DesignAspect(), c.wide ? 1.5f : 1.3333334f) << c.aspect;
    engine::DestroyImmediate(overlay->GetGameObject());
  }
}

// An overlay by itself starts disabled, as the test above shows; the copy placed on the camera is
// enabled and draws. It gets the shader from the original, and the aspect from the camera it sits
// on.
TEST_F(SmallBlitEffectsTest, TheCameraCopyDrawsPassZeroWithTheScreensAspect) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  engine::Camera* camera = eye->AddComponent<engine::Camera>();
  camera->SetAspect(1.5f);
  engine::GameObject* view = engine::GameObject::Create("View");
  auto* original = view->AddComponent<OverlayBlitEffect>();
  original->SetShader(shader_.get());
  OverlayBlitEffect* copy = OverlayBlitEffect::CopyTo(*original, eye);
  ASSERT_NE(copy, nullptr);
  Step();
  EXPECT_TRUE(copy->Enabled());
  const engine::GraphicsCommand* blit = LastBlit();
  ASSERT_NE(blit, nullptr);
  EXPECT_EQ(blit->pass, 0);
  EXPECT_FLOAT_EQ(copy->OverlayMaterial()->GetFloat("_Aspect"), 1.5f);
  EXPECT_FLOAT_EQ(copy->OverlayMaterial()->GetFloat("_DesignAspect"), 1.5f);
  // Looked up again without a Step in between, so the removal has to take effect at once.
  OverlayBlitEffect::RemoveFrom(eye);
  EXPECT_EQ(eye->GetComponent<OverlayBlitEffect>(), nullptr);
}

// No Step runs here, so Render has to manage without Start and make the material itself. The
// second render must pick up the amount changed after the first, which shows that the inputs are
// not fixed when the material is made.
TEST_F(SmallBlitEffectsTest, TheScreenOverlayTakesItsInputsAtEachRender) {
  auto* overlay = engine::GameObject::Create("FX")->AddComponent<ScreenOverlayFX>();
  overlay->SetEffectShader(shader_.get());
  engine::Texture2D texture(4, 4);
  texture.SetName("Dust");
  overlay->SetOverlayTexture(&texture);
  engine::RenderTexture source(8, 8);
  engine::RenderTexture destination(8, 8);
  bool flip = true;
  overlay->Render(&source, &destination, flip);  // before Start: the material is made here
  // The overlay leaves flip set for whichever effect draws next.
  EXPECT_TRUE(flip);
  ASSERT_NE(LastBlit(), nullptr);
  EXPECT_EQ(LastBlit()->pass, 3);
  overlay->SetAmount(0.25f);
  overlay->Render(&source, &destination, flip);
  EXPECT_FLOAT_EQ(overlay->EffectMaterial()->GetFloat("_Amount"), 0.25f);
  EXPECT_EQ(overlay->EffectMaterial()->GetVector("_Channel"), engine::Vector4(1, 0, 0, 1));
}

// The material takes the inverse of the width, and a width of 0 must not turn it into NaN; a very
// large number, above 1e30, is expected instead.
TEST_F(SmallBlitEffectsTest, TheBlitEffectKeepsAZeroWidthFinite) {
  auto* effect = engine::GameObject::Create("FX")->AddComponent<BlitPostEffect>();
  effect->SetShader(shader_.get());
  effect->SetWidth(0.0f);
  engine::RenderTexture source(8, 8);
  engine::RenderTexture destination(8, 8);
  bool flip = true;
  effect->Render(&source, &destination, flip);
  EXPECT_FALSE(std::isnan(effect->BlitMaterial()->GetFloat("_InverseWidth")));
  EXPECT_GT(effect->BlitMaterial()->GetFloat("_InverseWidth"), 1e30f);
  EXPECT_EQ(LastBlit()->pass, 1);
  // Rendering changes the source texture itself: its wrap mode is set to clamp.
  EXPECT_EQ(source.WrapMode(), engine::TextureWrapMode::kClamp);
  EXPECT_EQ(effect->BlitMaterial()->GetVector("_Range"), engine::Vector4(-2.5f, 2.5f, 0, 0));
}

// A missing shader must not cost the picture: the image passes through unchanged, by a blit
// without a material. Three renders follow the step, yet one error is logged in total.
TEST_F(SmallBlitEffectsTest, TheBlitEffectWithoutAShaderCopiesTheImageAndLogsOnce) {
  auto* effect = engine::GameObject::Create("FX")->AddComponent<BlitPostEffect>();
  Step();
  engine::RenderTexture source(2, 2);
  engine::RenderTexture destination(2, 2);
  const std::vector<engine::Color> image(4, engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
  source.WritePixels(image);
  bool flip = true;
  for (int frame = 0; frame < 3; ++frame) {
    // Blackened before each render, so a frame that copied nothing could not pass on the pixels of
    // the one before.
    destination.WritePixels(std::vector<engine::Color>(4, engine::Color::Black()));
    effect->Render(&source, &destination, flip);
    std::vector<engine::Color> out;
    ASSERT_TRUE(destination.ReadPixelsOut(out));
    EXPECT_EQ(out, image) << "frame " << frame;
    ASSERT_NE(LastBlit(), nullptr);
    EXPECT_FALSE(LastBlit()->has_material);
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains("no shader"));
}

}  // namespace
}  // namespace cindral
