// The development action that gives what an earlier area hands over: without an inventory, or
// with nothing named, it reports not run; it leaves the items in the states named and sends
// the events named (the hub's scripts play what it gives onto the house's receivers,
// app/HubScript_test.cpp, app/HubLaterThreadsScript_test.cpp).
#include "game/platform/autoplay/AutoPlayGiveItems.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class AutoPlayGiveItemsTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    give_ = engine::GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayGiveItems>();
  }
  AutoPlayGiveItems* give_ = nullptr;
};

TEST_F(AutoPlayGiveItemsTest, NoItemsOrNoInventoryIsLoggedAndNotRun) {
  EXPECT_FALSE(give_->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No items to give"));
  give_->Items() = {"DOL_Bulb"};
  EXPECT_FALSE(give_->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No inventory to give the items to"));
}

class AutoPlayGiveItemsInGameTest : public testing::InventoryTest {};

TEST_F(AutoPlayGiveItemsInGameTest, GivesTheItemsInTheirStatesThenSendsTheEvents) {
  DefineItem("DOL_Medallion");
  MakeGame();
  auto* events = engine::GameObject::CreateIn(game_scene_, "Events")
                     ->AddComponent<CrossSceneEventManager>();
  auto* give = engine::GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayGiveItems>();
  give->Items() = {"DOL_Medallion"};
  give->ItemStates() = {{"DOL_Medallion", "Polished"}, {"DOL_Absent", "Polished"}};
  give->Events() = {"DOL_O224Event"};

  EXPECT_TRUE(give->Execute(nullptr));
  InventoryEntry* medallion = inventory_->FindItem("DOL_Medallion");
  ASSERT_NE(medallion, nullptr);
  EXPECT_EQ(medallion->state_string, "Polished");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "The inventory has no item 'DOL_Absent' to put in the state"));
  EXPECT_TRUE(events->HasFired("DOL_O224Event"));
}

TEST_F(AutoPlayGiveItemsInGameTest, EventsWithoutAnEventManagerAreLoggedAndNotRun) {
  MakeGame();
  // The game scene brings one of its own.
  if (CrossSceneEventManager* manager = CrossSceneEventManager::Instance())
    engine::Destroy(manager->GetGameObject());
  Step();
  ASSERT_EQ(CrossSceneEventManager::Instance(), nullptr);
  auto* give = engine::GameObject::CreateIn(game_scene_, "Action")->AddComponent<AutoPlayGiveItems>();
  give->Events() = {"DOL_O224Event"};
  EXPECT_FALSE(give->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "No cross-scene event manager to send the events with"));
}

}  // namespace
}  // namespace cindral
