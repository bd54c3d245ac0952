// The inventory check tapped on the desk: it examines the item when it is held, solves even
// when the view cannot open, hides itself and shows its reveal, or logs without a controller.
#include "game/puzzles/items/PuzzleItemInventoryCheck.h"

#include <gtest/gtest.h>

#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

// Builds a desk with the check on it and a hidden object behind it, and counts how often the
// inventory reports an examined item.
class PuzzleItemInventoryCheckTest : public testing::InventoryTest {
 protected:
  void Make(bool own_controller) {
    Define("Portrait", PuzzleItem::kActive);
    DefineItem("Locket");
    MakeGame();
    check_ = MakeItem<PuzzleItemInventoryCheck>("Portrait", {0, 0, 5});
    check_->SetItemName("Locket");
    // Left null otherwise, which is the case where the check finds no controller of its own.
    if (own_controller) own_ = check_->GetGameObject()->AddComponent<VisibilityController>();
    reveal_ = engine::GameObject::CreateIn(game_scene_, "Back")->AddComponent<VisibilityController>();
    // Hidden under the same key the check uses, so the check's own call is what brings it back.
    reveal_->SetVisible<PuzzleItemInventoryCheck>(false);
    check_->SetRevealTarget(reveal_);
    desk_->PuzzleObjects().emplace_back(check_->GetTransform());
    inventory_->ItemExamined.Add([this](engine::Object*, const auto&) { ++examined_; });
    Step(30);
  }

  PuzzleItemInventoryCheck* check_ = nullptr;
  VisibilityController* own_ = nullptr;
  VisibilityController* reveal_ = nullptr;
  int examined_ = 0;
};

TEST_F(PuzzleItemInventoryCheckTest, ATapExaminesTheItemWhenHeldAndSolvesEitherWay) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held);
    // Each pass needs a fresh game, or the item collected in the first would still be held in the
    // second. The counter belongs to the fixture, so it is reset by hand.
    Restart();
    StartSlots();
    slots_->SelectSlot("One");
    templates_ = MakeScene("Templates");
    examined_ = 0;
    Make(/*own_controller=*/true);
    if (held) Collect("Locket");
    Tap({0, 0, 5});
    EXPECT_EQ(examined_, held ? 1 : 0);
    EXPECT_EQ(inventory_->IsExamining(), held);
    EXPECT_TRUE(check_->IsSolved()) << "solved even when the view does not open";
    EXPECT_FALSE(own_->IsVisible());
    EXPECT_TRUE(reveal_->IsVisible());
  }
}

// The item is held, so examining and solving both succeed and just the visibility swap is left
// out.
TEST_F(PuzzleItemInventoryCheckTest, WithoutItsOwnControllerItLogsAndShowsNothing) {
  Make(/*own_controller=*/false);
  Collect("Locket");
  Tap({0, 0, 5});
  EXPECT_EQ(examined_, 1);
  EXPECT_TRUE(check_->IsSolved());
  EXPECT_FALSE(reveal_->IsVisible());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No visibility controller"));
}

TEST_F(PuzzleItemInventoryCheckTest, NotifyRaisesNotified) {
  Make(/*own_controller=*/true);
  // Must pass without a listener; the one added afterwards then counts the second call alone.
  check_->Notify();  // nobody listens yet
  int notified = 0;
  check_->Notified.Add([&](engine::Object*, const engine::EventArgs&) { ++notified; });
  check_->Notify();
  EXPECT_EQ(notified, 1);
}

}  // namespace
}  // namespace cindral
