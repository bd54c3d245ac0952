#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"

#include <gtest/gtest.h>

#include "game/mechanisms/nodes/ReceiveInventoryTouchedEvent.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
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
  // An item the inventory does not know is a fault of the level data.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kError, "no inventory item 'Nothing' is defined"));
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

// A drop on a receiver that expects nothing can never be the valid drop a graph waits for: the
// receiver says so; one that expects an item, or that nobody hears for valid drops, does not.
TEST_F(InventoryNodesTest, ADropOnAReceiverThatExpectsNothingWhileValidDropsAreHeardIsAnError) {
  struct Case {
    const char* name;
    std::vector<std::string> expected;
    bool heard;
    bool told;
  };
  const Case cases[] = {
      {"Empty", {}, true, true},
      {"Expecting", {"Key"}, true, false},
      {"Unheard", {}, false, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Define(c.name, PuzzleItem::kActive);
    auto* receiver = MakeReceiver(c.name, {x += 2.0f, 0, 5}, c.expected);
    auto* event = receiver->GetGameObject()->AddComponent<InventoryDroppedOnReceiverEvent>();
    int valid = 0;
    if (c.heard)
      event->ValidItemDropped.Add([&](engine::Object*, const InventoryEventArgs&) { ++valid; });
    Step();
    Logged().Clear();
    receiver->OnItemDropped("Coin");
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(Logged().Contains(engine::LogLevel::kError,
                                std::string("The receiver '") + c.name + "' expects no item"),
              c.told)
        << Logged().Dump();
  }
}

}  // namespace
}  // namespace cindral
