// The puzzle, hint and inventory nodes through a level graph on a game scene with the HUD, the
// inventory and the hint system.
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

#include <gtest/gtest.h>

#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/levelprops/HintDefinition.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"

namespace cindral {
namespace {

using testing::SceneFxNodesGraph;
using testing::SceneFxNodesGraphComponent;

class PuzzleHintInventoryNodesTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    engine::TypeRegistry::Global().Register<SceneFxNodesGraphComponent>(
        "SceneFxNodesGraphComponent");
    DefineItem("Key", "rusty");
    DefineItem("Coin");
    Define("Button", PuzzleItem::kLocked);
    Define("Chest", PuzzleItem::kLocked, "Attic");  // an area that is not loaded
    MakeGame();
    button_ = MakeItem<PuzzleItemButton>("Button");
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    engine::GameObject::CreateIn(game_scene_, "HintText")->AddComponent<HintTextManager>();
    graph_ = engine::GameObject::CreateIn(game_scene_, "LevelGraph")
                 ->AddComponent<SceneFxNodesGraphComponent>();
    Step();
  }

  SceneFxNodesGraph& Graph() { return graph_->Graph(); }
  static std::string Key(const char* scene, const char* object) {
    return CrossSceneReference::MakeKey(scene, object);
  }
  // A hint of the game scene that is a candidate, with its countdown delay.
  void Candidate(const char* object, int priority, float delay) {
    HintDefinition definition;
    definition.SetSceneName(kGameScene);
    definition.SetObjectPath(std::string("/") + object);
    definition.SetHintSets({std::string(object) + "_SET"});
    definition.SetPriority(priority);
    definition.SetDelay(delay);
    hints_->AddDefinition(definition);
    hints_->SetPuzzleActiveByKey(definition.Key(), true);
  }
  std::string Current() const {
    const HintEntry* current = hints_->CurrentHint();
    return current != nullptr ? current->key : std::string();
  }

  PuzzleItemButton* button_ = nullptr;
  HintManager* hints_ = nullptr;
  SceneFxNodesGraphComponent* graph_ = nullptr;
};

TEST_F(PuzzleHintInventoryNodesTest, PuzzleStatesOfLoadedItemsAndOfAnUnloadedArea) {
  hints_->AddHint(Key("Attic", "Chest"), true);
  struct Case {
    int state;
    bool puzzle_active;
  };
  for (const Case& c : {Case{2, true}, Case{1, false}, Case{0, false}, Case{2, true}}) {
    Graph().puzzle_state.In({button_->GetGameObject(), nullptr}, c.state, "Attic", {"", "Chest"});
    EXPECT_EQ(registry_->GetState(button_), c.state);
    EXPECT_EQ(registry_->GetStateByName("Attic", "Chest"), c.state) << "not loaded";
    EXPECT_EQ(hints_->IsPuzzleActiveByKey(Key("Attic", "Chest")), c.puzzle_active) << c.state;
  }
  // The same item by object and by name: the same end result as once.
  Graph().puzzle_state.In({button_->GetGameObject()}, 1, kGameScene, {"Button"});
  EXPECT_EQ(registry_->GetState(button_), 1);
  // Without a scene name the names are ignored.
  Graph().puzzle_state.In({}, 0, "", {"Chest"});
  EXPECT_EQ(registry_->GetStateByName("Attic", "Chest"), 2);

  button_->SetSolvedFlag();
  Graph().unsolved.In({button_->GetGameObject(), nullptr});
  EXPECT_FALSE(button_->IsSolved());
}

TEST_F(PuzzleHintInventoryNodesTest, AChangedHintInheritsTheCountdownUnlessTheTimerIsReset) {
  Candidate("Clock", 5, 30.0f);
  Candidate("Vase", 3, 50.0f);
  Step();
  ASSERT_EQ(Current(), Key(kGameScene, "Clock"));
  Step(100, 0.1f);
  ASSERT_NEAR(hints_->Countdown(), 20.0f, 0.05f);

  // Switching an unrelated hint leaves the countdown as the hint system has it.
  Graph().hint_available.In({}, true, kGameScene, {"Vase"}, false);
  EXPECT_NEAR(hints_->Countdown(), 20.0f, 0.05f);
  // Taking the chosen hint away: the next one carries the player's wait on.
  Graph().hint_available.In({}, false, kGameScene, {"Clock"}, false);
  Step();
  EXPECT_EQ(Current(), Key(kGameScene, "Vase"));
  EXPECT_NEAR(hints_->Countdown(), 20.0f, 0.15f);
  EXPECT_NEAR(hints_->InitialCountdown(), 20.0f, 0.15f);
  // With the timer reset, the hint system's own restart stands.
  Graph().hint_available.In({}, true, kGameScene, {"Clock"}, true);
  Step();
  EXPECT_EQ(Current(), Key(kGameScene, "Clock"));
  EXPECT_NEAR(hints_->Countdown(), 30.0f, 0.15f);
}

