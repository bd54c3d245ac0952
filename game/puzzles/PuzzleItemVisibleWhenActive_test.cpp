// An item drawn only while active.
#include "game/puzzles/PuzzleItemVisibleWhenActive.h"

#include <gtest/gtest.h>

#include "game/nodes/VisibilityController.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

class PuzzleItemVisibleWhenActiveTest : public testing::PuzzleTest {};

TEST_F(PuzzleItemVisibleWhenActiveTest, StartsHiddenAndShowsExactlyWhileActive) {
  Define("Glyph", PuzzleItem::kLocked);
  MakeGameScene();
  auto* glyph = MakeItem<PuzzleItemVisibleWhenActive>("Glyph");
  auto* visibility = glyph->GetGameObject()->AddComponent<VisibilityController>();
  // The item is defined as locked, so after its first step the object must already be hidden.
  Step();
  EXPECT_FALSE(visibility->IsVisible());
  struct Case {
    int state;
    bool visible;
  };
  // Starting from hidden, each row flips the visibility, so no row can pass merely because nothing
  // changed.
  const Case cases[] = {{PuzzleItem::kActive, true},
                        {PuzzleItem::kLocked, false},
                        {PuzzleItem::kActive, true},
                        {PuzzleItem::kDisabled, false}};
  for (const Case& c : cases) {
    // The state is sent by message name and checked without a step, so the visibility has to
    // follow at once.
    glyph->GetGameObject()->SendMessage("SetState", engine::Variant(c.state));
    EXPECT_EQ(glyph->GetState(), c.state);
    EXPECT_EQ(visibility->IsVisible(), c.visible) << "state " << c.state;
  }
}

}  // namespace
}  // namespace cindral
