// The OR combo over watched items solved and unsolved by their own events.
#include "game/puzzles/framework/PuzzleItemORCombo.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"

namespace cindral {
namespace {

class ORComboTest : public testing::FamilyTest {
 protected:
  PuzzleItemORCombo* MakeCombo(bool unsolve_when_none, bool with_items = true) {
    a_ = MakeItem<PuzzleItemEmpty>("Item");
    b_ = MakeItem<PuzzleItemEmpty>("Other");
    auto* combo = MakeItem<PuzzleItemORCombo>("Combo");
    // Without items the list is still empty when Start runs, so nothing is subscribed.
    if (with_items) combo->SetItems({engine::Ref<PuzzleItem>(a_), engine::Ref<PuzzleItem>(b_)});
    combo->SetUnsolveWhenNoneSolved(unsolve_when_none);
    // Runs Start, which subscribes to the items set above; the list therefore has to be filled
    // first.
    Step();
    return combo;
  }
  PuzzleItemEmpty* a_ = nullptr;
  PuzzleItemEmpty* b_ = nullptr;
};

TEST_F(ORComboTest, AnyWatchedItemSolvesItAndNoneUnsolvesItWhenAsked) {
  struct Case {
    bool unsolve_when_none;
    bool solved_at_end;
  };
  // Both cases go through the same steps and differ only in the last check, once neither item is
  // solved.
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    PuzzleItemORCombo* combo = MakeCombo(c.unsolve_when_none);
    // Solves the second entry first, so the result cannot come from looking at the head of the
    // list alone.
    b_->ItemSolved();
    EXPECT_TRUE(combo->IsSolved());
    a_->ItemSolved();
    b_->Unsolve();
    EXPECT_TRUE(combo->IsSolved());  // a is still solved
    a_->Unsolve();
    EXPECT_EQ(combo->IsSolved(), c.solved_at_end) << c.unsolve_when_none;
    // The next pass makes objects with the same three names, so these are removed at once.
    for (PuzzleItem* item : {static_cast<PuzzleItem*>(a_), static_cast<PuzzleItem*>(b_),
                             static_cast<PuzzleItem*>(combo)})
      engine::DestroyImmediate(item->GetGameObject());
  }
}

TEST_F(ORComboTest, AnEmptyListNeverSolvesAndStatesAreForwardedWhenAsked) {
  PuzzleItemORCombo* combo = MakeCombo(true, /*with_items=*/false);
  a_->ItemSolved();
  EXPECT_FALSE(combo->IsSolved());
  // This comes too late for subscriptions, but the state is forwarded to whatever the list holds
  // at the time of the change.
  combo->SetItems({engine::Ref<PuzzleItem>(a_), engine::Ref<PuzzleItem>(b_)});
  combo->SetState(PuzzleItem::kLocked);
  EXPECT_EQ(a_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(b_->GetState(), PuzzleItem::kLocked);
  combo->SetForwardState(false);
  // Forwarding is off now, so A keeps the locked state it was given before.
  combo->SetState(PuzzleItem::kActive);
  EXPECT_EQ(a_->GetState(), PuzzleItem::kLocked);
}

}  // namespace
}  // namespace cindral
