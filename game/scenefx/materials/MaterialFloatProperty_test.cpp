// The material float as a float target: reads what the slot shows without copying, writes the
// slot's editable copy, and gives 0 without a source.
#include "game/scenefx/materials/MaterialFloatProperty.h"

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

class MaterialFloatPropertyTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    // Differs from the 0 that a failed read returns, so reading 0.4 proves the value came from the
    // material.
    shared_.SetFloat("_Glow", 0.4f);
    engine::GameObject* object = engine::GameObject::Create("Lamp");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&shared_);
    slot_ = object->AddComponent<MaterialInstanceSlot>();
    property_ = object->AddComponent<MaterialFloatProperty>();
    // An id may already have been looked up in Awake; the setter clears it, so the first read
    // finds _Glow.
    property_->SetPropertyName("_Glow");
    property_->SetMaterialSource(slot_);
  }

  engine::Shader shader_{"Glow"};
  engine::Material shared_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialInstanceSlot* slot_ = nullptr;
  MaterialFloatProperty* property_ = nullptr;
};

TEST_F(MaterialFloatPropertyTest, ReadsWithoutACopyAndWritesTheCopy) {
  EXPECT_FLOAT_EQ(property_->GetValue(), 0.4f);
  // A read that made a copy would swap the drawn material just by looking at it.
  EXPECT_FALSE(slot_->HasInstance());
  property_->SetValue(0.9f);
  EXPECT_TRUE(slot_->HasInstance());
  // The read now finds the copy, as that is what the slot holds.
  EXPECT_FLOAT_EQ(property_->GetValue(), 0.9f);
  EXPECT_FLOAT_EQ(renderer_->SharedMaterial()->GetFloat("_Glow"), 0.9f);
  // The write stopped at the copy, so others drawing the shared material keep 0.4.
  EXPECT_FLOAT_EQ(shared_.GetFloat("_Glow"), 0.4f);
}

TEST_F(MaterialFloatPropertyTest, WithoutASourceItReadsZeroWritesNothingAndLogsOnce) {
  property_->SetMaterialSource(nullptr);
  EXPECT_FLOAT_EQ(property_->GetValue(), 0.0f);
  property_->SetValue(1.0f);
  // The failed read and the failed write share one flag, so the second adds no error.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  // No copy was put in the renderer either.
  EXPECT_EQ(renderer_->SharedMaterial(), &shared_);
}

}  // namespace
}  // namespace cindral
