// The ramp over the shared materials under an object, and the pulse and plane components.
#include "game/scenefx/materials/ChildMaterialRamp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/materials/MaterialPlanePublisher.h"
#include "game/scenefx/materials/MaterialSinePulse.h"

namespace cindral {
namespace {

// Fixture with two child renderers that share a single material under a root that has no renderer
// of its own.
class ChildMaterialRampTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    root_ = engine::GameObject::Create("Gate");
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* child = engine::GameObject::Create("Bar");
      child->GetTransform()->SetParent(root_->GetTransform());
      child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
    }
  }

  // Reads the material asset itself, which is where the ramp writes, and not a copy held by a
  // renderer.
  float Reveal() const { return material_.GetFloat(ChildMaterialRamp::kDefaultProperty); }

  engine::Shader shader_{"Gate"};
  engine::Material material_{&shader_};
  engine::GameObject* root_ = nullptr;
};

TEST_F(ChildMaterialRampTest, TheRampRaisesTheSharedMaterialOnceForBothRenderers) {
  auto* ramp = root_->AddComponent<ChildMaterialRamp>();
  ramp->SetDuration(0.5f);
  Step();
  EXPECT_FALSE(ramp->Enabled());
  ramp->Play();
  // Two renderers but one shared material, so the list holds a single entry.
  EXPECT_EQ(ramp->MaterialCount(), 1u);
  // Update writes before it adds the frame time, so the sixteenth write stands for fifteen frames.
  // At 1/60 of a second each that is 0.25 of 0.5 seconds, a value of 0.5.
  Step(16);
  EXPECT_NEAR(Reveal(), 0.5f, 0.05f);
  Step(20);
  EXPECT_FLOAT_EQ(Reveal(), 1.0f);
  EXPECT_FALSE(ramp->Enabled());
}

TEST_F(ChildMaterialRampTest, AZeroDurationWritesTheEndValueAndStops) {
  auto* ramp = root_->AddComponent<ChildMaterialRamp>();
  ramp->SetDuration(0.0f);
  Step();
  ramp->Play();
  // One update is enough: with no duration the end value is written and the component switched off
  // in the same call.
  Step();
  EXPECT_FLOAT_EQ(Reveal(), 1.0f);
  EXPECT_FALSE(ramp->Enabled());
}

TEST_F(ChildMaterialRampTest, TheSinePulseSpansItsAmplitudeAndSurvivesAZeroPeriod) {
  MaterialSinePulse pulse;
  pulse.Configure("_Glow", 0.5f, 0.5f, 3.0f);
  // With a middle of 0.5, an amplitude of 0.5 and a period of 3, the pulse is at its middle at
  // time 0, at 1 after a quarter period (0.75) and at 0 after three quarters (2.25).
  EXPECT_FLOAT_EQ(pulse.ValueAt(0.0f), 0.5f);
  EXPECT_NEAR(pulse.ValueAt(0.75f), 1.0f, 1e-5f);
  EXPECT_NEAR(pulse.ValueAt(2.25f), 0.0f, 1e-5f);
  pulse.Configure("_Glow", 0.5f, 0.5f, 0.0f);
  // A period of 0 must not let a division by zero reach the material as infinity or NaN.
  EXPECT_TRUE(std::isfinite(pulse.ValueAt(1.0f)));
}

TEST_F(ChildMaterialRampTest, ThePlaneReachesOnlyMaterialsOfTheNamedShader) {
  engine::Shader other{"Other"};
  engine::Material unrelated{&other};
  engine::GameObject* target = engine::GameObject::Create("Water");
  auto* renderer = target->AddComponent<engine::MeshRenderer>();
  // Both materials sit on the same renderer, so only the shader name can tell them apart; the
  // first uses "Gate" and the second "Other".
  renderer->SetSharedMaterials({&material_, &unrelated});
  engine::GameObject* plane = engine::GameObject::Create("Plane");
  plane->GetTransform()->SetPosition(engine::Vector3(0, 0, 3));
  auto* publisher = plane->AddComponent<MaterialPlanePublisher>();
  publisher->AddTarget(target);
  publisher->SetShaderName("Gate");
  Step();
  ASSERT_EQ(publisher->MaterialCount(), 1u);
  // Read back through the renderer's first slot, the one that was given the "Gate" material.
  engine::Material* own = renderer->SharedMaterials()[0];
  // The unrotated plane faces along z, so its normal is (0, 0, 1), and the dot product with its
  // position (0, 0, 3) gives the distance 3.
  EXPECT_FLOAT_EQ(own->GetFloat(MaterialPlanePublisher::kDistanceProperty), 3.0f);
  EXPECT_EQ(own->GetVector(MaterialPlanePublisher::kNormalProperty), engine::Vector4(0, 0, 1, 0));
}

}  // namespace
}  // namespace cindral
