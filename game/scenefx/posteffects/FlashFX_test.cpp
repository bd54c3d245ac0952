// The aspect-scaled flash pass.
#include "game/scenefx/posteffects/FlashFX.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Gives the shader two passes, so that a draw with every pass leaves a different number of blits
// in the log than a draw with one.
class FlashFXTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    shader_ = std::make_unique<engine::Shader>("Flash");
    shader_->SetPasses({"a", "b"});
  }

  // Owns the shader; the effect is handed the bare pointer.
  std::unique_ptr<engine::Shader> shader_;
};

TEST_F(FlashFXTest, TheOffsetFollowsTheSourcesAspectAndEveryPassIsDrawn) {
  struct Case {
    int width, height;
    float s, t;
  };
  // Both rows use the default offsets of 0.05. For 1024 by 768, s = 0.05 * 1.33333 * 0.15625 =
  // 0.0104167; for 1920 by 1080 the aspect is 1.77778 and s = 0.0138889. The vertical part stays
  // at 0.05 * 0.15625 = 0.0078125.
  const Case cases[] = {{1024, 768, 0.0104167f, 0.0078125f}, {1920, 1080, 0.0138889f, 0.0078125f}};
  auto* flash = engine::GameObject::Create("Camera")->AddComponent<FlashFX>();
  flash->SetShader(shader_.get());
  // Runs Start, which is why the material exists before the first Render.
  Step();
  ASSERT_NE(flash->FlashMaterial(), nullptr) << "made at start";
  for (const Case& c : cases) {
    // Emptied for each case, so the blit count below belongs to one Render.
    engine::GraphicsLog::Current()->Clear();
    engine::RenderTexture source(c.width, c.height);
    engine::RenderTexture destination(c.width, c.height);
    // Starts out true, so the check after Render shows that the effect itself cleared it.
    bool flip = true;
    flash->Render(&source, &destination, flip);
    EXPECT_FALSE(flip);
    auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
    // One blit is logged for each of the two passes.
    ASSERT_EQ(blits.size(), 2u);
    engine::Vector4 offset = blits[1]->material.Vector(FlashFX::kOffsetProperty);
    EXPECT_NEAR(offset.x, c.s, 1e-6f);
    EXPECT_NEAR(offset.y, c.t, 1e-6f);
    EXPECT_EQ(offset.z, offset.x);
    EXPECT_EQ(offset.w, offset.y);
  }
}

TEST_F(FlashFXTest, WithoutAShaderTheFrameIsCopied) {
  auto* flash = engine::GameObject::Create("Camera")->AddComponent<FlashFX>();
  Step();
  engine::RenderTexture source(4, 4);
  engine::RenderTexture destination(4, 4);
  bool flip = true;
  flash->Render(&source, &destination, flip);
  auto blits = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_FALSE(blits[0]->has_material);
  // Neither Start nor Render could make a material without a shader.
  EXPECT_EQ(flash->FlashMaterial(), nullptr);
}

}  // namespace
}  // namespace cindral
