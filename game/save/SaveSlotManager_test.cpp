// Slot creation, selection, new game, reset, checkpoints, times and the list rebuild.
#include "game/save/SaveSlotManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/io/FileUtil.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// The base fixture's set-up does not start the slots, so it is done here. Each test below can then
// use slots_ straight away, with no current slot until it selects or makes one.
class SaveSlotManagerTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    StartSlots();
  }
  // Dereferences the current slot unchecked, so a test must have made or selected one first. A
  // reference obtained here must not be kept over a delete or a rebuild, which drop the records.
  SaveSlotInfo& Current() { return *slots_->CurrentSlot(); }
};

TEST_F(SaveSlotManagerTest, SlotNamesMustBePlainNewFileNames) {
  EXPECT_TRUE(slots_->CreateSlot("Anna's game"));
  // Covers the empty name, both path separators, a wildcard, the parent directory, a control
  // character, a name of 260 characters and, last, the name created just above.
  for (const std::string& bad : {std::string(), std::string("a/b"), std::string("a\\b"),
                                 std::string("what?"), std::string(".."), std::string("tab\there"),
                                 std::string(260, 'x'), std::string("Anna's game")})
    EXPECT_FALSE(slots_->CreateSlot(bad)) << bad;
  // A refused name must leave no record behind, so the count stays at the single slot that was
  // accepted.
  EXPECT_EQ(slots_->SlotCount(), 1);
  // The word in the log ties one refusal to the duplicate name rather than to the characters of a
  // name.
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "exists"));
}

TEST_F(SaveSlotManagerTest, SelectingCreatingAndDeleting) {
  // Created in reverse order, so the sorted list cannot pass by merely echoing the order of
  // creation.
  slots_->CreateSlot("B");
  slots_->CreateSlot("A");
  EXPECT_EQ(slots_->GetSortedSlotNames(), (std::vector<std::string>{"A", "B"}));
  // An unknown name selects nothing. The getters that follow then show their values without a
  // slot: -1 for the level, true for the hint help, null for the options.
  slots_->SelectSlot("Nope");
  EXPECT_EQ(slots_->CurrentSlot(), nullptr);
  EXPECT_EQ(slots_->LevelIndex(), -1);
  EXPECT_TRUE(slots_->HintHelpShown());  // never shown outside a slot
  EXPECT_EQ(slots_->CurrentOptions(), nullptr);
  slots_->SelectSlot("A");
  // Puts the file on disk, so that its absence after DeleteSlot proves a deletion.
  slots_->SaveCurrentSlotInfo();
  ASSERT_NE(slots_->CurrentOptions(), nullptr);
  EXPECT_FALSE(slots_->HintHelpShown());
  EXPECT_TRUE(engine::FileUtil::Exists(SaveManager::SaveFilePath("A")));
  // Works on the current slot, so A has to be selected at this point. Its file, its record and the
  // selection go together, while B stays listed.
  slots_->DeleteSlot();
  EXPECT_EQ(slots_->CurrentSlot(), nullptr);
  EXPECT_FALSE(engine::FileUtil::Exists(SaveManager::SaveFilePath("A")));
  EXPECT_EQ(slots_->GetSortedSlotNames(), std::vector<std::string>{"B"});
}

TEST_F(SaveSlotManagerTest, SelectingASlotAppliesItsVolume) {
  slots_->CreateSlot("Quiet");
  slots_->GetSlot("Quiet")->options.reset();  // an old record without options
  // A volume other than the full one, so that a slot without options can be seen to leave it
  // alone.
  engine::AudioListener::SetVolume(0.8f);
  slots_->SelectSlot("Quiet");
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.8f);  // nothing to apply
  slots_->CreateSlot("Soft");
  // One volume step is a tenth of the listener's volume: step 3 gives 0.3.
  slots_->GetSlot("Soft")->options->volume_step = 3;
  slots_->SelectSlot("Soft");
  EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.3f);
}

TEST_F(SaveSlotManagerTest, NewGamesResetsAndTheirCaps) {
  MakeCurrentSlot("S");
  slots_->AddCheckpoint("Intro");
  slots_->SetHintHelpShown(true);
  slots_->AddPlayTime(30.0f);
  slots_->UpdateBestTime();
  EXPECT_FLOAT_EQ(slots_->BestTime(), 30.0f);  // a fresh record's best time is the largest float
  // A hundred starts leave the count at 99, where it stops. The loop also clears the checkpoint
  // and the 30 seconds played, but not the best time taken from them.
  for (int i = 0; i < 100; ++i) slots_->StartNewGame();
  EXPECT_EQ(Current().new_game_count, 99);
  EXPECT_TRUE(Current().checkpoints.empty());
  EXPECT_EQ(slots_->PlayTime(), 0.0f);
  EXPECT_TRUE(slots_->HintHelpShown());  // a new game keeps it
  EXPECT_FLOAT_EQ(slots_->BestTime(), 30.0f);

  slots_->MarkFinished();
  // One reset more than the cap: 43 calls leave 42. Unlike a new game, a reset also takes back the
  // hint help flag and the count of new games.
  for (int i = 0; i < 43; ++i) slots_->ResetSlot();
  EXPECT_EQ(Current().reset_count, 42);
  EXPECT_EQ(Current().new_game_count, 0);
  EXPECT_FALSE(slots_->HintHelpShown());
  EXPECT_TRUE(Current().finished);  // a reset keeps it
  // The reset wrote the record.
  SaveSlotInfo read;
  // Nothing in this test saves explicitly, so a readable file with 42 in it can come from
  // ResetSlot alone.
  ASSERT_EQ(SaveManager::ReadSlotInfoOfFile("S", &read), SlotFileStatus::kOk);
  EXPECT_EQ(read.reset_count, 42);
}

