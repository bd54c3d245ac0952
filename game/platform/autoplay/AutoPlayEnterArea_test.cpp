#include "game/platform/autoplay/AutoPlayEnterArea.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

// The action as a script's prefab writes it, beside the game with its inventory (and no areas
// to enter: the entry itself is the controller's).
class AutoPlayEnterAreaTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    for (const char* name : {"Gazebo", "Key"}) DefineItem(name);
    MakeGame();
    Step();
  }

  AutoPlayEnterArea* Load(const std::string& fields) {
    engine::Scene* scene = LoadSceneText(
        "Actions", R"({"objects": [{"name": "Enter", "components": [{"type": "AutoPlayEnterArea",
        "fields": )" + fields + "}]}]}");
    if (scene == nullptr || scene->GetRootGameObjects().empty()) return nullptr;
    return scene->GetRootGameObjects()[0]->GetComponent<AutoPlayEnterArea>();
  }
};

// The items are given, then each listed state is set, on an item given or one only known to
// the table; an item the inventory does not know is reported and skipped.
TEST_F(AutoPlayEnterAreaTest, ItGivesTheItemsThenSetsTheirStates) {
  AutoPlayEnterArea* action = Load(R"({"area": "Garden", "items": ["Key"], "itemStates": [
      {"item": "Gazebo", "state": "BellRung"}, {"item": "Key", "state": "Oiled"},
      {"item": "Nothing", "state": "Lost"}]})");
  ASSERT_NE(action, nullptr) << Logged().Dump();
  ASSERT_EQ(action->ItemStates().size(), 3u);
  EXPECT_TRUE(action->Execute(nullptr));
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  EXPECT_EQ(inventory_->FindItem("Key")->state_string, "Oiled");
  EXPECT_FALSE(inventory_->IsHeld("Gazebo")) << "a state gives nothing";
  EXPECT_EQ(inventory_->FindItem("Gazebo")->state_string, "BellRung");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "The inventory has no item 'Nothing' to put in the state 'Lost'"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Entering the area Garden"));
}

// States alone, without items, still need the inventory.
TEST_F(AutoPlayEnterAreaTest, StatesWithoutItemsAreSetAndNeedAnInventory) {
  AutoPlayEnterArea* action =
      Load(R"({"area": "Garden", "itemStates": [{"item": "Gazebo", "state": "BellRung"}]})");
  ASSERT_NE(action, nullptr) << Logged().Dump();
  EXPECT_TRUE(action->Execute(nullptr));
  EXPECT_EQ(inventory_->FindItem("Gazebo")->state_string, "BellRung");

  engine::DestroyImmediate(inventory_->GetGameObject());
  EXPECT_FALSE(action->Execute(nullptr));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No inventory to give the items to"));
}

}  // namespace
}  // namespace cindral
