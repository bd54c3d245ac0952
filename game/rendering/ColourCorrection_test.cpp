// Colour grading by curves and by lookup tables, from the textures and the blit log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture3D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/ColourCorrectionCurves.h"
#include "game/rendering/ColourCorrectionLut.h"

namespace cindral {
namespace {

using engine::AnimationCurve;
using engine::GraphicsCommand;
using engine::GraphicsCommandKind;
using engine::RenderTexture;

std::vector<const GraphicsCommand*> Blits() {
  return engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kBlit);
}

class ColourCorrectionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    for (const char* name : {"Simple", "Depth", "Advanced", "Selective"})
      shaders_.push_back(std::make_unique<engine::Shader>(name));
    lut_shader_ = std::make_unique<engine::Shader>("Lut");
    lut_shader_->SetPasses({"gamma", "linear", "gamma2", "linear2"});
  }

  ColourCorrectionCurves* MakeCurves(int mode) {
    auto* curves = engine::GameObject::Create("Grade")->AddComponent<ColourCorrectionCurves>();
    curves->SetShaders(shaders_[0].get(), shaders_[1].get(), shaders_[2].get(), shaders_[3].get());
    curves->SetMode(mode);
    return curves;
  }

  void Render(ColourCorrectionCurves* curves) {
    engine::GraphicsLog::Current()->Clear();
    bool flip = true;
    curves->Render(&source_, &destination_, flip);
    EXPECT_TRUE(flip);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  }

  std::vector<std::unique_ptr<engine::Shader>> shaders_;
  std::unique_ptr<engine::Shader> lut_shader_;
  RenderTexture source_{64, 64};
  RenderTexture destination_{64, 64};
};

TEST_F(ColourCorrectionTest, AdvancedModeBakesExactly256Columns) {
  ColourCorrectionCurves* curves = MakeCurves(1);
  curves->SetCurves(AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Constant(0, 1, 0.5f),
                    AnimationCurve::Constant(0, 1, 2.0f));
  Render(curves);
  engine::Texture2D* rgb = curves->RgbTexture();
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->Width(), 256);
  EXPECT_EQ(rgb->Height(), 4);
  EXPECT_EQ(curves->DepthCurveTexture()->Height(), 1);
  EXPECT_EQ(rgb->GetHideFlags(), engine::kDontSave);
  EXPECT_EQ(rgb->WrapMode(), engine::TextureWrapMode::kClamp);
  EXPECT_EQ(rgb->ApplyCount(), 1);
  for (int x = 0; x < 256; ++x) {
    EXPECT_NEAR(rgb->GetPixel(x, 0).r, x / 255.0f, 0.003f) << x;
    EXPECT_NEAR(rgb->GetPixel(x, 1).g, 0.5f, 1.0f / 255) << "every column written: " << x;
    EXPECT_FLOAT_EQ(rgb->GetPixel(x, 2).b, 1.0f) << "clamped: " << x;
    EXPECT_FLOAT_EQ(rgb->GetPixel(x, 2).a, 1.0f);
  }
  // Baked once: a later edit shows only after a new bake.
  curves->SetCurves(AnimationCurve::Constant(0, 1, 0.0f), AnimationCurve::Constant(0, 1, 0.0f),
                    AnimationCurve::Constant(0, 1, 0.0f));
  Render(curves);
  EXPECT_EQ(rgb->ApplyCount(), 1);
  curves->UpdateParameters();
  EXPECT_FLOAT_EQ(rgb->GetPixel(255, 0).r, 0.0f);
  ASSERT_EQ(Blits().size(), 1u);
  EXPECT_EQ(Blits()[0]->material.shader, "Advanced");
  EXPECT_EQ(Blits()[0]->material.Texture(ColourCorrectionCurves::kRgbProperty)->texture,
            "RgbCurves");
}

TEST_F(ColourCorrectionTest, SimpleModeAppliesOnlyTheSaturation) {
  ColourCorrectionCurves* curves = MakeCurves(0);
  curves->SetSaturation(0.3f);
  curves->SetSelective(true, engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1));
  Render(curves);
  EXPECT_EQ(curves->RgbTexture(), nullptr);
  ASSERT_EQ(Blits().size(), 1u);
  EXPECT_EQ(Blits()[0]->material.shader, "Simple");
  EXPECT_FLOAT_EQ(Blits()[0]->material.Float(ColourCorrectionCurves::kSaturationProperty), 0.3f);
}

