// The glow a beam lights: a fade towards 1 or 0 that only a change of state restarts.
#include "game/scenefx/beams/BeamHitGlow.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class BeamHitGlowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    engine::GameObject* object = engine::GameObject::Create("Target");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&shared_);
    glow_ = object->AddComponent<BeamHitGlow>();
    glow_->SetRenderer(renderer_);
    Step();
  }
  // Reads through SharedMaterial, since asking for Material could itself make the copy that the
  // second test checks for.
  float Value() const {
    return renderer_->SharedMaterial()->GetFloat(BeamHitGlow::kDefaultProperty);
  }

  engine::Shader shader_{"Glow"};
  engine::Material shared_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  BeamHitGlow* glow_ = nullptr;
};

TEST_F(BeamHitGlowTest, FadesUpWhileLitAndBackDownWhenTheBeamLeaves) {
  glow_->SetLit(true);
  Step();
  float first = Value();
  EXPECT_NEAR(first, 5.0f / 60.0f, 1e-5f);  // lerp by speed x frame time
  // Each frame closes 5/60, or 1/12, of the remaining gap, so 121 frames leave about 0.00003 by
  // the formula, and the fade ends earlier at its tolerance.
  Step(120);
  EXPECT_NEAR(Value(), 1.0f, 1e-3f);
  glow_->SetLit(false);
  Step(200);
  EXPECT_NEAR(Value(), 0.0f, 1e-3f);
}

TEST_F(BeamHitGlowTest, TheSameStateNeitherRestartsNorTouchesTheMaterial) {
  // The glow starts unlit, so this call returns before Fade can ask for the material.
  glow_->SetLit(false);
  Step(5);
  EXPECT_EQ(renderer_->SharedMaterial(), &shared_);  // no copy made
  glow_->SetLit(true);
  Step(10);
  float mid = Value();
  // A repeated call leaves the running fade alone, and the next frame still raises the value.
  glow_->SetLit(true);
  Step();
  EXPECT_GT(Value(), mid);
}

}  // namespace
}  // namespace cindral
