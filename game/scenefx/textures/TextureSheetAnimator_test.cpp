// The sheet flip-book: where each frame of a 4 x 2 sheet lies, holding the last frame, and a
// sheet authored with no tiles.
#include "game/scenefx/textures/TextureSheetAnimator.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Vector2;

class TextureSheetAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    engine::GameObject* object = engine::GameObject::Create("Sign");
    // No sheet material is set on the animator, so it has to find this one through the renderer
    // beside it.
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
    sheet_ = object->AddComponent<TextureSheetAnimator>();
  }

  Vector2 Offset() const { return material_.GetTextureOffset("_MainTex"); }
  Vector2 Scale() const { return material_.GetTextureScale("_MainTex"); }

  // Declared before material_, which takes its address during construction.
  engine::Shader shader_{"Sign"};
  engine::Material material_{&shader_};
  TextureSheetAnimator* sheet_ = nullptr;
};

TEST_F(TextureSheetAnimatorTest, FramesOfAFourByTwoSheet) {
  struct Case {
    int frame;
    Vector2 offset;
  };
  // With 4 columns and 2 rows, u is (frame % 4) / 4 and v is -(frame / 4 + 1) / 2. Frame 7 is
  // column 3, row 1, giving (0.75, -1).
  const Case cases[] = {
      {0, {0.0f, -0.5f}},  {3, {0.75f, -0.5f}}, {4, {0.0f, -1.0f}}, {5, {0.25f, -1.0f}},
      {7, {0.75f, -1.0f}}, {8, {0.0f, -1.5f}},  // past the sheet: the texture wraps
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextureSheetAnimator::OffsetOf(c.frame, 4, 2), c.offset) << c.frame;
}

TEST_F(TextureSheetAnimatorTest, TheFirstUpdateShowsFrameZeroAndHoldLastStopsOnTheLast) {
  // Set before the first step, so the first frame applied already uses the 4 x 2 grid.
  sheet_->SetTiles(4, 2);
  Step();
  // Nothing is playing yet; frame 0 is still written because applied_frame_ starts at -1.
  EXPECT_EQ(Offset(), Vector2(0.0f, -0.5f));
  EXPECT_EQ(Scale(), Vector2(0.25f, 0.5f));
  sheet_->SetFramesPerSecond(30.0f);
  sheet_->Play(true);
  // Frame 7 is due after 7/30 s, about 0.23 s; the remaining steps check that the clock stays
  // clamped there.
  Step(60);
  EXPECT_EQ(sheet_->Frame(), 7);
  EXPECT_EQ(Offset(), Vector2(0.75f, -1.0f));
  // Stop leaves the frame number as it is, so the last tile stays on show.
  sheet_->Stop();
  Step(5);
  EXPECT_EQ(Offset(), Vector2(0.75f, -1.0f));
}

TEST_F(TextureSheetAnimatorTest, ASheetWithoutTilesIsOneTileWithAWarning) {
  // Only the x count is replaced by 1, so the scale is 1/1 by 1/2. The warning comes from Start,
  // which is why three steps log it once.
  sheet_->SetTiles(0, 2);
  sheet_->Play(false);
  Step(3);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();
  EXPECT_EQ(Scale(), Vector2(1.0f, 0.5f));
}

}  // namespace
}  // namespace cindral
