// The development action that gives the items an earlier area hands over: without an
// inventory, or with no items named, it reports not run (the hub's scripts play the items it
// gives onto the house's receivers, app/HubScript_test.cpp).
#include "game/platform/autoplay/AutoPlayGiveItems.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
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

}  // namespace
}  // namespace cindral
