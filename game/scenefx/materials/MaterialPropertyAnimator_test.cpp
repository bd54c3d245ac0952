// The factor animator: nothing written until the factor changes, then private copies per slot
// carry the authored values times the factor.
#include "game/scenefx/materials/MaterialPropertyAnimator.h"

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
using Animator = MaterialPropertyAnimator;

// One renderer with three material slots, the first two sharing one material, and an animator that
// lists slots 0 and 1 plus an index that does not exist.
class MaterialPropertyAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    first_.SetFloat("_Glow", 0.5f);
    first_.SetColor("_Tint", Color(1, 0.5f, 0, 1));
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterials({&first_, &first_, &third_});
    animator_ = object->AddComponent<Animator>();
    Animator::MaterialSlot slot;
    // The entry with an empty name gets no id, so Apply has to pass over it.
    slot.properties = {{"_Glow", Animator::kFloat}, {"_Tint", Animator::kColour}, {"", 0}};
    Animator::MaterialSlot second = slot;
    second.material_index = 1;
    Animator::MaterialSlot outside = slot;
    // Index 7 is beyond the three materials, so both Start and Apply must skip this slot.
    outside.material_index = 7;
    animator_->Renderers() = {{renderer_, {slot, second, outside}}};
  }

  engine::Material* Slot(int i) const { return renderer_->SharedMaterials()[i]; }

  // The shader is declared before the materials because they take its address when constructed.
  engine::Shader shader_{"Lamp"};
  engine::Material first_{&shader_};
  engine::Material third_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(MaterialPropertyAnimatorTest, AnUnchangedFactorWritesNothingAndCopiesNothing) {
  Step();
  // 1 is already the default factor, so setting it again is no change.
  animator_->SetValue(1.0f);
  Step(2);
  EXPECT_EQ(Slot(0), &first_);
  EXPECT_EQ(Slot(1), &first_);
}

TEST_F(MaterialPropertyAnimatorTest, AChangedFactorScalesEachSlotsOwnCopy) {
  // This first step lets Start read the base values while the factor is still 1.
  Step();
  animator_->SetValue(2.0f);
  Step();
  ASSERT_NE(Slot(0), &first_);
  ASSERT_NE(Slot(1), &first_);
  EXPECT_NE(Slot(0), Slot(1));  // two slots, two copies
  EXPECT_EQ(Slot(2), &third_);  // unlisted slots stay shared
  EXPECT_FLOAT_EQ(Slot(0)->GetFloat("_Glow"), 1.0f);
  // Alpha is scaled with the other channels: (1, 0.5, 0, 1) times 2 is (2, 1, 0, 2).
  EXPECT_EQ(Slot(1)->GetColor("_Tint"), Color(2, 1, 0, 2));
  EXPECT_FLOAT_EQ(first_.GetFloat("_Glow"), 0.5f);
  // Zero is a factor like any other and writes 0, even though the copy held 1 before.
  animator_->SetValue(0.0f);
  Step();
  EXPECT_FLOAT_EQ(Slot(0)->GetFloat("_Glow"), 0.0f);
  EXPECT_EQ(Slot(0)->GetColor("_Tint"), Color(0, 0, 0, 0));
}

TEST_F(MaterialPropertyAnimatorTest, AnInitialFactorIsAppliedAtStart) {
  animator_->SetInitialValue(true, 0.5f);
  Step();
  EXPECT_FLOAT_EQ(animator_->Value(), 0.5f);
  // The authored 0.5 times the initial factor 0.5 gives 0.25, which shows that the base was read
  // before the first write.
  EXPECT_FLOAT_EQ(Slot(0)->GetFloat("_Glow"), 0.25f);
}

TEST_F(MaterialPropertyAnimatorTest, WithoutRenderersItSwitchesItselfOff) {
  // The list is emptied before the first step, because the check for it is made in Start.
  animator_->Renderers().clear();
  Step();
  EXPECT_FALSE(animator_->Enabled());
  EXPECT_EQ(Animator::RendererEntry{}.DisplayName(), Animator::kNoRendererName);
}

}  // namespace
}  // namespace cindral