TEST_F(SaveSlotManagerTest, CheckpointsCountOnceAndMakeProgress) {
  MakeCurrentSlot("S");
  EXPECT_FALSE(slots_->IsInProgress());
  // Three calls with two distinct names: the repeated one is not stored again, so the list and the
  // progress score both come to 2.
  slots_->AddCheckpoint("Gazebo");
  slots_->AddCheckpoint("Gazebo");
  slots_->AddCheckpoint("Bell");
  EXPECT_EQ(Current().checkpoints.size(), 2u);
  EXPECT_EQ(Current().ProgressScore(), 2u);
  EXPECT_TRUE(slots_->IsInProgress());
  // Finishing ends the progress even though the checkpoints are still there.
  slots_->MarkFinished();
  EXPECT_FALSE(slots_->IsInProgress());

  // A record that the manager does not own. The copy replaces the list instead of merging it: two
  // hashes before, exactly 1, 2 and 3 after. It also takes over the level index and counts the
  // load.
  SaveSlotInfo dev("Dev");
  dev.checkpoints = {1, 2, 3};
  dev.level_index = 4;
  slots_->CopyCheckpointsFrom(dev);
  EXPECT_EQ(Current().checkpoints, dev.checkpoints);
  EXPECT_EQ(Current().level_index, 4);
  EXPECT_EQ(Current().dev_save_load_count, 1);
}

TEST_F(SaveSlotManagerTest, SavesNeedTheSceneLoaderAndAFrontEndStart) {
  MakeCurrentSlot("S");
  // The refused case has to come first, because a request once raised would hide that this one was
  // dropped.
  loader_->SetDirectStart(true);
  slots_->RequestSave();
  EXPECT_FALSE(manager_->IsSaveRequested());
  loader_->SetDirectStart(false);
  slots_->RequestSave();
  EXPECT_TRUE(manager_->IsSaveRequested());
  EXPECT_EQ(manager_->RequestedSlot(), "S");
  // Kept for the end, since loader_ points to a destroyed object from here on. The request above
  // may still stand, so the logged error is what shows that this one was refused.
  engine::DestroyImmediate(loader_);
  slots_->RequestSave();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no scene loader"));
}

TEST_F(SaveSlotManagerTest, TheListIsRebuiltFromTheFiles) {
  MakeCurrentSlot("Good");
  slots_->AddCheckpoint("One");
  slots_->SaveCurrentSlotInfo();
  // A file's name decides, whatever name the record inside holds.
  std::string bytes;
  ASSERT_TRUE(engine::FileUtil::ReadFile(SaveManager::SaveFilePath("Good"), bytes));
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(SaveManager::SaveFilePath("Abc"), bytes));
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(SaveManager::SaveFilePath("Broken"), "junk"));
  // From here until the poll the list counts as not ready, and the usable count is 0 although Good
  // had a record.
  slots_->RefreshFromCloud();
  EXPECT_FALSE(slots_->SlotsReady());
  EXPECT_EQ(slots_->CountUsableSlots(), 0);
  // The poll completes the refresh and rebuilds the records from the files found.
  slots_->PollCloudRefresh();
  ASSERT_TRUE(slots_->SlotsReady());
  EXPECT_EQ(slots_->GetSortedSlotNames(), (std::vector<std::string>{"Abc", "Broken", "Good"}));
  // Three slots are listed but two are usable, because Broken carries a status flag.
  EXPECT_EQ(slots_->CountUsableSlots(), 2);
  EXPECT_EQ(slots_->GetSlot("Abc")->checkpoints.size(), 1u);
  EXPECT_TRUE(slots_->HasStatusFlags("Broken", kSlotDamaged));
  // A rebuild drops the selection, so callers have to select a slot again afterwards.
  EXPECT_EQ(slots_->CurrentSlot(), nullptr);
  // The damaged file is still there, untouched.
  std::string junk;
  ASSERT_TRUE(engine::FileUtil::ReadFile(SaveManager::SaveFilePath("Broken"), junk));
  EXPECT_EQ(junk, "junk");
}

// A slot file that is a named pipe or a device is never read (a pipe would hold the game), and
// was left out of the list without a word: the player saw a slot vanish. It is named, as a
// preferences file that cannot be read is.
TEST_F(SaveSlotManagerTest, ASlotFileThatIsNoRegularFileIsNamedWhenLeftOut) {
  MakeCurrentSlot("Good");
  slots_->SaveCurrentSlotInfo();
  const std::string pipe = SaveManager::SaveFilePath("Piped");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string device = SaveManager::SaveFilePath("Null");
  // The link itself is no device, so the expected message shows that the kind is taken from the
  // link's target.
  std::filesystem::create_symlink("/dev/null", device);
  // Drops earlier messages, so the warnings checked below stem from this refresh.
  Logged().Clear();
  slots_->RefreshFromCloud();
  slots_->PollCloudRefresh();
  ASSERT_TRUE(slots_->SlotsReady());
  EXPECT_EQ(slots_->GetSortedSlotNames(), (std::vector<std::string>{"Good"}));
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "The save slot file '" + pipe +
                                    "' is left out of the slot list: it is a named pipe, not a "
                                    "regular file"))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(
      LogLevel::kWarning,
      "The save slot file '" + device + "' is left out of the slot list: it is a device"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral
