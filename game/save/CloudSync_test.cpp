// Two devices of one account reconciling their slots through the cloud container.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/native/NativeAlert.h"
#include "game/core/CindralController.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::FileUtil;
using engine::LogLevel;

class CloudSyncTest : public testing::CloudTest {
 protected:
  // Plays the current slot to `checkpoints` checkpoints and saves it in the background.
  void PlayAndSave(int checkpoints) {
    // Names restart at Checkpoint0 in each call and a repeated name counts once: a slot with 2
    // checkpoints played to 5 ends with 5, not 7.
    for (int i = 0; i < checkpoints; ++i) slots_->AddCheckpoint("Checkpoint" + std::to_string(i));
    slots_->RequestSave();
    // The request has to be processed before the wait, so that the save is on disk when the caller
    // reads the files.
    manager_->ProcessRequests();
    manager_->WaitForWriter();
  }

  // Counts the plug-in's log lines since the log was last cleared; rfind from position 0 matches
  // only at the start of a line.
  int Uploads() {
    int n = 0;
    for (const std::string& line : Logged().Messages(LogLevel::kInfo))
      if (line.rfind("iCloudPlugin MoveFileToCloud from", 0) == 0) ++n;
    return n;
  }
};

TEST_F(CloudSyncTest, TheCloudIsOfferedEveryLocalSaveTheFirstTimeItIsThere) {
  UseDevice("A");
  engine::CloudDocuments::Current()->SetAccountFolder("");
  ASSERT_TRUE(StartSlotsWithCloud());
  MakeCurrentSlot("Old");
  EXPECT_EQ(Uploads(), 0);

  // The same device starts again, now with the cloud there, and offers the slot saved in the run
  // before.
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  // Still 0 although the upload has been made. The next start finds 1 and so offers nothing again.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveSlotManager::kPreviousCloudKey), 0);
  EXPECT_EQ(Uploads(), 1);
  EXPECT_TRUE(FileUtil::Exists(CloudPath("Old")));
  EXPECT_TRUE(slots_->SlotExists("Old"));  // brought back by the refresh

  Logged().Clear();
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveSlotManager::kPreviousCloudKey), 1);
  EXPECT_EQ(Uploads(), 0);
}

TEST_F(CloudSyncTest, TheCopyWithMoreProgressWinsOnEveryDevice) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  MakeCurrentSlot("Shared");
  PlayAndSave(2);
  // Without resets or new games, each checkpoint adds one to the score.
  ASSERT_EQ(ScoreOfFile(CloudPath("Shared")), 2u);

  UseDevice("B");
  ASSERT_TRUE(StartSlotsWithCloud());
  // Device B never saved this slot, so its copy can only have come from the cloud.
  ASSERT_TRUE(slots_->IsSlotUsable("Shared"));
  EXPECT_EQ(slots_->GetSlot("Shared")->checkpoints.size(), 2u);
  slots_->SelectSlot("Shared");
  PlayAndSave(5);
  EXPECT_EQ(ScoreOfFile(CloudPath("Shared")), 5u);

  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  EXPECT_EQ(slots_->GetSlot("Shared")->checkpoints.size(), 5u);
  // Device A's local file held a score of 2; the refresh replaced it with the cloud's 5.
  EXPECT_EQ(ScoreOfFile(SaveManager::SaveFilePath("Shared")), 5u);
}

TEST_F(CloudSyncTest, AStaleDeviceIsAskedAndTheAnswerArrivesByMessage) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  engine::Scene* game = MakeSaveScene("Game", true);
  CindralController* controller = RegistrationOf(game)->GetComponent<CindralController>();
  MakeCurrentSlot("Shared");
  PlayAndSave(1);
  // Meanwhile another device got further.
  ASSERT_TRUE(FileUtil::WriteFileAtomic(CloudPath("Shared"), SaveBytes("Shared", 9)));
  Step(3);
  slots_->AddCheckpoint("Later");
  // Saves without stepping a frame while it waits, so the writer's report is still undelivered
  // when the flag is checked. The local score is 2 against the cloud's 9.
  manager_->SaveAsync("Shared");
  while (manager_->IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(ScoreOfFile(CloudPath("Shared")), 9u);  // not replaced by the lesser copy
  // The writer only reports; the slot list changes on the main thread.
  EXPECT_FALSE(slots_->HasStatusFlags("Shared", kCloudOutOfStep));
  // One frame on the main thread delivers the report and sets the flag.
  Step();
  EXPECT_TRUE(slots_->HasStatusFlags("Shared", kCloudOutOfStep));
  ASSERT_TRUE(slots_->IsCurrentSlotCloudAhead());

  controller->ShowCloudConflictPrompt();
  ASSERT_TRUE(engine::NativeAlert::IsShowing());
  controller->ShowCloudConflictPrompt();       // once only
  EXPECT_TRUE(engine::NativeAlert::Press(1));  // no
  // The answer comes as a message, so its effect shows only after a step.
  Step();
  // A "no" turns the cloud check off: the slot stops counting as ahead, although the cloud still
  // holds the higher score.
  EXPECT_FALSE(slots_->CloudCheck());
  EXPECT_FALSE(controller->IsCloudPromptShown());
  EXPECT_FALSE(slots_->IsCurrentSlotCloudAhead());

  slots_->OnApplicationPause(false);  // resuming tests the slot again
  ASSERT_TRUE(slots_->IsCurrentSlotCloudAhead());
  controller->ShowCloudConflictPrompt();
  ASSERT_TRUE(engine::NativeAlert::Press(0));  // yes
  Step();
  EXPECT_EQ(loader_->EntryReason(), SceneLoader::kCloudReload);
}

