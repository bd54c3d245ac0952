#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"

#include <gtest/gtest.h>

#include "game/mechanisms/nodes/ReceiveInventoryTouchedEvent.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

class InventoryNodesTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    DefineItem("Key");
    DefineItem("Lens");
    DefineItem("Coin");
    MakeGame();
  }
};

TEST_F(InventoryNodesTest, OnlyHeldItemsAreRemovedAndOthersAreLeftAsTheyWere) {
  Collect("Lens");
  RemoveInventoryItemsNode node;
  node.In({"Key", "Lens", "Nothing"});
  EXPECT_TRUE(node.Out());
  EXPECT_FALSE(inventory_->IsHeld("Lens"));
  EXPECT_EQ(inventory_->FindItem("Lens")->held_state, InventoryEntry::kUsed);
  // Known but never collected: still to be found, not used up.
  EXPECT_NE(inventory_->FindItem("Key")->held_state, InventoryEntry::kUsed);
  Collect("Key");
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(InventoryNodesTest, TheTouchedEventFollowsItsReceiverWhileEnabled) {
  Define("Lock", PuzzleItem::kActive);
  auto* lock = MakeReceiver("Lock", {0, 0, 5}, {"Key"});
  auto* event = lock->GetGameObject()->AddComponent<ReceiveInventoryTouchedEvent>();
  int touched = 0;
  event->OnTouched.Add([&](engine::Object* sender, const engine::EventArgs&) {
    EXPECT_EQ(sender, event);
    ++touched;
  });
  Step();
  lock->RaiseTouched();
  EXPECT_EQ(touched, 1);
  event->SetEnabled(false);
  lock->RaiseTouched();
  event->SetEnabled(true);
  event->SetEnabled(true);
  lock->RaiseTouched();
  EXPECT_EQ(touched, 2);  // never subscribed twice

  auto* lone = engine::GameObject::CreateIn(game_scene_, "Lone")
                   ->AddComponent<ReceiveInventoryTouchedEvent>();
  Step();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no inventory receiver"));
  (void)lone;
}

}  // namespace
}  // namespace cindral
