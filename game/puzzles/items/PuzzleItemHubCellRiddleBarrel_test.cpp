// The riddle barrel turned by a finger: well off its segment it hides its object once, and
// turning it back does not show it again.
#include "game/puzzles/items/PuzzleItemHubCellRiddleBarrel.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {


class PuzzleItemHubCellRiddleBarrelTest : public testing::FamilyTest {};

TEST_F(PuzzleItemHubCellRiddleBarrelTest, TurnedWellOffItsSegmentItHidesItsObjectForGood) {
  auto* barrel = MakeItem<PuzzleItemHubCellRiddleBarrel>("Item", {0, 0, 5});
  barrel->SetSegmentCount(2);  // half turns: the current segment stays put within 90 degrees
  auto* note = engine::GameObject::CreateIn(game_scene_, "Note")->AddComponent<VisibilityController>();
  barrel->SetHiddenTarget(note);
  Step();
  DragArc(kFront, 0.4f, 0.0f, 50.0f, 20);
  EXPECT_TRUE(note->IsVisible()) << "within 60 degrees";
  for (int i = 1; i <= 10; ++i) MoveTo(OnCircle(kFront, 0.4f, 50.0f + 3.0f * i));
  EXPECT_GT(barrel->TotalAngle(), 60.0f);
  EXPECT_FALSE(note->IsVisible());
  for (int i = 1; i <= 20; ++i) MoveTo(OnCircle(kFront, 0.4f, 80.0f - 4.0f * i));
  Up();
  Step(120);
  EXPECT_FALSE(note->IsVisible()) << "the barrel never shows it again";
  EXPECT_FALSE(note->IsVisibleForSource(typeid(PuzzleItemHubCellRiddleBarrel)));
}

}  // namespace
}  // namespace cindral
