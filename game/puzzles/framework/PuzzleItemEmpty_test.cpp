// The empty and do-nothing items: the base's state, events and coupling, and nothing more.
#include "game/puzzles/framework/PuzzleItemEmpty.h"

#include <gtest/gtest.h>

#include "game/puzzles/framework/PuzzleItemDoNothing.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class PuzzleItemEmptyTest : public testing::PuzzleTest {};

TEST_F(PuzzleItemEmptyTest, TouchingItDoesNothingBeyondTheBase) {
  Define("Plaque", 2);
  MakeGameScene();
  auto* plaque = MakeItem<PuzzleItemEmpty>("Plaque");
  Step();
  // Finger down and finger up are in separate steps, so the held touch can be counted in between.
  Touches().TouchDown(0, ScreenOf({0, 0, 5}));
  Step();
  EXPECT_EQ(plaque->GetComponent<TouchInterface>()->TouchCount(), 1);  // it holds the touch
  Touches().TouchUp(0);
  Step();
  EXPECT_FALSE(plaque->IsSolved());
  // The state is still the defined 2, so the touch changed neither it nor the solved flag.
  EXPECT_EQ(plaque->GetState(), 2);
  plaque->ItemSolved();  // scripts solve it directly
  EXPECT_TRUE(plaque->IsSolved());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PuzzleItemEmptyTest, ADoNothingItemIsSolvedBySolveAndByNameOnly) {
  Define("Dummy", 2);
  MakeGameScene();
  auto* dummy = MakeItem<PuzzleItemDoNothing>("Dummy");
  Step();
  // The class adds no touch handler to the base, so a tap leaves it unsolved.
  Tap({0, 0, 5});
  EXPECT_FALSE(dummy->IsSolved());
  int solved = 0;
  dummy->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solved; });
  // The send by name does the solving; the direct call after it finds the item already solved and
  // raises no second event, hence the count of 1.
  dummy->GetGameObject()->SendMessage("Solve");
  dummy->Solve();
  EXPECT_TRUE(dummy->IsSolved());
  EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace cindral
