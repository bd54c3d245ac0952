// The flip-book: cells in order, sheets in turn, the end of a non-looping book.
#include "game/scenefx/textures/MaterialTimeDriver.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/scene/SingleLayer.h"

namespace cindral {
namespace {

using engine::Vector2;

// A 2 x 2 grid at 10 frames a second (6 steps of 1/60 s per frame) over two sheets.
class MaterialTimeDriverTest : public engine::testing::EngineTest {
 protected:
  // Grid and rate are set before the first Step, since Start works out the cell size then; play on
  // start keeps its default, so that Step also begins the book.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    material_ = std::make_unique<engine::Material>(&shader_);
    a_ = std::make_unique<engine::Texture2D>(4, 4);
    b_ = std::make_unique<engine::Texture2D>(4, 4);
    engine::GameObject* object = engine::GameObject::Create("Book");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(material_.get());
    driver_ = object->AddComponent<MaterialTimeDriver>();
    driver_->SetGrid(2, 2);
    driver_->SetFramesPerSecond(10);
  }

  // Reads the renderer's own material, the one the driver writes to, and not material_, which was
  // handed over as shared.
  engine::Material* Shown() { return renderer_->Material(); }

  // Declared before the material that holds its address, so it is destroyed after it.
  engine::Shader shader_{"Sheet"};
  std::unique_ptr<engine::Material> material_;
  std::unique_ptr<engine::Texture2D> a_;
  std::unique_ptr<engine::Texture2D> b_;
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialTimeDriver* driver_ = nullptr;
};

TEST_F(MaterialTimeDriverTest, CellsRunLeftToRightTopToBottomThenTheBookEnds) {
  driver_->SetSheets({a_.get()});
  Step();  // starts: time 0, frame 0
  EXPECT_EQ(Shown()->MainTextureScale(), Vector2(0.5f, 0.5f));
  struct Cell {
    Vector2 offset;
  };
  // Offsets count from the bottom, so the upper of the two rows has y 0.5 and the lower 0.
  const Cell cells[] = {{{0.0f, 0.5f}}, {{0.5f, 0.5f}}, {{0.0f, 0.0f}}, {{0.5f, 0.0f}}};
  for (const Cell& cell : cells) {
    EXPECT_EQ(Shown()->MainTexture(), a_.get());
    EXPECT_EQ(Shown()->MainTextureOffset(), cell.offset);
    Step(6);
  }
  // Past the last cell without loop: the last cell stays and playing ends.
  EXPECT_FALSE(driver_->IsPlaying());
  EXPECT_EQ(Shown()->MainTextureOffset(), Vector2(0.5f, 0.0f));
}

TEST_F(MaterialTimeDriverTest, WithLoopTheSheetsRepeatFromTheFirst) {
  driver_->SetSheets({a_.get(), b_.get()});
  driver_->SetLoop(true);
  Step();
  // 24 steps at 6 per frame are 4 frames, one whole 2 x 2 sheet. The third check is at frame 8, so
  // sheet 2, and 2 % 2 wraps to the first.
  const engine::Texture* expected[] = {a_.get(), b_.get(), a_.get()};
  for (const engine::Texture* sheet : expected) {
    EXPECT_EQ(Shown()->MainTexture(), sheet);
    Step(24);  // four cells
  }
  EXPECT_TRUE(driver_->IsPlaying());
}

TEST_F(MaterialTimeDriverTest, WithoutSheetsPlayingEndsWithAWarning) {
  // Loop does not keep an empty book going: Update checks for no sheets before it looks at loop.
  driver_->SetLoop(true);
  Step(3);
  EXPECT_FALSE(driver_->IsPlaying());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no sheets")) << Logged().Dump();
}

TEST(SingleLayerTest, AcceptsOnlyLayersOneToThirtyOne) {
  struct Case {
    int set;
    int layer;
    unsigned mask;
  };
  // Each case starts from layer 5, so a refused value (0, 32, -1) shows as 5 left in place.
  const Case cases[] = {
      {0, 5, 1u << 5}, {32, 5, 1u << 5}, {-1, 5, 1u << 5}, {31, 31, 1u << 31}, {1, 1, 2u}};
  for (const Case& c : cases) {
    SingleLayer layer;
    layer.SetLayer(5);
    layer.SetLayer(c.set);
    EXPECT_EQ(layer.Layer(), c.layer) << c.set;
    // Compared as unsigned because layer 31 uses the sign bit of a 32-bit int.
    EXPECT_EQ(static_cast<unsigned>(layer.Mask()), c.mask) << c.set;
  }
  SingleLayer stored;
  // Writing the field goes round SetLayer and its range check, so Mask itself has to cope with 40;
  // it is expected to answer bit 0.
  stored.layer = 40;  // a hand-edited file
  EXPECT_EQ(stored.Mask(), 1);
}

}  // namespace
}  // namespace cindral
