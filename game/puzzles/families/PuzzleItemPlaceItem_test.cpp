/*
 * Runs a place item against a real receiver and inventory, with drops made by calling the
 * receiver's OnItemDropped instead of dragging. Each test calls Build to create the two objects
 * and collect a key and a coin, then checks the placed index, item states, inventory and shown
 * texture together. The key solves and the coin is the wrong item.
 */
#include "game/puzzles/families/PuzzleItemPlaceItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/families/PlaceItemTable.h"

namespace cindral {
namespace {

class PuzzleItemPlaceItemTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    DefineItem("Key");
    DefineItem("Coin");
    Define("Lock", PuzzleItem::kActive);
    // The socket starts locked, so the tests can tell a solving drop, which leaves that state
    // alone, from a wrong one, which makes it active.
    Define("Socket", PuzzleItem::kLocked);
    key_texture_ = std::make_unique<engine::Texture2D>(4, 4);
    coin_texture_ = std::make_unique<engine::Texture2D>(4, 4);
    table_ = std::make_unique<PlaceItemTable>();
    // The position in this list is the index the place item works with: the key is 0 and the coin
    // is 1.
    table_->entries = {{"Key", key_texture_.get()}, {"Coin", coin_texture_.get()}};
    table_->wrong_item_message = "WRONG_ITEM";
    table_->texture_property = "_Detail";
  }

  // The receiver and its place item, solved by the key; both held.
  void Build() {
    MakeGame();
    lock_ = MakeReceiver("Lock", {0, 0, 5}, {"Key", "Coin"});
    engine::GameObject* socket = engine::GameObject::CreateIn(game_scene_, "Socket");
    socket->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
    socket->AddComponent<VisibilityController>();
    place_ = socket->AddComponent<PuzzleItemPlaceItem>();
    place_->SetStateDefinition(Definition(kGameScene, "Socket"));
    place_->SetTable(table_.get());
    place_->SetReceiver(lock_);
    place_->SetSolutionIndex(0);
    // Start runs in this step, so the table and receiver must be set before it. Otherwise it would
    // load the default table and find no receiver to subscribe to.
    Step();
    Collect("Key");
    Collect("Coin");
  }

  engine::Texture* Shown() const {
    return place_->GetComponent<engine::Renderer>()->Material()->GetTexture("_Detail");
  }
  bool Visible() const {
    return place_->GetComponent<VisibilityController>()->IsVisibleForReason(
        VisibilityReason::kPlacedItem);
  }

  std::unique_ptr<engine::Texture2D> key_texture_;
  std::unique_ptr<engine::Texture2D> coin_texture_;
  std::unique_ptr<PlaceItemTable> table_;
  engine::Material material_;
  PuzzleItemReceiveInventory* lock_ = nullptr;
  PuzzleItemPlaceItem* place_ = nullptr;
};

TEST_F(PuzzleItemPlaceItemTest, TheSolutionItemIsPlacedAndSolves) {
  Build();
  lock_->OnItemDropped("Key");
  EXPECT_EQ(place_->PlacedIndex(), 0);
  EXPECT_TRUE(place_->IsSolved());
  EXPECT_EQ(place_->GetState(), PuzzleItem::kLocked);  // its own state is left alone
  EXPECT_EQ(lock_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(inventory_->FindItem("Key")->held_state, InventoryEntry::kUsed);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(Shown(), key_texture_.get());
  // Only a wrong item brings up the message box.
  EXPECT_FALSE(box_->IsPending());
  place_->TakeBack();
  EXPECT_FALSE(place_->IsSolved());
  EXPECT_TRUE(inventory_->IsHeld("Key"));
}

TEST_F(PuzzleItemPlaceItemTest, AWrongItemShowsTheMessageAndCanBeTakenBack) {
  Build();
  lock_->OnItemDropped("Coin");
  EXPECT_EQ(place_->PlacedIndex(), 1);
  EXPECT_FALSE(place_->IsSolved());
  EXPECT_TRUE(place_->IsActive());
  EXPECT_EQ(box_->MessageKey(), "WRONG_ITEM");
  place_->TakeBackWhenPlaced();
  EXPECT_EQ(place_->PlacedIndex(), -1);
  EXPECT_TRUE(inventory_->IsHeld("Coin"));
  EXPECT_TRUE(lock_->IsActive());
  EXPECT_FALSE(Visible());
  place_->TakeBackWhenPlaced();  // nothing placed: nothing happens
  EXPECT_TRUE(inventory_->IsHeld("Coin"));
}

TEST_F(PuzzleItemPlaceItemTest, ADropWhileAnItemIsPlacedOrTheReceiverIsInactiveLosesNothing) {
  Build();
  lock_->OnItemDropped("Coin");
  ASSERT_EQ(place_->PlacedIndex(), 1);
  // With the receiver active again, only the check on the placed index can refuse the key.
  lock_->SetState(PuzzleItem::kActive);  // a graph opens the receiver again
  lock_->OnItemDropped("Key");
  EXPECT_EQ(place_->PlacedIndex(), 1);
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  place_->TakeBack();
  // The place is empty now, so this time only the receiver's inactive state can refuse the drop.
  lock_->SetState(PuzzleItem::kLocked);
  lock_->OnItemDropped("Key");
  EXPECT_EQ(place_->PlacedIndex(), -1);
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  EXPECT_TRUE(inventory_->IsHeld("Coin"));
}

TEST_F(PuzzleItemPlaceItemTest, ALoadShowsThePlacedTextureWithoutTouchingTheInventory) {
  Build();
  lock_->OnItemDropped("Key");
  manager_->SaveNow("One");
  RestartGame({"Key", "Coin"});
  // Build makes new objects and collects the key again, so the used state checked at the end must
  // come from the loaded save and not from a drop in this session.
  Build();
  ASSERT_TRUE(manager_->LoadGame("One"));
  Step(2);
  EXPECT_EQ(place_->PlacedIndex(), 0);
  EXPECT_EQ(Shown(), key_texture_.get());
  EXPECT_TRUE(place_->IsSolved());
  EXPECT_EQ(inventory_->FindItem("Key")->held_state, InventoryEntry::kUsed);
}

}  // namespace
}  // namespace cindral