TEST_F(PuzzleHintInventoryNodesTest, AnExpiredCountdownCarriesOverAsOneSecond) {
  Candidate("Clock", 5, 2.0f);
  Candidate("Vase", 3, 50.0f);
  Step(40, 0.1f);  // the clock's first stage is ready: its countdown has stopped
  ASSERT_LE(hints_->Countdown(), 0.0f);
  Graph().hint_available.In({}, false, kGameScene, {"Clock"}, false);
  EXPECT_EQ(Current(), Key(kGameScene, "Vase"));
  EXPECT_FLOAT_EQ(hints_->Countdown(), 1.0f);
}

TEST_F(PuzzleHintInventoryNodesTest, SetHintSetPutsTheCountdownBackUnlessTheTimerIsReset) {
  Candidate("Clock", 5, 30.0f);
  Step();
  Step(50, 0.1f);
  Graph().hint_set.In({}, 1, kGameScene, {"Clock"}, false);
  EXPECT_NEAR(hints_->Countdown(), 25.0f, 0.15f);
  Graph().hint_set.In({}, 0, kGameScene, {"Clock"}, true);
  EXPECT_NEAR(hints_->Countdown(), 30.0f, 0.15f);
}

TEST_F(PuzzleHintInventoryNodesTest, PlaceInventoryItemOutcomes) {
  engine::GameObject* placed = engine::GameObject::CreateIn(game_scene_, "PlacedKey");
  auto* visibility = placed->AddComponent<VisibilityController>();
  Step();
  visibility->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
  Collect("Key");
  Step(3);
  PlaceInventoryItemNode& place = Graph().place;
  int correct = 0, wrong_state = 0, wrong_object = 0;
  place.Correct.Add([&](engine::Object*, const engine::EventArgs&) { ++correct; });
  place.IncorrectState.Add([&](engine::Object*, const engine::EventArgs&) { ++wrong_state; });
  place.IncorrectObject.Add([&](engine::Object*, const engine::EventArgs&) { ++wrong_object; });

  struct Case {
    const char* object;
    const char* state;
    int correct, wrong_state, wrong_object;
  };
  const Case cases[] = {
      {"Coin", "", 0, 0, 1},         // not the one wanted
      {"key", "", 0, 0, 2},          // names compare case-sensitively
      {"Key", "polished", 0, 1, 2},  // the wrong state
  };
  for (const Case& c : cases) {
    place.In(c.object, "Key", true, placed, c.state);
    EXPECT_EQ(correct, c.correct) << c.object << c.state;
    EXPECT_EQ(wrong_state, c.wrong_state) << c.object << c.state;
    EXPECT_EQ(wrong_object, c.wrong_object) << c.object << c.state;
  }
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  place.In("Key", "Key", true, placed, "rusty");
  EXPECT_EQ(correct, 1);
  EXPECT_FALSE(inventory_->IsHeld("Key"));
  EXPECT_TRUE(visibility->IsVisibleForReason(VisibilityReason::kPlacedItem));

  // Right object, but the inventory has no entry of it: nothing at all.
  place.In("Ghost", "Ghost", true, placed, "");
  EXPECT_EQ(correct + wrong_state + wrong_object, 1 + 1 + 2);
}

TEST_F(PuzzleHintInventoryNodesTest,
       AnEmptyStateIgnoresTheEntrysAndAnObjectWithoutVisibilityIsAnError) {
  Collect("Coin");
  Step(3);
  int correct = 0;
  Graph().place.Correct.Add([&](engine::Object*, const engine::EventArgs&) { ++correct; });
  engine::GameObject* plain = engine::GameObject::CreateIn(game_scene_, "Plain");
  Graph().place.In("Coin", "Coin", false, plain, "");
  EXPECT_EQ(correct, 1);
  EXPECT_TRUE(inventory_->IsHeld("Coin")) << "kept when not asked to remove";
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Plain' has no VisibilityController"));
}

TEST_F(PuzzleHintInventoryNodesTest, ItemStatesAndDescriptionsOfHeldItemsOnly) {
  Collect("Key");
  Step(3);
  Graph().item_state.In({"Key", "Nothing"}, "polished");
  EXPECT_EQ(inventory_->FindItem("Key")->state_string, "polished");
  Graph().item_description.In({"Key", "Nothing"}, 2);
  EXPECT_EQ(inventory_->FindItem("Key")->extra_description_index, 2);
  EXPECT_EQ(inventory_->FindItem("Nothing"), nullptr);
  // An item the inventory does not define is a fault of the level data, for either step.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "(Set Inventory Item State): no inventory item 'Nothing'"));
  EXPECT_TRUE(Logged().Contains(
      engine::LogLevel::kError,
      "(Set Inventory Item Extra Description Index): no inventory item 'Nothing'"));
}

}  // namespace
}  // namespace cindral
