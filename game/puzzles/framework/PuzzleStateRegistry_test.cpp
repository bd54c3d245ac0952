// The puzzle state registry: keys and defaults from definition assets, access by item and by
// name, and its saved record.
#include "game/puzzles/framework/PuzzleStateRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleStateRegistryState.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

class PuzzleStateRegistryTest : public testing::PuzzleTest {};

// Two files share the key of Dial in the game scene, with the defaults 1 and 2; the one named
// A_Dial is expected to win.
TEST_F(PuzzleStateRegistryTest, TheFirstDefinitionOfAKeyGivesItsDefault) {
  Define("Dial", 1, kGameScene, "A_Dial");
  Define("Dial", 2, kGameScene, "B_Dial");
  Define("Dial", 0, "Garden");  // another scene: another key
  MakeGameScene();
  // Three files make two entries, because the scene name is part of the key.
  EXPECT_EQ(registry_->DefaultStates().size(), 2u);
  EXPECT_EQ(registry_->GetStateByName(kGameScene, "Dial"), 1);
  EXPECT_EQ(registry_->GetStateByName("Garden", "Dial"), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PuzzleStateRegistryTest, BadDefinitionFilesAreSkippedOrStartDisabled) {
  Define("Dial", 2);
  Define("Odd", 7);
  // Written after the Define calls, which create the folder this file goes into.
  std::ofstream(DataFolder() / "resources" / PuzzleStateDefinition::kResourceFolder / "Broken.json")
      << "{ not json";
  MakeGameScene();
  EXPECT_EQ(registry_->GetStateByName(kGameScene, "Dial"), 2);
  // 7 lies outside 0 to 2, so the entry is kept with the state 0.
  EXPECT_EQ(registry_->GetStateByName(kGameScene, "Odd"), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Game_Odd gives the default state 7"));
  // Dial and Odd have entries; the file that does not parse adds none.
  EXPECT_EQ(registry_->CurrentStates().size(), 2u);
}

TEST_F(PuzzleStateRegistryTest, UnknownKeysReadZeroAndStoreNothing) {
  Define("Dial", 2);
  MakeGameScene();
  registry_->SetStateByName("Attic", "Chest", 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "holds no state for Attic / Chest"));
  // Neither the failed set nor a read may create the key, so the table still has its one entry at
  // the end.
  EXPECT_FALSE(registry_->HasKey(CrossSceneReference::MakeKey("Attic", "Chest")));
  EXPECT_EQ(registry_->GetStateByName("Attic", "Chest"), 0);
  EXPECT_EQ(registry_->CurrentStates().size(), 1u);
}

TEST_F(PuzzleStateRegistryTest, DefaultsStayWhileCurrentStatesChange) {
  Define("Dial", 1);
  MakeGameScene();
  auto* dial = MakeItem<PuzzleItemEmpty>("Dial");
  // Lets the item start before its state is changed.
  Step();
  dial->SetState(2);
  EXPECT_EQ(registry_->GetState(dial), 2);
  EXPECT_EQ(registry_->GetDefaultState(dial), 1);
}

TEST_F(PuzzleStateRegistryTest, AStateSetByNameBeforeTheAreaLoadsIsWhereItsItemStarts) {
  Define("Gate", 2, "Garden");
  MakeGameScene();
  // Garden does not exist as a scene yet; the key from its definition is enough to hold the state.
  registry_->SetStateByName("Garden", "Gate", 0);
  engine::Scene* garden = MakeSaveScene("Garden");
  auto* gate = MakeItem<PuzzleItemEmpty>("Gate", {0, 0, 5}, garden);
  Step();
  // The item starts from the current state 0, not from its authored default 2, and its collider is
  // off to match.
  EXPECT_EQ(gate->GetState(), 0);
  EXPECT_FALSE(gate->Collider()->Enabled());
  // Set by name while loaded: the item's collider is left alone.
  registry_->SetStateByName("Garden", "Gate", 2);
  // The item reports the new state from the registry at once, while its collider still shows the
  // old one.
  EXPECT_TRUE(gate->IsActive());
  EXPECT_FALSE(gate->Collider()->Enabled());
}

TEST_F(PuzzleStateRegistryTest, TheStatesRoundTripAndUnknownOrMissingKeysAreLeftAlone) {
  for (const char* name : {"A", "B", "C"}) Define(name, 1);
  MakeGameScene();
  registry_->SetStateByName(kGameScene, "A", 2);
  registry_->SetStateByName(kGameScene, "B", 0);
  // At this point the record holds A as 2, B as 0 and C as 1.
  std::unique_ptr<SceneSaveState> saved = CaptureGameScene();
  // The saved record lacks C and holds a key no definition gives any more.
  for (auto& state : saved->states) {
    if (auto* record = dynamic_cast<PuzzleStateRegistryState*>(state.get())) {
      record->states.erase(CrossSceneReference::MakeKey(kGameScene, "C"));
      record->states[CrossSceneReference::MakeKey("Gone", "Old")] = 2;
    }
  }
  // Changed after the capture so the restore has something to show: A must go from 0 back to 2,
  // while C, erased from the record, must stay at 2.
  registry_->SetStateByName(kGameScene, "A", 0);
  registry_->SetStateByName(kGameScene, "C", 2);
  RestoreGameScene(*saved);
  EXPECT_TRUE(registry_->IsReady());
  EXPECT_EQ(registry_->GetStateByName(kGameScene, "A"), 2);
  EXPECT_EQ(registry_->GetStateByName(kGameScene, "B"), 0);
  EXPECT_EQ(registry_->GetStateByName(kGameScene, "C"), 2);  // kept, not reset to 1
  EXPECT_FALSE(registry_->HasKey(CrossSceneReference::MakeKey("Gone", "Old")));
  // Dropping the key of Gone and Old during the load logs no error.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PuzzleStateRegistryTest, ReadyBySetReadyOrByARecordOfAnyType) {
  MakeGameScene();
  EXPECT_FALSE(registry_->IsReady());
  registry_->SetReady();
  EXPECT_TRUE(registry_->IsReady());
  // Nothing in the registry turns readiness off again, so the second case needs a new one in a
  // restarted game.
  Restart();
  MakeGameScene();
  // A plain SavedState fails the cast to the registry's own record, so no states are merged, yet
  // the registry still becomes ready.
  registry_->LoadState(SavedState(), SceneSaveState::kCurrentVersion);
  EXPECT_TRUE(registry_->IsReady());
}

}  // namespace
}  // namespace cindral
