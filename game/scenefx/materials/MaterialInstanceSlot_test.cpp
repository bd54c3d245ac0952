// The editable copy of a renderer's material slot: made once on demand, dropped when another
// material is put in, never written into the shared asset.
#include "game/scenefx/materials/MaterialInstanceSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class MaterialInstanceSlotTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterials({&first_, &second_});
    slot_ = object->AddComponent<MaterialInstanceSlot>();
    slot_->SetSlot(1);
  }

  engine::Shader shader_{"Glow"};
  engine::Material first_{&shader_};
  engine::Material second_{&shader_};
  engine::Material rest_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialInstanceSlot* slot_ = nullptr;
};

TEST_F(MaterialInstanceSlotTest, TheCopyIsMadeOnceAndWritesNeverReachTheSharedMaterial) {
  EXPECT_EQ(slot_->SharedMaterial(), &second_);  // reading makes no copy
  EXPECT_FALSE(slot_->HasInstance());
  engine::Material* copy = slot_->Material();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &second_);
  EXPECT_EQ(slot_->Material(), copy);
  EXPECT_EQ(renderer_->SharedMaterials()[1], copy);
  EXPECT_EQ(renderer_->SharedMaterials()[0], &first_);
  copy->SetFloat("_Glow", 0.5f);
  EXPECT_FLOAT_EQ(second_.GetFloat("_Glow"), 0.0f);

  engine::DestroyImmediate(copy);
  engine::Material* again = slot_->Material();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsDestroyed());
  EXPECT_EQ(renderer_->SharedMaterials()[1], again);
}

TEST_F(MaterialInstanceSlotTest, PuttingAMaterialInDropsTheCopyAndTheNextCopyIsOfIt) {
  slot_->Material()->SetFloat("_Glow", 0.5f);
  rest_.SetFloat("_Glow", 0.25f);
  slot_->SetSharedMaterial(&rest_);
  EXPECT_EQ(slot_->SharedMaterial(), &rest_);
  EXPECT_FALSE(slot_->HasInstance());
  engine::Material* copy = slot_->Material();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Glow"), 0.25f);
  slot_->RevertMaterial();
  EXPECT_EQ(slot_->SharedMaterial(), &rest_);  // the material in the slot when the copy was made
}

TEST_F(MaterialInstanceSlotTest, ASlotOutsideTheRendererGivesNothingAndIsLoggedOnce) {
  slot_->SetSlot(2);
  EXPECT_EQ(slot_->Material(), nullptr);
  EXPECT_EQ(slot_->SharedMaterial(), nullptr);
  slot_->SetSharedMaterial(&rest_);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_EQ(renderer_->SharedMaterials()[1], &second_);
}

TEST_F(MaterialInstanceSlotTest, LinkedRenderersShowTheCopyAndAReplacedCopyLivesWhileShown) {
  auto* linked = engine::GameObject::Create("Shade")->AddComponent<engine::MeshRenderer>();
  linked->SetSharedMaterials({&first_});
  slot_->SetLinkedRenderers({{linked, 0}});
  engine::Material* copy = slot_->Material();
  EXPECT_EQ(linked->SharedMaterial(), copy);
  EXPECT_EQ(slot_->Material(), copy);

  // Set and revert leave the linked renderer alone: it still draws the old copy, so the copy
  // is kept until it shows a newer one.
  slot_->SetSharedMaterial(&rest_);
  EXPECT_EQ(slot_->RetainedCopies(), 1);
  EXPECT_EQ(linked->SharedMaterial(), copy);
  copy->SetFloat("_Glow", 0.75f);  // still a live material
  engine::Material* next = slot_->Material();
  EXPECT_EQ(linked->SharedMaterial(), next);
  EXPECT_EQ(slot_->RetainedCopies(), 0);

  // Without linked renderers a replaced copy goes at once.
  slot_->SetLinkedRenderers({});
  linked->SetSharedMaterials({&first_});
  slot_->RevertMaterial();
  EXPECT_EQ(slot_->SharedMaterial(), &rest_);
  EXPECT_EQ(slot_->RetainedCopies(), 0);
}

TEST_F(MaterialInstanceSlotTest, RemovingTheSlotGivesRenderersShowingItsCopyTheMaterialBack) {
  auto* linked = engine::GameObject::Create("Shade")->AddComponent<engine::MeshRenderer>();
  linked->SetSharedMaterials({&first_, &first_});
  slot_->SetLinkedRenderers({{nullptr, 0}, {linked, 1}});
  slot_->Material();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();  // the missing one
  engine::DestroyImmediate(slot_);
  EXPECT_EQ(renderer_->SharedMaterials()[1], &second_);
  EXPECT_EQ(linked->SharedMaterials()[1], &second_);
  EXPECT_EQ(linked->SharedMaterials()[0], &first_);
}

}  // namespace
}  // namespace cindral
