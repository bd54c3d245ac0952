// A cog receiver on a face, filled by dragging a cog from the inventory bar and emptied by a tap.
#include "game/mechanisms/driven/CogReceiver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "game/mechanisms/driven/CogReceiverEvent.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

using engine::Vector2;

class CogReceiverTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    DefineItem("BrassCog");
    DefineItem("Key");
    Define("Socket", PuzzleItem::kActive);
    removal_ = std::make_unique<engine::AudioClip>("Removal", 10.0f);
  }

  // The game and the receiver, empty: its cog disengaged and hidden; both items collected in
  // a new game.
  void Build(bool collect = true) {
    log_.clear();
    MakeGame();
    socket_ = MakeItem<CogReceiver>("Socket", {0, 0, 5});
    socket_->SetAcceptedCogs({"BrassCog"});
    socket_->SetRemovalSound(removal_.get());
    desk_->PuzzleObjects().emplace_back(socket_->GetTransform());
    cog_ = socket_->GetGameObject()->AddComponent<DrivenCog>();
    cog_->SetEngaged(false);
    visibility_ = socket_->GetGameObject()->AddComponent<VisibilityController>();
    visibility_->SetVisible<CogReceiver>(false);
    auto* events = socket_->GetGameObject()->AddComponent<CogReceiverEvent>();
    events->CogPlaced.Add(
        [this](engine::Object*, const engine::EventArgs&) { log_.push_back("placed"); });
    events->CogRemoved.Add(
        [this](engine::Object*, const engine::EventArgs&) { log_.push_back("removed"); });
    Step();
    if (!collect) return;
    Collect("BrassCog");
    Collect("Key");
  }

  // A restarted game from the saved slot, with only these items defined.
  void Reload(const std::vector<std::string>& items) {
    manager_->SaveNow("One");
    std::filesystem::remove_all(DataFolder() / "resources" / InventoryManager::kResourceFolder);
    RestartGame(items);
    Build(/*collect=*/false);
    ASSERT_TRUE(manager_->LoadGame("One"));
    Step(2);
  }

  Vector2 SocketPoint() const { return ScreenOf(socket_->GetTransform()->Position()); }
  int HeldState(const std::string& item) { return inventory_->FindItem(item)->held_state; }
  bool Shown() const { return visibility_->IsVisibleForSource(typeid(CogReceiver)); }
  // The bar slot that shows the item.
  Vector2 SlotOf(const std::string& item) const {
    for (int k = 0; k < kSlotCount; ++k) {
      size_t index = static_cast<size_t>(bar_->FirstIndex() + k);
      if (index < bar_->Items().size() && bar_->Items()[index].item_name == item)
        return {SlotX(k), kSlotY};
    }
    ADD_FAILURE() << item << " is not on the bar";
    return {};
  }

  std::unique_ptr<engine::AudioClip> removal_;
  CogReceiver* socket_ = nullptr;
  DrivenCog* cog_ = nullptr;
  VisibilityController* visibility_ = nullptr;
  std::vector<std::string> log_;
};

TEST_F(CogReceiverTest, ADroppedCogMeshesAndShowsAndATapTakesItBack) {
  Build();
  AudioEventReference clunk = MakeSound("Clunk");
  inventory_->FindItem("BrassCog")->definition->SetPlaceSound(clunk);
  Drag(SlotOf("BrassCog"), SocketPoint());
  EXPECT_EQ(socket_->PlacedCog(), "BrassCog");
  EXPECT_TRUE(cog_->Engaged());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(HeldState("BrassCog"), InventoryEntry::kUsed);
  EXPECT_EQ(Plays(clunk), 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"placed"}));

  Tap({0, 0, 5});
  EXPECT_TRUE(socket_->PlacedCog().empty());
  EXPECT_FALSE(cog_->Engaged());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(inventory_->IsHeld("BrassCog"));
  EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf());  // back without the item prompt
  EXPECT_EQ(ClipPlays(*removal_), 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"placed", "removed"}));

  // Empty and without a message, it is not picked: a tap places and removes nothing.
  Tap({0, 0, 5});
  EXPECT_EQ(log_.size(), 2u);
}

TEST_F(CogReceiverTest, OnlyAnAcceptedCogTheInventoryKnowsIsTaken) {
  Build();
  struct Case {
    const char* item;
    const char* why;
  };
  const Case cases[] = {
      {"Key", "held, but not an accepted cog"},
      {"Ghost", "accepted by no one and unknown to the inventory"},
  };
  socket_->SetAcceptedCogs({"BrassCog", "Ghost"});
  for (const Case& c : cases) {
    socket_->OnItemDropped(c.item);
    EXPECT_FALSE(socket_->HasCog()) << c.why;
    EXPECT_FALSE(cog_->Engaged()) << c.why;
    EXPECT_FALSE(Shown()) << c.why;
  }
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  EXPECT_TRUE(log_.empty());

  // Without engage-on-place the cog shows but does not mesh.
  socket_->SetEngageOnPlace(false);
  socket_->OnItemDropped("BrassCog");
  EXPECT_TRUE(socket_->HasCog());
  EXPECT_FALSE(cog_->Engaged());
  EXPECT_TRUE(Shown());
}

TEST_F(CogReceiverTest, ThePlacedCogIsSavedByNameAndAnEmptyReceiverSavesNone) {
  Build();
  socket_->OnItemDropped("BrassCog");
  Reload({"BrassCog", "Key"});
  EXPECT_EQ(socket_->PlacedCog(), "BrassCog");
  EXPECT_TRUE(cog_->Engaged());  // the cog and the visibility restore themselves
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(log_.empty());  // a load places nothing anew

  Tap({0, 0, 5});
  ASSERT_FALSE(socket_->HasCog());
  Reload({"BrassCog", "Key"});
  EXPECT_FALSE(socket_->HasCog());
  EXPECT_FALSE(cog_->Engaged());
}

TEST_F(CogReceiverTest, ASavedCogTheInventoryNoLongerKnowsLeavesTheReceiverEmpty) {
  Build();
  socket_->OnItemDropped("BrassCog");
  engine::LogCapture log;
  Reload({"Key"});  // the item table has lost the cog
  EXPECT_FALSE(socket_->HasCog());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "BrassCog"));
  Tap({0, 0, 5});  // nothing to take back
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace cindral
