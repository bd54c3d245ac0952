// The value carrier: it starts from the material's value, writes its renderer's own copy only
// when the value changes, and without a material logs once.
#include "game/scenefx/MaterialValueAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;

// Builds one object whose renderer draws a shared material with a blue _Tint, and an animator that
// drives that colour. SetUp takes no step after adding them, so a test can still change the
// animator before its Start.
class MaterialValueAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    material_.SetColor("_Tint", Color(0, 0, 1, 1));
    engine::GameObject* object = engine::GameObject::Create("Part");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&material_);
    animator_ = object->AddComponent<MaterialValueAnimator>();
    animator_->SetKind(MaterialValueAnimator::kColour);
    animator_->SetPropertyName("_Tint");
  }

  // Declared before the material, which holds its address: members are built in this order and
  // destroyed in reverse.
  engine::Shader shader_{"Part"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialValueAnimator* animator_ = nullptr;
};

TEST_F(MaterialValueAnimatorTest, AChangedColourReachesTheRenderersOwnCopyOnly) {
  // Start runs here and takes the blue from the material.
  Step();
  EXPECT_EQ(animator_->ColourValue(), Color(0, 0, 1, 1));
  EXPECT_EQ(renderer_->SharedMaterial(), &material_);  // nothing changed, nothing copied
  animator_->SetColourValue(Color(1, 0, 0, 1));
  Step();
  EXPECT_NE(renderer_->SharedMaterial(), &material_);
  EXPECT_EQ(renderer_->SharedMaterial()->GetColor("_Tint"), Color(1, 0, 0, 1));
  EXPECT_EQ(material_.GetColor("_Tint"), Color(0, 0, 1, 1));
}

TEST_F(MaterialValueAnimatorTest, WithoutAMaterialItLogsOnce) {
  // The renderer has one material, so index 3 is out of range. Start then reads nothing, and the
  // first Update already attempts a write.
  animator_->SetMaterialIndex(3);
  Step();
  animator_->SetColourValue(Color(1, 0, 0, 1));
  // Each of these frames attempts the write again, which would log repeatedly without the flag.
  Step(3);
  animator_->SetColourValue(Color(0, 1, 0, 1));
  Step();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
