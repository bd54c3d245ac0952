// The texture scroller: offsets wrap above 1 only, and a rotator's own material leaves the
// renderer's alone.
#include "game/scenefx/textures/MaterialTimeAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/textures/MaterialMatrixRotator.h"

namespace cindral {
namespace {

using engine::Vector2;

class MaterialTimeAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* object = engine::GameObject::Create("River");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
  }

  engine::Shader shader_{"River"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
};

TEST_F(MaterialTimeAnimatorTest, OffsetsWrapAboveOneButRunOnBelowZero) {
  auto* scroller = renderer_->GetGameObject()->AddComponent<MaterialTimeAnimator>();
  scroller->SetSpeeds(30.0f, -30.0f);  // half a unit per frame at 60 frames a second
  Step();                              // the start shows a first step at once, then the frame's own
  EXPECT_EQ(renderer_->SharedMaterial()->GetTextureOffset("_MainTex"), Vector2(1.0f, -1.0f));
  Step();
  EXPECT_EQ(renderer_->SharedMaterial()->GetTextureOffset("_MainTex"), Vector2(0.5f, -1.5f));
  EXPECT_EQ(material_.GetTextureOffset("_MainTex"), Vector2(0.0f, 0.0f));
}

TEST_F(MaterialTimeAnimatorTest, ARotatorWithItsOwnMaterialLeavesTheRenderersAlone) {
  engine::Material own{&shader_};
  auto* rotator = renderer_->GetGameObject()->AddComponent<MaterialMatrixRotator>();
  rotator->SetMaterial(&own);
  rotator->SetSpeed(90.0f * 60.0f);  // a quarter turn in one frame
  Step();
  EXPECT_EQ(renderer_->SharedMaterial(), &material_);
  engine::Matrix4x4 m = own.GetMatrix(MaterialMatrixRotator::kDefaultProperty);
  EXPECT_EQ(m.MultiplyPoint({0.5f, 0.5f, 0.0f}), engine::Vector3(0.5f, 0.5f, 0.0f));
  EXPECT_EQ(m.MultiplyPoint({1.0f, 0.5f, 0.0f}), engine::Vector3(0.5f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace cindral
