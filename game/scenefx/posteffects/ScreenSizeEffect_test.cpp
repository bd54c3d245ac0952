// The 16:9 overlay cropped to the screen.
#include "game/scenefx/posteffects/ScreenSizeEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Vector4;

// Owns the shader, which the effect only refers to through a Ref, and registers the game types
// before any component is made.
class ScreenSizeEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    shader_ = std::make_unique<engine::Shader>("Overlay");
    shader_->SetPasses({"over"});
  }

  std::unique_ptr<engine::Shader> shader_;
};

TEST_F(ScreenSizeEffectTest, TheCropFollowsTheScreenShape) {
  struct Case {
    int width, height;
    Vector4 crop;
  };
  // 1024/768 is 1.3333, which gives a half width of 0.375 and edges at 0.125 and 0.875. 2436/1125
  // is 2.1653, which gives 0.6090, so both edges lie outside 0 to 1.
  const Case cases[] = {{1920, 1080, {0, 0, 1, 1}},
                        {1024, 768, {0.125f, 0, 0.875f, 1}},
                        {2436, 1125, {-0.1090f, 0, 1.1090f, 1}}};
  for (const Case& c : cases) {
    Vector4 crop = ScreenSizeEffect::CropRect(c.width, c.height);
    EXPECT_NEAR(crop.x, c.crop.x, 1e-4f) << c.width;
    EXPECT_NEAR(crop.z, c.crop.z, 1e-4f) << c.width;
    EXPECT_EQ(crop.y, 0.0f);
    EXPECT_EQ(crop.w, 1.0f);
  }
}

TEST_F(ScreenSizeEffectTest, ShowMakesAFreshMaterialAndHideSwitchesOff) {
  // Show reads the resolution, so it is set beforehand; 4:3 gives the left edge of 0.125 expected
  // below.
  engine::Screen::SetResolution(1024, 768);
  engine::GameObject* eye = engine::GameObject::Create("Camera");
  auto* overlay = eye->AddComponent<ScreenSizeEffect>();
  overlay->SetShader(shader_.get());
  engine::Texture2D dust(4, 4);
  dust.SetName("Dust");
  overlay->SetOverlay(&dust);
  // Start switches the effect off, so it has to run before the first Show or it would undo it.
  Step();
  EXPECT_FALSE(overlay->Enabled()) << "off from the start";
  eye->SendMessage("Show");
  ASSERT_NE(overlay->OverlayMaterial(), nullptr);
  // A Ref does not keep its target alive and reads as false once that is destroyed, so it can
  // watch the first material go.
  engine::Ref<engine::Material> first(overlay->OverlayMaterial());
  eye->SendMessage("Show");
  EXPECT_FALSE(first) << "the replaced material is released";
  EXPECT_TRUE(overlay->Enabled());

  engine::RenderTexture source(8, 8);
  engine::RenderTexture destination(8, 8);
  // Starts as true so that a Render that cleared it would be noticed.
  bool flip = true;
  overlay->Render(&source, &destination, flip);
  EXPECT_TRUE(flip) << "left to the effects after it";
  auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
  // One Render makes one blit. Its material snapshot holds values from both steps: the crop and
  // overlay set by Show, and the rect set by Render.
  ASSERT_EQ(blits.size(), 1u);
  const engine::MaterialSnapshot& m = blits[0]->material;
  EXPECT_NEAR(m.Vector(ScreenSizeEffect::kCropProperty).x, 0.125f, 1e-5f);
  EXPECT_EQ(m.Vector(ScreenSizeEffect::kRectProperty), Vector4(0, 0, 1, 1));
  ASSERT_NE(m.Texture(ScreenSizeEffect::kOverlayProperty), nullptr);
  EXPECT_EQ(m.Texture(ScreenSizeEffect::kOverlayProperty)->texture, "Dust");
  eye->SendMessage("Hide");
  EXPECT_FALSE(overlay->Enabled());
}

}  // namespace
}  // namespace cindral
