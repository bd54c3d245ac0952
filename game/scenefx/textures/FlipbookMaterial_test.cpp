// The strip flip-book: one frame per update on a copy the listed renderers share.
#include "game/scenefx/textures/FlipbookMaterial.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Both renderers begin on the same material, but only the first is given to the flip-book before
// it starts; the second serves as the control.
class FlipbookMaterialTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    for (auto*& renderer : renderers_) {
      renderer = engine::GameObject::Create("Screen")->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&material_);
    }
    flipbook_ = engine::GameObject::Create("Book")->AddComponent<FlipbookMaterial>();
    flipbook_->SetSourceMaterial(&material_);
    flipbook_->AddRenderer(renderers_[0]);
  }

  // Copy() is null until Start has made the copy, so a test has to step before calling this.
  float OffsetX() const {
    return flipbook_->Copy()->GetTextureOffset(FlipbookMaterial::kTextureProperty).x;
  }

  // Declared ahead of material_, which is built with its address, and so destroyed after it.
  engine::Shader shader_{"Screen"};
  engine::Material material_{&shader_};
  engine::MeshRenderer* renderers_[2] = {};
  FlipbookMaterial* flipbook_ = nullptr;
};

TEST_F(FlipbookMaterialTest, FifteenFramesStepFromFrameOneAndWrapToZero) {
  Step();
  ASSERT_NE(flipbook_->Copy(), nullptr);
  EXPECT_EQ(renderers_[0]->SharedMaterial(), flipbook_->Copy());
  flipbook_->AddRenderer(renderers_[1]);  // after start: keeps its own material
  EXPECT_FLOAT_EQ(OffsetX(), 1.0f / 15.0f);
  // One step plus 13 gives frame 14, the last of the strip; the next step reaches 15 and wraps to
  // 0.
  Step(13);
  EXPECT_FLOAT_EQ(OffsetX(), 14.0f / 15.0f);
  Step();
  EXPECT_FLOAT_EQ(OffsetX(), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(OffsetX(), 1.0f / 15.0f);
  EXPECT_EQ(renderers_[1]->SharedMaterial(), &material_);
}

TEST_F(FlipbookMaterialTest, NoFramesIsOneFrameWithAWarning) {
  flipbook_->SetFrameCount(0);
  // Three updates log a single warning because the count is checked in Start. With one frame, each
  // update counts to 1 and wraps straight back to 0.
  Step(3);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();
  EXPECT_FLOAT_EQ(OffsetX(), 0.0f);
}

}  // namespace
}  // namespace cindral
