/*
 * Runs a sprite sheet component in a test scene and checks which grid cell it shows. The tests set
 * the row counts and let a zero-length step start the component; the playback tests then advance
 * the scaled clock and read column, row and source rectangle back. Sheet size, frame size and
 * frame time stay at the component's defaults, so the expected numbers depend on them.
 */
#include "game/core/SpriteSheetAnimator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using Frame = std::pair<int, int>;  // column, row

class SpriteSheetAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    sheet_ = engine::GameObject::Create("Sheet")->AddComponent<SpriteSheetAnimator>();
  }
  // One second of scaled time, in frames the clock does not clamp.
  void OneSecond() { Step(4, 0.25f); }
  Frame Current() const { return {sheet_->Column(), sheet_->Row()}; }

  SpriteSheetAnimator* sheet_ = nullptr;
};

TEST_F(SpriteSheetAnimatorTest, FourFourTwoPlaysTenFramesTopRowFirstThenStartsAgain) {
  sheet_->SetRows(3, {4, 4, 2});
  Step(1, 0.0f);  // start
  // 4 + 4 + 2 = 10 frames: the last row ends at column 1, then playback returns to (0, 0).
  const std::vector<Frame> expected = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1},
                                       {2, 1}, {3, 1}, {0, 2}, {1, 2}, {0, 0}};
  std::vector<Frame> seen;
  for (size_t i = 0; i < expected.size(); ++i) {
    OneSecond();
    seen.push_back(Current());
  }
  EXPECT_EQ(seen, expected);
  // Row 0 is the top one: texture coordinates grow upwards from the bottom offset.
  OneSecond();  // (1, 0)
  engine::Rect rect = sheet_->SourceRect();
  EXPECT_FLOAT_EQ(rect.x, 146.0f / 1024.0f);
  // Two of the three rows lie beneath row 0: (74 + 2 * 146) / 512 = 366 / 512, and another 146
  // reaches the top edge at 512.
  EXPECT_FLOAT_EQ(rect.y, 74.0f / 512.0f + 2.0f * 146.0f / 512.0f);
  EXPECT_FLOAT_EQ(rect.width, 146.0f / 1024.0f);
  EXPECT_FLOAT_EQ(rect.height, 146.0f / 512.0f);
}

TEST_F(SpriteSheetAnimatorTest, EachFrameLastsItsFrameTimeOfScaledTimeAndAPauseHoldsIt) {
  sheet_->SetRows(3, {4, 4, 2});
  Step(1, 0.0f);
  // 0.75 of the one-second frame time leaves the first frame up; the fourth quarter completes it.
  Step(3, 0.25f);
  EXPECT_EQ(Current(), Frame(0, 0));
  Step(1, 0.25f);
  EXPECT_EQ(Current(), Frame(1, 0));
  engine::Time::SetTimeScale(0.0f);
  Step(20, 0.25f);
  EXPECT_EQ(Current(), Frame(1, 0));
}

TEST_F(SpriteSheetAnimatorTest, MissingRowCountsAreOneConfigurationErrorAndTheFrameHolds) {
  sheet_->SetRows(3, {4, 4});
  Step(1, 0.0f);
  // Eight advances use up the two counted rows of four and land on row 2, which has no count.
  for (int i = 0; i < 8; ++i) OneSecond();
  EXPECT_EQ(Current(), Frame(0, 2));
  for (int i = 0; i < 5; ++i) OneSecond();
  EXPECT_EQ(Current(), Frame(0, 2));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Configuration error"));
}

TEST_F(SpriteSheetAnimatorTest, DrawingSendsTheFrameAndTheAlpha) {
  sheet_->SetRows(3, {4, 4, 2});
  engine::Material material;
  sheet_->SetMaterial(&material);
  engine::Texture2D texture(8, 8);
  texture.SetName("sheet");
  Step(1, 0.0f);
  // Alpha differs from the other channels, so a colour channel sent in its place would not match.
  sheet_->Draw(&texture, engine::Rect(10, 20, 146, 146), engine::Color(1, 1, 1, 0.25f));
  EXPECT_FLOAT_EQ(material.GetFloat(SpriteSheetAnimator::kAlphaProperty), 0.25f);
  auto draws = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kDrawTexture);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0]->source, "sheet");
  EXPECT_EQ(draws[0]->source_rect.ToString(), sheet_->SourceRect().ToString());
  EXPECT_EQ(draws[0]->screen_rect.ToString(), engine::Rect(10, 20, 146, 146).ToString());
}

}  // namespace
}  // namespace cindral
