// The hints of an area as the player leaves it and comes back: an area not loaded has no hint
// chosen, and its hints come back with it, after a save and a load as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/core/CindralController.h"
#include "game/core/ControllerTestSupport.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/playeraids/HintManager.h"
#include "game/scenefx/levelprops/HintDefinition.h"

namespace cindral {
namespace {

constexpr const char* kLeverHint = "Garden::Lever";
constexpr const char* kClockHint = "Game::Clock";

// The garden of the controller tests with a lever whose hint outranks the hub's clock.
std::string GardenWithLever() {
  return testing::AreaObjects("Garden") + R"(,
            {"name": "Lever", "transform": {"position": [0, 0, 45]},
             "components": [{"type": "BoxCollider"}, {"type": "TouchInterface"},
                            {"type": "HintLink", "fields": {"Hint": "Hints/Garden_Lever"}},
                            {"type": "ControllerTestItem",
                             "fields": {"StateDefinition": "PuzzleStates/Garden_Lever"}}]})";
}

class HintManagerAreasTest : public testing::ControllerTest {
 protected:
  void SetUp() override {
    testing::PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<testing::RecordingItem>("ControllerTestItem");
    testing::BundleFolder bundles(DataFolder() / "streaming");
    bundles.Bundle("garden_scene")
        .Scene("garden_scene", "Garden", GardenWithLever())
        .Bundle("attic_scene")
        .Scene("attic_scene", "Attic", testing::AreaObjects("Attic"))
        .Missing("kitchen_scene");
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
    levels::testing::WriteEmptyAreaAssetLists(DataFolder(), "Garden");
    testing::UseStringTable(Localization::kDefaultLanguage,
                            {{"LEVER_H1", "Pull the lever"}, {"CLOCK_H1", "Wind the clock"}});
    DefineHint("Garden", "Lever", "LEVER", 1);
    DefineHint("Game", "Clock", "CLOCK", 0);
    Define("Lever", PuzzleItem::kActive, "Garden");
    StartNewGame();
    loader_->SetDirectStart(false);
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    Step();
    hints_->SetPuzzleActiveByKey(kClockHint, true);
  }

  void DefineHint(const std::string& scene, const std::string& object, const std::string& set,
                  int priority) {
    std::filesystem::path folder = DataFolder() / "resources" / HintDefinition::kResourceFolder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (scene + "_" + object + ".json"))
        << R"({"type": "HintDefinition", "fields": {"SceneName": ")" << scene
        << R"(", "ObjectPath": ")" << object << R"(", "hintSets": [")" << set
        << R"("], "priority": )" << priority << "}}";
  }

  ::testing::AssertionResult Enter() {
    controller_->EnterSubLevelBlack("Garden", 0.2f);
    if (!StepUntil([this] { return controller_->IsInSubLevel(); }, 300))
      return ::testing::AssertionFailure() << "not entered\n" << Logged().Dump();
    Step(3);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult Leave() {
    controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
    if (!StepUntil([] { return engine::SceneManager::GetSceneByName("Garden") == nullptr; }, 300))
      return ::testing::AssertionFailure() << "not left\n" << Logged().Dump();
    Step(2);
    return ::testing::AssertionSuccess();
  }
  std::string Current() const {
    const HintEntry* current = hints_->CurrentHint();
    return current != nullptr ? current->key : std::string("(none)");
  }

  HintManager* hints_ = nullptr;
};

TEST_F(HintManagerAreasTest, AnAreaLeftHasNoHintChosenAndItsHintsComeBackWithIt) {
  EXPECT_EQ(Current(), kClockHint);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Current(), kLeverHint) << "the lever's item woke with its puzzle active";

  // Left with the lever's puzzle still active: its flag stays, but the hub's clock is chosen,
  // counted down from its full delay, and its stage comes in time.
  ASSERT_TRUE(Leave());
  EXPECT_TRUE(hints_->IsPuzzleActiveByKey(kLeverHint));
  EXPECT_TRUE(hints_->IsCandidate(kLeverHint));
  EXPECT_EQ(Current(), kClockHint);
  EXPECT_GT(hints_->Countdown(), 59.0f);
  StepUntil([this] { return hints_->Stage() == 0; }, 61 * 60);
  EXPECT_EQ(Current(), kClockHint);
  EXPECT_EQ(hints_->Stage(), 0);

  ASSERT_TRUE(Enter());
  EXPECT_EQ(Current(), kLeverHint);

  // The garden's hint made a candidate while the garden is not loaded waits for it too.
  ASSERT_TRUE(Leave());
  hints_->SetPuzzleActiveByKey(kLeverHint, false);
  hints_->SetPuzzleActiveInScene("Garden", "Lever", true);
  Step();
  EXPECT_EQ(Current(), kClockHint);

  // Without the clock, nothing is chosen at the hub, and no stage becomes ready.
  hints_->SetHintAvailableByKey(kClockHint, false);
  Step(70 * 60);
  EXPECT_EQ(hints_->CurrentHint(), nullptr);
  EXPECT_EQ(hints_->Stage(), -1);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Current(), kLeverHint);
}

// Saved at the hub with the garden left and its lever's hint still a candidate, loaded and
// entered again: the hint is the garden's once more.
TEST_F(HintManagerAreasTest, ASavedGameBringsBackTheHintsOfAnAreaEnteredAgain) {
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(Leave());
  slots_->SaveNow();
  ASSERT_FALSE(manager_->LastSaveFailed()) << Logged().Dump();
  hints_->SetPuzzleActiveByKey(kLeverHint, false);
  ASSERT_TRUE(slots_->LoadCurrentSlot());
  Step();
  EXPECT_TRUE(hints_->IsCandidate(kLeverHint));
  EXPECT_EQ(Current(), kClockHint);
  ASSERT_TRUE(Enter());
  EXPECT_EQ(Current(), kLeverHint);
}

}  // namespace
}  // namespace cindral