TEST_F(CloudSyncTest, OnlyTrueInAnyCaseIsYes) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  engine::Scene* game = MakeSaveScene("Game", true);
  CindralController* controller = RegistrationOf(game)->GetComponent<CindralController>();
  const int before = loader_->EntryReason();
  // "truthy" shows that the whole word has to match, not just its beginning.
  for (const char* answer : {"yes", "1", "", "false", "truthy"}) {
    controller->SendMessage(CindralController::kCloudAnswerMethod, engine::Variant(answer));
    EXPECT_EQ(loader_->EntryReason(), before) << answer;
  }
  // Spaces around the word and its case make no difference.
  controller->SendMessage(CindralController::kCloudAnswerMethod, engine::Variant(" TRUE "));
  EXPECT_EQ(loader_->EntryReason(), SceneLoader::kCloudReload);
}

TEST_F(CloudSyncTest, NoCloudCopyIsNotAheadAndOursIsUploaded) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  MakeCurrentSlot("Mine");
  PlayAndSave(3);
  ASSERT_TRUE(StartSlotsWithCloud());  // the first upload moved the file; bring it back
  slots_->SelectSlot("Mine");
  // The cloud copy goes (the container was reset), and our slot is marked out of step.
  ASSERT_TRUE(FileUtil::Remove(CloudPath("Mine")));
  Step(2);
  ASSERT_EQ(CloudPluginBridge::GetCloudProgress("Mine.save"), CloudPluginBridge::kNoCloudCopy);
  // Sets the flag by hand, as a refused upload would. With no cloud copy to lose to, the flag is
  // cleared and the local save, score 3, is uploaded.
  slots_->SetCloudOutOfStep("Mine", true);
  EXPECT_FALSE(slots_->IsCurrentSlotCloudAhead());
  EXPECT_FALSE(slots_->HasStatusFlags("Mine", kCloudOutOfStep));
  EXPECT_EQ(ScoreOfFile(CloudPath("Mine")), 3u);
  EXPECT_TRUE(slots_->IsSlotUsable("Mine"));
}

TEST_F(CloudSyncTest, EqualScoresAreNotAheadAndSaturatedScoresCompareRight) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  MakeCurrentSlot("S");
  SaveSlotInfo* slot = slots_->CurrentSlot();
  // 42 resets and 99 new games come to 4,299,000,000, over the 32-bit limit of 4,294,967,295, so
  // the score is held at its maximum.
  slot->reset_count = 42;
  slot->new_game_count = 99;
  slots_->SaveCurrentSlotInfo();
  // A copy with one reset less: 4,199,000,000; ours would wrap to 4,032,704 unsaturated.
  ASSERT_TRUE(StartSlotsWithCloud());
  ASSERT_TRUE(FileUtil::WriteFileAtomic(CloudPath("S"), SaveBytes("S", 0, 41)));
  Step(3);
  slots_->SelectSlot("S");
  EXPECT_FALSE(slots_->IsAnySlotCloudAhead());
  slots_->SaveCurrentSlotInfo();
  // The capped score still beats 4,199,000,000, so our save replaces the cloud copy.
  EXPECT_EQ(ScoreOfFile(CloudPath("S")), SaveSlotInfo::kMaxProgressScore);

  ASSERT_TRUE(StartSlotsWithCloud());
  EXPECT_FALSE(slots_->IsAnySlotCloudAhead());  // equal scores
  EXPECT_FALSE(slots_->HasStatusFlags("S", kCloudOutOfStep));
}

TEST_F(CloudSyncTest, ResumingInTheFrontEndRefreshesTheList) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  ASSERT_TRUE(FileUtil::WriteFileAtomic(CloudPath("Remote"), SaveBytes("Remote", 1)));
  Step(3);  // the live listing sees it and the download finishes
  // A finished download does not change the slot list by itself; resuming starts the refresh that
  // does.
  EXPECT_FALSE(slots_->SlotExists("Remote"));
  slots_->OnApplicationPause(false);
  // The refresh takes several frames and has to be polled until the list is ready.
  ASSERT_TRUE(StepUntil([this] {
    slots_->PollCloudRefresh();
    return slots_->SlotsReady();
  }));
  EXPECT_TRUE(slots_->SlotExists("Remote"));
}

TEST_F(CloudSyncTest, DeletingASlotDeletesItsCloudCopy) {
  UseDevice("A");
  ASSERT_TRUE(StartSlotsWithCloud());
  MakeCurrentSlot("S");
  PlayAndSave(1);
  // Makes sure there is a cloud copy first, or its absence after the delete would prove nothing.
  ASSERT_TRUE(FileUtil::Exists(CloudPath("S")));
  slots_->DeleteSlot();
  EXPECT_FALSE(FileUtil::Exists(CloudPath("S")));
  EXPECT_FALSE(FileUtil::Exists(SaveManager::SaveFilePath("S")));
}

}  // namespace
}  // namespace cindral
