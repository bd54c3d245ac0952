// The hints of an area as the player leaves it and comes back: an area not loaded has no hint
// chosen, and its hints come back with it, after a save and a load as well, each going on at the
// stage it had come to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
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

// The garden of the controller tests with a lever whose hint outranks the hub's clock, and a face
// with a hint of its own, kept by the garden's record.
std::string GardenWithLever() {
  return testing::AreaObjects("Garden") + R"(,
            {"name": "Lever", "transform": {"position": [0, 0, 45]},
             "components": [{"type": "BoxCollider"}, {"type": "TouchInterface"},
                            {"type": "HintLink", "fields": {"Hint": "Hints/Garden_Lever"}},
                            {"type": "ControllerTestItem",
                             "fields": {"StateDefinition": "PuzzleStates/Garden_Lever"}}]},
            {"name": "GardenSave", "components": [{"type": "SceneSaveRegistration"}]},
            {"name": "Door", "transform": {"position": [0, 0, 50]},
             "components": [{"type": "BoxCollider"}, {"type": "Face", "fields": {"Locked": false}},
                            {"type": "HintLink", "fields": {"Hint": "Hints/Garden_Door"}}]})";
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
    testing::UseStringTable(Localization::kDefaultLanguage, {{"LEVER_H1", "Pull the lever"},
                                                             {"CLOCK_H1", "Wind the clock"},
                                                             {"DOOR_H1", "Open the door"}});
    DefineHint("Garden", "Lever", "LEVER", 1);
    DefineHint("Game", "Clock", "CLOCK", 0);
    // Outranks the lever once a test makes it available.
    DefineHint("Garden", "Door", "DOOR", 2, /*available=*/false);
    Define("Lever", PuzzleItem::kActive, "Garden");
    StartNewGame();
    loader_->SetDirectStart(false);
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    Step();
    hints_->SetPuzzleActiveByKey(kClockHint, true);
  }

  void DefineHint(const std::string& scene, const std::string& object, const std::string& set,
                  int priority, bool available = true) {
    std::filesystem::path folder = DataFolder() / "resources" / HintDefinition::kResourceFolder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (scene + "_" + object + ".json"))
        << R"({"type": "HintDefinition", "fields": {"SceneName": ")" << scene
        << R"(", "ObjectPath": ")" << object << R"(", "hintSets": [")" << set
        << R"("], "priority": )" << priority << R"(, "initiallyAvailable": )"
        << (available ? "true" : "false") << "}}";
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
  // The area entered again and the game saved there, as a player who then quits does.
  ::testing::AssertionResult SaveInTheArea() {
    if (::testing::AssertionResult entered = Enter(); !entered) return entered;
    slots_->SaveNow();
    if (manager_->LastSaveFailed())
      return ::testing::AssertionFailure() << "not saved\n" << Logged().Dump();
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

// A stage read and the area left: back in the area the hint goes on at that stage, counting down
// to the next, rather than starting again from its first; the same in a game saved in the area
// and continued, which comes back at the hub. The stage read asks for a save at once, so that a
// game quit before the next checkpoint keeps it.
TEST_F(HintManagerAreasTest, AHintOfAnAreaLeftGoesOnAtItsStageWhenTheAreaIsEnteredAgain) {
  ASSERT_TRUE(Enter());
  ASSERT_EQ(Current(), kLeverHint);
  hints_->SetCountdown(0.1f);
  Step(10);
  ASSERT_EQ(hints_->Stage(), 0);
  ASSERT_FALSE(manager_->IsSaveRequested());
  hints_->ShowHint();
  EXPECT_TRUE(manager_->IsSaveRequested()) << "the stage read is saved at once";
  Step(60);
  const float left_at = hints_->Countdown();
  ASSERT_LT(left_at, 30.0f);  // the next stage comes 30 s after the one read

  for (bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "saved in the area and continued at the hub" : "left and entered");
    if (continued) {
      ASSERT_TRUE(SaveInTheArea());
    }
    ASSERT_TRUE(Leave());
    EXPECT_EQ(Current(), kClockHint);
    if (continued) {
      // What the hub's game holds of the lever's hint is forgotten; the slot brings it back.
      hints_->SetPuzzleActiveByKey(kLeverHint, false);
      hints_->SetPuzzleActiveByKey(kLeverHint, true);
      ASSERT_TRUE(slots_->LoadCurrentSlot());
      Step();
      EXPECT_EQ(Current(), kClockHint) << "the garden's hint waits for the garden";
    }
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Current(), kLeverHint);
    EXPECT_EQ(hints_->Stage(), 0) << "its first stage was read before the leave";
    // Counting down from where it was, not from the first stage's full delay.
    EXPECT_GT(hints_->Countdown(), 0.0f);
    EXPECT_LE(hints_->Countdown(), left_at);
    ASSERT_TRUE(Leave());
  }
}

// A face the frame leaves unlocked, with a hint, locked in the area: its hint goes with the lock,
// and stays gone once the area is entered again, after a leave and after a continue alike,
// although the face wakes unlocked from its frame before its saved lock comes back.
TEST_F(HintManagerAreasTest, AFaceLockedInTheAreaKeepsItsHintAwayWhenTheAreaIsEnteredAgain) {
  constexpr const char* kDoorHint = "Garden::Door";
  ASSERT_TRUE(Enter());
  hints_->SetHintAvailableByKey(kDoorHint, true);
  Step();
  ASSERT_EQ(Current(), kDoorHint) << "the unlocked face offers its hint";
  Face* door = nullptr;
  for (engine::GameObject* root :
       engine::SceneManager::GetSceneByName("Garden")->GetRootGameObjects())
    if (root->Name() == "Door") door = root->GetComponent<Face>();
  ASSERT_NE(door, nullptr);
  door->Lock();
  Step();
  ASSERT_EQ(Current(), kLeverHint);

  for (bool continued : {false, true}) {
    SCOPED_TRACE(continued ? "saved in the area and continued at the hub" : "left and entered");
    if (continued) {
      ASSERT_TRUE(SaveInTheArea());
    }
    ASSERT_TRUE(Leave());
    if (continued) {
      ASSERT_TRUE(slots_->LoadCurrentSlot());
      Step();
    }
    ASSERT_TRUE(Enter());
    door = nullptr;
    for (engine::GameObject* root :
         engine::SceneManager::GetSceneByName("Garden")->GetRootGameObjects())
      if (root->Name() == "Door") door = root->GetComponent<Face>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->LockedFlag());
    EXPECT_TRUE(hints_->IsHintAvailableByKey(kDoorHint));
    EXPECT_FALSE(hints_->IsPuzzleActiveByKey(kDoorHint)) << "the restored lock holds for the hint";
    EXPECT_EQ(Current(), kLeverHint);
    ASSERT_TRUE(Leave());
  }
}

}  // namespace
}  // namespace cindral
