// The value carrier: it starts from the material's value, writes its renderer's own copy only
// when the value changes, and without a material logs once.
#include "game/scenefx/materials/MaterialValueAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {
namespace {

using engine::Color;

// A renderer with one blue material and a colour animator bound to its tint. The animator has not
// started yet, so a test can still change its setup before the first Step.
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

  // Declared ahead of the material, which takes its address.
  engine::Shader shader_{"Part"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialValueAnimator* animator_ = nullptr;
};

TEST_F(MaterialValueAnimatorTest, AChangedColourReachesTheRenderersOwnCopyOnly) {
  // Start runs in this step and takes the material's blue as the animator's value.
  Step();
  EXPECT_EQ(animator_->ColourValue(), Color(0, 0, 1, 1));
  EXPECT_EQ(renderer_->SharedMaterial(), &material_);  // nothing changed, nothing copied
  animator_->SetColourValue(Color(1, 0, 0, 1));
  Step();
  // The renderer's shared slot now holds its own copy, so reading it shows what was written, while
  // material_ keeps the authored colour.
  EXPECT_NE(renderer_->SharedMaterial(), &material_);
  EXPECT_EQ(renderer_->SharedMaterial()->GetColor("_Tint"), Color(1, 0, 0, 1));
  EXPECT_EQ(material_.GetColor("_Tint"), Color(0, 0, 1, 1));
}

TEST_F(MaterialValueAnimatorTest, WithoutAMaterialItLogsOnce) {
  // The renderer has one material, so index 3 finds nothing.
  animator_->SetMaterialIndex(3);
  // Start finds no material to read but does not log; the error comes with the first failed write.
  Step();
  animator_->SetColourValue(Color(1, 0, 0, 1));
  // The red is never recorded as written, so each of these steps tries again, and the second
  // colour below fails too. One error must remain.
  Step(3);
  animator_->SetColourValue(Color(0, 1, 0, 1));
  Step();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(MaterialValueAnimatorTest, AColourWithinTheColourToleranceWritesNothing) {
  struct Case {
    float red_change;
    bool written;
  };
  // The tolerance lies between the second and third case: a red change of 0.000005 counts as
  // equal, while 0.00002 is written.
  const Case cases[] = {{0.0f, false}, {5e-6f, false}, {2e-5f, true}, {0.5f, true}};
  for (const Case& c : cases) {
    material_.SetColor("_Tint", Color(0, 0, 1, 1));
    renderer_->SetSharedMaterial(&material_);
    // Each case gets a fresh object, so its renderer starts on the shared material and its
    // animator reads the value anew.
    engine::GameObject* object = engine::GameObject::Create("Other");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&material_);
    auto* animator = object->AddComponent<MaterialValueAnimator>();
    animator->SetKind(MaterialValueAnimator::kColour);
    animator->SetPropertyName("_Tint");
    // The starting colour has to be read before the change, or there would be no last value to
    // compare with.
    Step();
    animator->SetColourValue(Color(c.red_change, 0, 1, 1));
    Step();
    // A replaced material is the sign of a write, since the copy is made when the animator first
    // writes.
    EXPECT_EQ(renderer->SharedMaterial() != &material_, c.written) << c.red_change;
    engine::DestroyImmediate(object);
    Step();
  }
}

TEST_F(MaterialValueAnimatorTest, AFloatAnimatedBackToItsLastValueWritesNothing) {
  material_.SetFloat("_Glow", 0.25f);
  animator_->SetKind(MaterialValueAnimator::kFloat);
  animator_->SetPropertyName("_Glow");
  Step();
  EXPECT_FLOAT_EQ(animator_->FloatValue(), 0.25f);
  // Both changes fall between two updates, so the animator sees 0.25 against a last value of 0.25
  // and the 0.75 leaves no trace.
  animator_->SetFloatValue(0.75f);
  animator_->SetFloatValue(0.25f);
  Step();
  EXPECT_EQ(renderer_->SharedMaterial(), &material_);
}

TEST_F(MaterialValueAnimatorTest, AnInitialValueIsWrittenAtStart) {
  // The animator is of the colour kind, so the float given here is not written.
  animator_->SetInitialValue(true, 0.0f, Color(0, 1, 0, 1));
  Step();
  EXPECT_EQ(animator_->ColourValue(), Color(0, 1, 0, 1));
  EXPECT_EQ(renderer_->SharedMaterial()->GetColor("_Tint"), Color(0, 1, 0, 1));
}

TEST_F(MaterialValueAnimatorTest, OnlyAlphaKeepsTheMaterialsChannelsAndFollowsTheirChanges) {
  animator_->SetOnlyAlpha(true);
  Step();
  // White is set on purpose: if its red or green reached the material, the check below would fail.
  animator_->SetColourValue(Color(1, 1, 1, 0.5f));
  Step();
  engine::Material* own = renderer_->SharedMaterial();
  EXPECT_EQ(own->GetColor("_Tint"), Color(0, 0, 1, 0.5f));
  own->SetColor("_Tint", Color(1, 0, 0, 1));  // changed elsewhere
  // The animator's value has not changed, yet the new red makes the blend (1, 0, 0, 0.5) differ
  // from the last written (0, 0, 1, 0.5), so the alpha is put back to 0.5.
  Step();
  EXPECT_EQ(own->GetColor("_Tint"), Color(1, 0, 0, 0.5f));
}

TEST_F(MaterialValueAnimatorTest, AnUnknownKindWritesNothing) {
  // 7 is neither the float nor the colour kind, so Start reads nothing and Update sees no change
  // in either value.
  animator_->SetKind(7);
  Step();
  animator_->SetColourValue(Color(1, 0, 0, 1));
  animator_->SetFloatValue(3.0f);
  Step();
  EXPECT_EQ(renderer_->SharedMaterial(), &material_);
}

TEST_F(MaterialValueAnimatorTest, AMaterialSourceSharesOneCopyAmongItsAnimators) {
  auto* source = renderer_->GetGameObject()->AddComponent<MaterialInstanceSlot>();
  animator_->SetMaterialSource(source);
  engine::GameObject* other = engine::GameObject::Create("Other");
  // This renderer gives the second animator a material of its own to fall back on, so the test
  // shows that the source takes precedence.
  other->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
  auto* second = other->AddComponent<MaterialValueAnimator>();
  second->SetKind(MaterialValueAnimator::kFloat);
  second->SetPropertyName("_Glow");
  second->SetMaterialSource(source);
  Step();
  animator_->SetColourValue(Color(1, 0, 0, 1));
  second->SetFloatValue(2.0f);
  Step();
  // Both values must be in this one copy: the tint from the first animator and the glow from the
  // second, which sits on another object.
  engine::Material* copy = source->Material();
  EXPECT_EQ(renderer_->SharedMaterial(), copy);
  EXPECT_EQ(copy->GetColor("_Tint"), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(copy->GetFloat("_Glow"), 2.0f);
  EXPECT_EQ(material_.GetColor("_Tint"), Color(0, 0, 1, 1));
}

TEST_F(MaterialValueAnimatorTest, NumberedAnimatorsAreTypesOfTheirOwnWithTheSameFields) {
  const engine::TypeInfo* second = engine::TypeRegistry::Global().Find("MaterialValueAnimator2");
  ASSERT_NE(second, nullptr);
  // The numbered type registers no fields of its own, so finding these shows that lookup reaches
  // the base type's fields.
  EXPECT_NE(second->FindField("FloatValue"), nullptr);
  EXPECT_NE(second->FindField("OnlyAlpha"), nullptr);
  auto* object = renderer_->GetGameObject();
  auto* numbered = object->AddComponent<MaterialValueAnimator2>();
  numbered->SetKind(MaterialValueAnimator::kFloat);
  numbered->SetPropertyName("_Glow");
  Step();
  // The fixture's plain animator is on the same object, so the lookup has to tell the two types
  // apart.
  EXPECT_EQ(object->GetComponent<MaterialValueAnimator2>(), numbered);
}

}  // namespace
}  // namespace cindral
