// Animators writing shared materials (every user follows) and a list of renderers' own copies.
#include "game/scenefx/materials/SharedMaterialValueAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/materials/MaterialPropertyDriver.h"
#include "game/scenefx/materials/MultiMaterialValueAnimator.h"

namespace cindral {
namespace {

using engine::Color;

// Two renderers share one material, so a write made through the first can be observed through the
// second.
class SharedMaterialValueAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    // 0.8 differs from the numbers the tests write to the glow, so it marks a material that has
    // not been touched.
    material_.SetFloat("_Glow", 0.8f);
    // The loop variable is a reference to the pointer, so each new renderer is stored in the array
    // and not in a copy of its element.
    for (auto*& renderer : renderers_) {
      renderer = engine::GameObject::Create("Part")->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&material_);
    }
  }

  // Declared before material_, which holds its address, and therefore destroyed after it.
  engine::Shader shader_{"Part"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderers_[2] = {};
};

TEST_F(SharedMaterialValueAnimatorTest, StartRestoresTheInitialValueAndChangesReachEveryUser) {
  auto* animator = renderers_[0]->GetGameObject()->AddComponent<SharedMaterialValueAnimator>();
  animator->Configure("_Glow", MaterialValue::kFloat);
  // Start writes 0.1, then the first update finds the value 0 differing from it and overwrites it,
  // both within the next Step.
  animator->SetInitial(0.1f, Color(0, 0, 0, 1));
  animator->SetFloatValue(0.0f);
  Step();
  // The initial value, then the differing value field on the first update.
  EXPECT_FLOAT_EQ(material_.GetFloat("_Glow"), 0.0f);
  animator->SetFloatValue(0.5f);
  Step();
  EXPECT_FLOAT_EQ(renderers_[1]->SharedMaterial()->GetFloat("_Glow"), 0.5f);
  // The write must go to the shared material itself; an own copy on the second renderer would show
  // as another pointer.
  EXPECT_EQ(renderers_[1]->SharedMaterial(), &material_);
}

TEST_F(SharedMaterialValueAnimatorTest, TheInitialValueIsWrittenBeforeAnyUpdate) {
  auto* animator = renderers_[0]->GetGameObject()->AddComponent<SharedMaterialValueAnimator>();
  animator->Configure("_Tint", MaterialValue::kColour);
  animator->SetInitial(0.0f, Color(0, 1, 0, 1));
  // The value equals the initial one, so Update sees no change and the green found below can only
  // come from Start.
  animator->SetColourValue(Color(0, 1, 0, 1));
  Step();
  EXPECT_EQ(material_.GetColor("_Tint"), Color(0, 1, 0, 1));
}

TEST_F(SharedMaterialValueAnimatorTest, AMultiAnimatorStartsFromTheFirstTargetAndWritesAll) {
  auto* multi = engine::GameObject::Create("Driver")->AddComponent<MultiMaterialValueAnimator>();
  multi->SetPropertyName("_Glow");
  multi->AddTarget(renderers_[0], 0);
  multi->AddTarget(renderers_[1], 0);
  multi->AddTarget(renderers_[1], 5);  // no such slot: skipped
  Step();
  // No value was set on the animator, so 0.8 was read from the first target.
  EXPECT_FLOAT_EQ(multi->FloatValue(), 0.8f);
  // Reading the value must not give the renderer its own copy; that happens with the first write,
  // as the checks after the next Step show.
  EXPECT_EQ(renderers_[0]->SharedMaterial(), &material_);
  multi->SetFloatValue(0.3f);
  Step();
  for (auto* renderer : renderers_) {
    EXPECT_NE(renderer->SharedMaterial(), &material_);
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_Glow"), 0.3f);
  }
  EXPECT_FLOAT_EQ(material_.GetFloat("_Glow"), 0.8f);
}

TEST_F(SharedMaterialValueAnimatorTest, ADriverWritesEveryOwnMaterialOfItsRenderer) {
  engine::Material second{&shader_};
  renderers_[0]->SetSharedMaterials({&material_, &second});
  auto* driver = renderers_[0]->GetGameObject()->AddComponent<MaterialPropertyDriver>();
  driver->SetPropertyName("_Glow");
  Step();
  // The glow was set on material_ alone, so the driver took its starting value from the first
  // slot.
  EXPECT_FLOAT_EQ(driver->FloatValue(), 0.8f);
  driver->SetFloatValue(0.2f);
  Step();
  // After the write this list holds the renderer's own copies, one per slot, and both must have
  // followed.
  for (engine::Material* own : renderers_[0]->SharedMaterials())
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.2f);
  EXPECT_FLOAT_EQ(material_.GetFloat("_Glow"), 0.8f);
}

}  // namespace
}  // namespace cindral