TEST_F(ColourCorrectionTest, DepthAndSelectiveCorrectionInAdvancedMode) {
  engine::GameObject* camera_object = engine::GameObject::Create("Main");
  camera_object->SetTag("MainCamera");
  auto* camera = camera_object->AddComponent<engine::Camera>();
  ColourCorrectionCurves* curves = MakeCurves(1);
  curves->SetUseDepthCorrection(true);
  curves->SetSelective(true, engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1));
  EXPECT_FALSE(curves->NeedsDepthTexture());
  Render(curves);
  EXPECT_EQ(camera->DepthTextureMode() & engine::kDepthTextureDepth, engine::kDepthTextureDepth);
  ASSERT_EQ(Blits().size(), 2u);
  EXPECT_EQ(Blits()[0]->material.shader, "Depth");
  EXPECT_EQ(Blits()[0]->destination, "TempBuffer");
  EXPECT_EQ(Blits()[1]->material.shader, "Selective");
  EXPECT_EQ(Blits()[1]->destination, destination_.Name());
}

TEST_F(ColourCorrectionTest, ALookupTableScalesByItsSizeAndBlendsBetweenTwo) {
  engine::Texture3D a(32, 32, 32);
  a.SetName("A");
  engine::Texture3D b(32, 32, 32);
  b.SetName("B");
  auto* lut = engine::GameObject::Create("Cam")->AddComponent<ColourCorrectionLut>();
  lut->SetShader(lut_shader_.get());
  lut->SetLut(&a);
  lut->BlendTo(&b, 0.0f);
  struct Case {
    float blend;
    int pass;
    std::string table;
  };
  const Case cases[] = {{0.005f, 0, "A"}, {0.5f, 2, "A"}, {0.995f, 0, "B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    lut->SetBlend(c.blend);
    engine::GraphicsLog::Current()->Clear();
    lut->OnRenderImage(&source_, &destination_);
    ASSERT_EQ(Blits().size(), 1u);
    const GraphicsCommand* blit = Blits()[0];
    EXPECT_EQ(blit->pass, c.pass);
    EXPECT_FLOAT_EQ(blit->material.Float(ColourCorrectionLut::kScaleProperty), 0.96875f);
    EXPECT_FLOAT_EQ(blit->material.Float(ColourCorrectionLut::kOffsetProperty), 0.015625f);
    EXPECT_EQ(blit->material.Texture(ColourCorrectionLut::kLutProperty)->texture, c.table);
  }
  EXPECT_EQ(a.WrapMode(), engine::TextureWrapMode::kClamp);
}

TEST_F(ColourCorrectionTest, ACrossFadeCompletesAndLeavesOneTable) {
  engine::Texture3D a(16, 16, 16);
  engine::Texture3D b(16, 16, 16);
  auto* lut = engine::GameObject::Create("Cam")->AddComponent<ColourCorrectionLut>();
  lut->SetLut(&a);
  lut->BlendTo(&b, 0.5f);
  Step(60);
  EXPECT_NEAR(lut->Blend(), 0.5f, 0.02f);
  EXPECT_EQ(lut->LutB(), &b);
  Step(61);
  EXPECT_EQ(lut->LutA(), &b);
  EXPECT_EQ(lut->LutB(), nullptr);
  EXPECT_FLOAT_EQ(lut->Blend(), 0.0f);
}

TEST_F(ColourCorrectionTest, WithoutThreeDTexturesTheImagePassesOnceAndTheEffectStops) {
  const engine::GraphicsProfile device = engine::SystemInfo::Graphics();
  engine::GraphicsProfile profile = device;
  profile.supports_3d_textures = false;
  engine::SystemInfo::SetGraphics(profile);
  engine::Texture3D a(16, 16, 16);
  auto* lut = engine::GameObject::Create("Cam")->AddComponent<ColourCorrectionLut>();
  lut->SetShader(lut_shader_.get());
  lut->SetLut(&a);
  engine::GraphicsLog::Current()->Clear();
  lut->OnRenderImage(&source_, &destination_);
  ASSERT_EQ(Blits().size(), 1u);
  EXPECT_FALSE(Blits()[0]->has_material);
  EXPECT_FALSE(lut->Enabled());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "needs 3D textures"));
  engine::SystemInfo::SetGraphics(device);
}

}  // namespace
}  // namespace cindral
