#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/save/SaveSlotInfo.h"
#include "game/save/SceneSaveEntry.h"
#include "game/save/SceneSaveState.h"

namespace cindral {

// What the writer did with a job's file, for the main thread to apply to the slot list.
struct SaveWriteResult {
  std::string slot_name;
  bool written = false;
  bool reached_cloud = false;
  std::string error;  // why it was not written
};

// The stored scene data of one slot (one entry per scene ever captured for it) and the one
// background writer, which merges fresh captures into it, writes the slot's file and hands the
// file to the cloud. While the writer is busy the main thread touches none of this: every
// main-thread accessor waits until the writer is idle. The writer is woken by an auto-reset
// event and joined on destruction; a job handed over before that is still written.
class SaveDataStore {
 public:
  SaveDataStore();
  ~SaveDataStore();
  SaveDataStore(const SaveDataStore&) = delete;
  SaveDataStore& operator=(const SaveDataStore&) = delete;

  // Waits until idle, takes a copy of the record with the scenes and wakes the writer.
  void StartJob(const SaveSlotInfo& record, std::vector<std::unique_ptr<SceneSaveState>> scenes,
                std::string path);
  // Blocks until the writer has finished its pass.
  void WaitIdle() const;
  bool IsBusy() const { return busy_.load(std::memory_order_acquire); }
  // Message of the writer's last failure, empty when none.
  std::string LastError() const;

  const std::vector<SceneSaveEntry>& Entries();
  void SetEntries(std::vector<SceneSaveEntry> entries);
  const std::string& SlotName();
  void SetSlotName(std::string slot_name);
  // Empties the entries and forgets their slot.
  void Clear();
  const SceneSaveEntry* FindEntry(const std::string& scene_name);

  // Results of finished jobs, written or not, oldest first (waits until idle).
  std::vector<SaveWriteResult> TakeResults();

  // Replaces each captured scene's entry (moving it to the end); other scenes keep theirs.
  static void MergeScenes(std::vector<SceneSaveEntry>& entries,
                          const std::vector<std::unique_ptr<SceneSaveState>>& scenes);
  static std::optional<SceneSaveEntry> MakeSceneEntry(const SceneSaveState* state);
  // The same for one entry already made.
  static void MergeEntry(std::vector<SceneSaveEntry>& entries, SceneSaveEntry entry);

  // Ends the writer after the pass in hand; joins it. Called by the destructor too.
  void Stop();

  // Runs on the writer thread at the start of every job (tests hold the writer busy with it).
  void SetJobHookForTests(std::function<void()> hook);

 private:
  struct Job {
    SaveSlotInfo record;
    std::vector<std::unique_ptr<SceneSaveState>> scenes;
    std::string path;
  };

  void WriterLoop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;          // the auto-reset event (signalled_ below)
  mutable std::condition_variable idle_;  // busy_ went false
  bool signalled_ = false;
  bool stop_ = false;
  std::atomic<bool> busy_{false};
  std::optional<Job> job_;
  std::string last_error_;
  std::vector<SaveWriteResult> results_;
  std::function<void()> job_hook_;

  // Owned by the writer while busy, by the main thread otherwise.
  std::vector<SceneSaveEntry> entries_;
  std::string slot_name_;

  std::thread writer_;
};

}  // namespace cindral
