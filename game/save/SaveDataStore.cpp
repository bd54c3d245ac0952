/*
 * Hands save jobs from the main thread to one writer thread and guards the scene entries they
 * share. The mutex covers the job slot, flags, errors and results, while entries_ and slot_name_
 * are guarded by the busy flag: accessors call WaitIdle first, and the writer uses the entries
 * without the lock. StartJob sets busy_ and signals; WriterLoop merges, writes, stores a result
 * and clears busy_.
 */
#include "game/save/SaveDataStore.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/save/SaveManager.h"

namespace cindral {

// writer_ is declared last in the class, so the mutex, conditions and flags exist before the
// thread starts using them.
SaveDataStore::SaveDataStore() : writer_([this] { WriterLoop(); }) {}

SaveDataStore::~SaveDataStore() { Stop(); }

void SaveDataStore::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    // The writer waits on signalled_ alone, so setting stop_ without it would leave the join
    // waiting forever.
    signalled_ = true;
  }
  wake_.notify_one();
  if (writer_.joinable()) writer_.join();
}

void SaveDataStore::StartJob(const SaveSlotInfo& record,
                             std::vector<std::unique_ptr<SceneSaveState>> scenes,
                             std::string path) {
  WaitIdle();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // After the loop has ended nobody would clear busy_, and the next WaitIdle would hang.
    if (stop_) {
      engine::Log::Error(engine::Str("The save writer has stopped; ", path, " is not written"));
      return;
    }
    job_.emplace(Job{record, std::move(scenes), std::move(path)});
    busy_.store(true, std::memory_order_release);
    signalled_ = true;
  }
  wake_.notify_one();
}

void SaveDataStore::WaitIdle() const {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !busy_.load(std::memory_order_acquire); });
}

std::string SaveDataStore::LastError() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_error_;
}

const std::vector<SceneSaveEntry>& SaveDataStore::Entries() {
  WaitIdle();
  // The reference is good until the next StartJob, when the writer may change the entries.
  return entries_;
}

void SaveDataStore::SetEntries(std::vector<SceneSaveEntry> entries) {
  WaitIdle();
  entries_ = std::move(entries);
}

const std::string& SaveDataStore::SlotName() {
  WaitIdle();
  return slot_name_;
}

void SaveDataStore::SetSlotName(std::string slot_name) {
  WaitIdle();
  slot_name_ = std::move(slot_name);
}

void SaveDataStore::Clear() {
  WaitIdle();
  entries_.clear();
  slot_name_.clear();
}

const SceneSaveEntry* SaveDataStore::FindEntry(const std::string& scene_name) {
  WaitIdle();
  for (const SceneSaveEntry& entry : entries_)
    if (entry.scene_name == scene_name) return &entry;
  return nullptr;
}

std::vector<SaveWriteResult> SaveDataStore::TakeResults() {
  WaitIdle();
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(results_, {});
}

void SaveDataStore::SetJobHookForTests(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  job_hook_ = std::move(hook);
}

void SaveDataStore::MergeScenes(std::vector<SceneSaveEntry>& entries,
                                const std::vector<std::unique_ptr<SceneSaveState>>& scenes) {
  for (const auto& scene : scenes) {
    std::optional<SceneSaveEntry> entry = MakeSceneEntry(scene.get());
    if (entry) MergeEntry(entries, std::move(*entry));
  }
}

void SaveDataStore::MergeEntry(std::vector<SceneSaveEntry>& entries, SceneSaveEntry entry) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->scene_name == entry.scene_name) {
      // Entries [A, B, C] merged with a new A become [B, C, A].
      entries.erase(it);
      break;
    }
  }
  entries.push_back(std::move(entry));
}

std::optional<SceneSaveEntry> SaveDataStore::MakeSceneEntry(const SceneSaveState* state) {
  if (state == nullptr) return std::nullopt;
  return SceneSaveEntry{state->scene_name, state->ToXml()};
}

void SaveDataStore::WriterLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return signalled_; });
    signalled_ = false;  // auto-reset
    if (job_) {
      Job job = std::move(*job_);
      job_.reset();
      std::function<void()> hook = job_hook_;
      // Writing can be slow, so it runs unlocked; LastError and Stop can take the mutex meanwhile.
      lock.unlock();
      if (hook) hook();
      std::string error;
      SaveWriteResult result;
      // Set beforehand so that a result still names its slot when the write throws.
      result.slot_name = SaveManager::SlotNameOfPath(job.path);
      try {
        MergeScenes(entries_, job.scenes);
        result = SaveManager::WriteSaveAndSync(job.path, job.record, entries_, &error);
      } catch (const std::exception& e) {
        // An exception leaving the thread function would end the program.
        error = engine::Str("writing ", job.path, " failed: ", e.what());
      }
      lock.lock();
      if (!error.empty()) last_error_ = error;
      if (!result.written) result.error = error;
      results_.push_back(std::move(result));
    }
    // Cleared after the result is stored, so whoever WaitIdle releases finds it in results_.
    busy_.store(false, std::memory_order_release);
    idle_.notify_all();
    // Tested after the job, so a job and a stop signalled together still get the job written.
    if (stop_) return;
  }
}

}  // namespace cindral
