// The pulsing fader: a cosine from the top value, and a stop that waits for the pulse's low.
#include "game/scenefx/materials/RendererMaterialFader.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class RendererMaterialFaderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    fader_ = object->AddComponent<RendererMaterialFader>();
    fader_->GetSettings().renderer_a = renderer_;
  }

  float Glow() const { return renderer_->SharedMaterial()->GetFloat("_Glow"); }

  engine::Shader shader_{"Lamp"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  RendererMaterialFader* fader_ = nullptr;
};

TEST_F(RendererMaterialFaderTest, TheDefaultPulseSwingsFromTheTopToTheBottomInHalfAPeriod) {
  fader_->StartFading();
  Step();
  EXPECT_NEAR(Glow(), 1.0f, 0.01f);
  Step(93);  // about half of the period of pi seconds
  EXPECT_NEAR(Glow(), 0.4f, 0.01f);
  Step(94);
  EXPECT_NEAR(Glow(), 1.0f, 0.01f);
}

TEST_F(RendererMaterialFaderTest, AStopWaitsForTheLowOfThePulseThenRestores) {
  fader_->StartFading();
  Step();
  fader_->RequestStop();
  Step(10);
  EXPECT_TRUE(fader_->Enabled());  // still near the top
  EXPECT_GT(Glow(), 0.9f);
  Step(83);
  EXPECT_FALSE(fader_->Enabled());
  EXPECT_FLOAT_EQ(Glow(), 0.4f);
}

}  // namespace
}  // namespace cindral
