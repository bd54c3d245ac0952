/*
 * Keeps the list of save slots and the one being played, and passes saving and loading on to the
 * save manager. The list is renewed in two steps: RefreshFromCloud empties it and starts the cloud
 * update, and PollCloudRefresh rebuilds it from the files once the writer and the cloud are done.
 * Until then no slot counts as usable. current_ points into a record owned by slots_, so whatever
 * removes that record must clear current_ as well. Most operations on the current slot do nothing,
 * or return a neutral value, when none is selected.
 */
#include "game/save/SaveSlotManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/GuiLayout.h"
#include "game/core/SceneLoader.h"
#include "game/platform/DebugMenu.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveManager.h"

namespace cindral {

namespace {

engine::Ref<SaveSlotManager> g_save_slot_manager;

// Slot names become file names on every device that shares the cloud, so the characters that
// any of their file systems refuses are refused here.
bool IsValidSlotName(const std::string& name) {
  // The length is counted in bytes, so names in UTF-8 reach the limit with fewer characters; 259
  // bytes still pass.
  if (name.empty() || name.size() >= 260 || name == "." || name == "..") return false;
  // Bytes are taken as unsigned, so UTF-8 bytes from 0x80 up pass. As signed chars they would be
  // negative and be refused as control characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return false;
    if (std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  }
  return true;
}

}  // namespace

SaveSlotManager* SaveSlotManager::Instance() { return g_save_slot_manager.Get(); }

// The manager that wakes last becomes the instance, and the earlier one is not destroyed here.
// OnDestroy allows for that.
void SaveSlotManager::Awake() {
  if (g_save_slot_manager && g_save_slot_manager.Get() != this) {
    engine::Log::Warning("A second save-slot manager woke; it replaces the first", this);
  }
  engine::DontDestroyOnLoad(GetGameObject());
  g_save_slot_manager = this;
  RegisterDebugPage();
}

void SaveSlotManager::OnDestroy() {
  // A manager that was replaced must leave the newer one's registration alone, and also the debug
  // page, which both look up under the same name.
  if (g_save_slot_manager.Get() == this) {
    g_save_slot_manager.Reset();
    if (debug_page_) debug_page_->Remove();
  }
  debug_page_.reset();
}

void SaveSlotManager::RegisterDebugPage() {
  if (!DebugMenu::IsEnabled()) return;
  debug_page_ = DebugMenu::FindOrCreatePage(kDebugPageName, true);
  if (!debug_page_) return;
  debug_page_->Drawing.Add(this, &SaveSlotManager::DrawDebugPage);
  // The menu entry can outlive this object, so the callback holds a reference it can test instead
  // of a bare pointer.
  engine::Ref<SaveSlotManager> self(this);
  auto refresh = [self](DebugMenuEntry& entry) {
    if (!self) {
      engine::Log::Error(
          engine::Str("The debug entry '", entry.Name(), "' outlived its slot manager"));
    } else {
      self->RefreshFromCloud();
    }
    return static_cast<int>(DebugMenuEntry::kStay);
  };
  debug_page_->AddEntry(std::make_shared<DebugMenuEntry>(kDebugRefreshText, refresh),
                        DebugMenuPage::kReplace);
}

void SaveSlotManager::DrawDebugPage(engine::Object*, const DebugMenuPageArgs&) {
  using engine::GuiLayout;
  GuiLayout::Label(engine::Str("Current slot: ", current_ != nullptr ? current_->name : "none"));
  GuiLayout::Label(engine::Str("Slots: ", SlotCount(), " (", CountUsableSlots(), " usable)",
                               slots_ready_ ? "" : ", not ready"));
  GuiLayout::Label(engine::Str("Cloud: ", CloudPluginBridge::IsAvailable() ? "available" : "off",
                               refresh_pending_ ? ", refresh pending" : ""));
  for (const std::string& name : GetSortedSlotNames()) {
    const SaveSlotInfo* slot = GetSlot(name);
    GuiLayout::Label(
        engine::Str(name, slot != nullptr && slot->status_flags != 0 ? " (flagged)" : ""));
  }
}

void SaveSlotManager::Start() {
  // The old value must be read before the new one is written below. Stored 0 with the cloud now
  // available means it has just appeared, and the saves are offered; stored 1 does not offer them
  // again. A start without the cloud stores 0, so its later return triggers another offer.
  int previous = engine::PlayerPrefs::GetInt(kCurrentCloudKey, 0);
  engine::PlayerPrefs::SetInt(kPreviousCloudKey, previous);
  bool available = CloudPluginBridge::IsAvailable();
  engine::PlayerPrefs::SetInt(kCurrentCloudKey, available ? 1 : 0);
  engine::PlayerPrefs::Save();
  if (previous == 0 && available) {
    // The cloud is new to this device: offer it every local save.
    for (const std::string& path : SaveManager::ListSaveFilePaths())
      CloudPluginBridge::MoveFileToCloud(path);
  }
  RefreshFromCloud();
}

std::vector<std::string> SaveSlotManager::GetSortedSlotNames() const {
  std::vector<std::string> names;
  for (const auto& slot : slots_) names.push_back(slot->name);
  std::sort(names.begin(), names.end());
  return names;
}

// Returns a pointer to the list's own record, or null. Adding slots does not move records, since
// each has its own allocation, but deleting the slot, refreshing or rebuilding ends the pointer's
// life.
SaveSlotInfo* SaveSlotManager::GetSlot(const std::string& name) const {
  for (const auto& slot : slots_)
    if (slot->name == name) return slot.get();
  return nullptr;
}

// Gives 0 while a refresh is pending, so a caller cannot tell "no usable slots" from "not ready"
// by this number alone.
int SaveSlotManager::CountUsableSlots() const {
  if (!slots_ready_) return 0;
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                        [](const auto& slot) { return slot->status_flags == 0; }));
}

bool SaveSlotManager::IsSlotUsable(const std::string& name) const {
  const SaveSlotInfo* slot = GetSlot(name);
  return slots_ready_ && slot != nullptr && slot->status_flags == 0;
}

bool SaveSlotManager::HasStatusFlags(const std::string& name, uint32_t flags) const {
  const SaveSlotInfo* slot = GetSlot(name);
  return slot != nullptr && slot->HasFlags(flags);
}

float SaveSlotManager::GetSecondsSinceRebuild() const {
  return engine::Time::RealtimeSinceStartup() - rebuild_time_;
}

// Adds the record in memory only: it writes no file and does not select the slot. A refresh before
// the first save therefore loses it, because the list is rebuilt from files.
bool SaveSlotManager::CreateSlot(const std::string& name) {
  if (!IsValidSlotName(name)) {
    engine::Log::Error(
        engine::Str("Cannot create a slot named '", name, "': it is not a valid file name"), this);
    return false;
  }
  if (SlotExists(name)) {
    engine::Log::Error(engine::Str("Cannot create the slot '", name, "': it exists"), this);
    return false;
  }
  slots_.push_back(std::make_unique<SaveSlotInfo>(name));
  return true;
}

void SaveSlotManager::SelectSlot(const std::string& name) {
  // An unknown name gives null and so acts as a deselection. The store is cleared in either case,
  // so that nothing held for the previous slot is taken for the new one.
  current_ = GetSlot(name);
  cloud_check_ = true;
  if (SaveManager* manager = SaveManager::Instance()) manager->ClearStore();
  if (current_ != nullptr && current_->options) current_->options->ApplyVolume();
}

void SaveSlotManager::DeselectSlot() {
  current_ = nullptr;
  cloud_check_ = true;
  if (SaveManager* manager = SaveManager::Instance()) manager->ClearStore();
}

void SaveSlotManager::DeleteSlot() {
  if (current_ == nullptr) return;
  // Copied so that the name does not depend on the record, which is destroyed below.
  std::string name = current_->name;
  if (SaveManager* manager = SaveManager::Instance()) {
    manager->DeleteSlot(name);
  } else {
    engine::Log::Error("Cannot delete the slot's file: there is no save manager", this);
  }
  SaveSlotInfo* doomed = current_;
  // Cleared before the record is erased, so current_ never points at freed memory. The record goes
  // even when no save manager was there to delete the file.
  current_ = nullptr;
  std::erase_if(slots_, [doomed](const auto& slot) { return slot.get() == doomed; });
}

std::string SaveSlotManager::CurrentSlotName() const {
  return current_ != nullptr ? current_->name : std::string();
}

const GameOptions* SaveSlotManager::CurrentOptions() const {
  // The pointer leads into the record's optional, so it must not be kept across a change of slot
  // list.
  return current_ != nullptr && current_->options ? &*current_->options : nullptr;
}

GameOptions* SaveSlotManager::MutableCurrentOptions() {
  return current_ != nullptr && current_->options ? &*current_->options : nullptr;
}

bool SaveSlotManager::HintHelpShown() const {
  // Without a slot the help counts as already shown.
  return current_ == nullptr || current_->hint_help_shown;
}

void SaveSlotManager::SetHintHelpShown(bool shown) {
  if (current_ != nullptr) current_->hint_help_shown = shown;
}

void SaveSlotManager::AddPlayTime(float seconds) {
  if (current_ != nullptr) current_->play_time += seconds;
}

float SaveSlotManager::PlayTime() const { return current_ != nullptr ? current_->play_time : 0.0f; }

// Two different values stand for "no time": 0 without a slot, and the largest float for a slot
// that has no completion yet.
float SaveSlotManager::BestTime() const { return current_ != nullptr ? current_->best_time : 0.0f; }

void SaveSlotManager::UpdateBestTime() {
  // The starting value is the largest float, so the first completion replaces it: min(3.4e38,
  // 123.5) is 123.5. The play time must be complete before this is called.
  if (current_ != nullptr) current_->best_time = std::min(current_->best_time, current_->play_time);
}

void SaveSlotManager::MarkFinished() {
  if (current_ != nullptr) current_->finished = true;
}

int SaveSlotManager::LevelIndex() const { return current_ != nullptr ? current_->level_index : -1; }

void SaveSlotManager::SetLevelIndex(int index) {
  if (current_ != nullptr) current_->level_index = index;
}

void SaveSlotManager::AddCheckpoint(const std::string& checkpoint_name) {
  engine::Log::Info(engine::Str("Checkpoint reached: ", checkpoint_name), this);
  // Without a slot nothing stores it, but it was reached all the same: the event still says so.
  bool first_time = true;
  if (current_ != nullptr) {
    int hash = SaveSlotInfo::CheckpointHash(checkpoint_name);
    // Storing each hash once keeps a checkpoint that is reached again from raising the progress
    // score. The event below is still sent, with first_time false.
    first_time = std::find(current_->checkpoints.begin(), current_->checkpoints.end(), hash) ==
                 current_->checkpoints.end();
    if (first_time) current_->checkpoints.push_back(hash);
  }
  if (CheckpointReached.HasHandlers())
    CheckpointReached.Invoke(this, CheckpointEventArgs{checkpoint_name, first_time});
}

bool SaveSlotManager::IsInProgress() const {
  return current_ != nullptr && !current_->checkpoints.empty() && !current_->finished;
}

// Clears the progress of the run but keeps the best time, the options, the hint flag and the reset
// count. Below the cap the score still rises although the checkpoints go: 5 checkpoints and no new
// games score 5, and afterwards 1,000,000. Unlike ResetSlot, this does not save the record.
void SaveSlotManager::StartNewGame() {
  if (current_ == nullptr) return;
  constexpr uint32_t kBadFile = kSlotDamaged | kSlotUnreadable;
  std::string path = SaveManager::SaveFilePath(current_->name);
  if ((current_->status_flags & kBadFile) != 0 && engine::FileUtil::Exists(path)) {
    // The damaged file is kept, under another name, so that the new game can be saved.
    std::string aside = engine::FileUtil::KeepDamagedAside(path);
    // When the move fails the flags stay set, so the slot remains unusable and the old file is
    // left where it is.
    if (aside.empty()) {
      engine::Log::Error(engine::Str("The damaged file of the slot ", current_->name,
                                     " cannot be moved aside; the new game will not be saved"),
                         this);
    } else {
      engine::Log::Warning(engine::Str("The damaged file of the slot ", current_->name,
                                       " was kept as '", aside, "'; the new game saves afresh"),
                           this);
      // Only the two file flags are cleared; a cloud copy that is out of step stays marked.
      current_->status_flags &= ~kBadFile;
    }
  } else if ((current_->status_flags & kBadFile) != 0) {
    current_->status_flags &= ~kBadFile;  // the file went meanwhile: nothing to keep
  }
  // At the cap the count stays at 99, and further new games no longer raise the score.
  current_->new_game_count = std::min(current_->new_game_count + 1, SaveSlotInfo::kMaxNewGameCount);
  current_->level_index = -1;
  current_->play_time = 0.0f;
  current_->checkpoints.clear();
  current_->finished = false;
  if (SaveManager* manager = SaveManager::Instance()) manager->ClearStore();
}

void SaveSlotManager::ResetSlot() {
  if (current_ == nullptr) return;
  // A reset is worth 100,000,000 points and 99 new games are worth 99,000,000, so setting that
  // count to 0 below still leaves a higher score, as long as the reset cap has not been reached.
  current_->reset_count = std::min(current_->reset_count + 1, SaveSlotInfo::kMaxResetCount);
  current_->level_index = -1;
  current_->new_game_count = 0;
  current_->hint_help_shown = false;
  current_->play_time = 0.0f;
  current_->checkpoints.clear();
  if (SaveManager* manager = SaveManager::Instance()) manager->ClearStore();
  // Comes last, so that the record handed to the save manager already holds the reset values.
  SaveCurrentSlotInfo();
}

// Does not ask SaveRequestsAllowed, unlike RequestSave and SaveNow.
void SaveSlotManager::SaveCurrentSlotInfo() {
  if (current_ == nullptr) return;
  SaveManager* manager = SaveManager::Instance();
  if (manager == nullptr) {
    engine::Log::Error("Cannot save the slot record: there is no save manager", this);
    return;
  }
  manager->SaveSlotInfo(*current_);
}

bool SaveSlotManager::LoadCurrentSlot() {
  SaveManager* manager = SaveManager::Instance();
  if (current_ == nullptr || manager == nullptr) return false;
  return manager->LoadGame(current_->name);
}

// Takes just the checkpoints and the level from the given record; times, options and the other
// counters stay. The extra load adds 2,000 to the score.
void SaveSlotManager::CopyCheckpointsFrom(const SaveSlotInfo& record) {
  if (current_ == nullptr) return;
  current_->checkpoints = record.checkpoints;
  current_->level_index = record.level_index;
  ++current_->dev_save_load_count;
}

bool SaveSlotManager::SaveRequestsAllowed() const {
  const SceneLoader* loader = SceneLoader::Instance();
  if (loader == nullptr) {
    engine::Log::Error("A save was asked for with no scene loader; it is skipped", this);
    return false;
  }
  // A direct start refuses saves without a message; only a missing loader is logged as an error.
  return !loader->DirectStart();
}

void SaveSlotManager::RequestSave() {
  if (current_ == nullptr || !SaveRequestsAllowed()) return;
  if (SaveManager* manager = SaveManager::Instance()) manager->RequestSave(current_->name);
}

void SaveSlotManager::SaveNow() {
  if (current_ == nullptr || !SaveRequestsAllowed()) return;
  SaveManager* manager = SaveManager::Instance();
  if (manager == nullptr) return;
  // Waits first, so that this save does not run beside a write that is still under way.
  manager->WaitForWriter();
  manager->SaveNow(current_->name);
}

// Drops the selection and the records, including slots that were never saved. The caller has to
// select a slot again after the rebuild.
void SaveSlotManager::RefreshFromCloud() {
  engine::Log::Info("Refreshing the save slots", this);
  if (CloudPluginBridge::IsAvailable())
    CloudPluginBridge::UpdateFromCloud(engine::Application::PersistentDataPath());
  current_ = nullptr;
  slots_.clear();
  refresh_pending_ = true;
  slots_ready_ = false;
}

void SaveSlotManager::PollCloudRefresh() {
  // Has to be called repeatedly until the refresh is done; each early return below leaves the
  // request pending for the next call.
  if (!refresh_pending_) return;
  // The plug-in's update may replace local files: never while the writer writes one.
  SaveManager* manager = SaveManager::Instance();
  if (manager != nullptr && manager->IsBusy()) return;
  // With the cloud off there is no update to wait for, and the list is rebuilt from the local
  // files straight away.
  if (CloudPluginBridge::IsAvailable() && !CloudPluginBridge::IsUpdateFinished()) return;
  RebuildSlots();
  refresh_pending_ = false;
}

void SaveSlotManager::RebuildSlots() {
  engine::Log::Info("Rebuilding the save slot list", this);
  // The records are about to be freed, so the selection goes first.
  current_ = nullptr;
  SaveManager* manager = SaveManager::Instance();
  if (manager != nullptr) manager->ClearStore();
  slots_.clear();
  std::vector<std::string> left_out;
  std::vector<std::string> names = SaveManager::ListSlotNames(&left_out);
  // Never read (a pipe would hold the game), but never passed over without a word either.
  for (const std::string& file : left_out) {
    std::string path =
        (std::filesystem::path(engine::Application::PersistentDataPath()) / file).string();
    engine::Log::Warning(
        engine::Str("The save slot file '", path,
                    "' is left out of the slot list: ", engine::NotARegularFile(path)),
        this);
  }
  for (const std::string& name : names) {
    auto record = std::make_unique<SaveSlotInfo>();
    SlotFileStatus status = SaveManager::ReadSlotInfoOfFile(name, record.get());
    // In each failing case the record is first replaced by a default one, so nothing half-read
    // remains. The flag must be set after that, because the move assignment brings over the
    // temporary's flags of 0.
    switch (status) {
      case SlotFileStatus::kOk:
        record->status_flags = 0;
        break;
      case SlotFileStatus::kDamaged:
        *record = SaveSlotInfo();
        record->status_flags = kSlotDamaged;
        engine::Log::Error(engine::Str("The save slot ", name, " is damaged"), this);
        break;
      // A missing file gets the same flag as a failed read; the difference shows only in the log,
      // where it is no error.
      case SlotFileStatus::kMissing:
        *record = SaveSlotInfo();
        record->status_flags = kSlotUnreadable;
        engine::Log::Info(engine::Str("The save slot ", name, " has no file"), this);
        break;
      case SlotFileStatus::kReadFailure:
        *record = SaveSlotInfo();
        record->status_flags = kSlotUnreadable;
        engine::Log::Error(engine::Str("The save slot ", name, " cannot be read"), this);
        break;
    }
    // The file name decides, whatever name the record holds.
    record->name = name;
    slots_.push_back(std::move(record));
  }
  slots_ready_ = true;
  rebuild_time_ = engine::Time::RealtimeSinceStartup();
  // Uploads the writer finished meanwhile still mark their slots.
  if (manager != nullptr && !manager->IsBusy()) manager->WaitForWriter();
}

// Touches the cloud bit alone. A slot that is damaged and out of step has flags 3, and clearing
// the bit leaves 2, so it stays unusable.
void SaveSlotManager::SetCloudOutOfStep(const std::string& slot_name, bool out_of_step) {
  SaveSlotInfo* slot = GetSlot(slot_name);
  if (slot == nullptr) return;
  if (out_of_step) {
    slot->status_flags |= kCloudOutOfStep;
  } else {
    slot->status_flags &= ~static_cast<uint32_t>(kCloudOutOfStep);
  }
}

void SaveSlotManager::UpdateCloudAheadFlag(SaveSlotInfo* record) {
  if (record == nullptr || !CloudPluginBridge::IsAvailable()) return;
  // The result is written through SetCloudOutOfStep, which searches by name, so the record must be
  // one of the listed slots for the flag to change.
  int32_t cloud = CloudPluginBridge::GetCloudProgress(SaveManager::SaveFileName(record->name));
  if (cloud == CloudPluginBridge::kNoCloudCopy) {
    // No cloud copy is not a copy ahead: offer ours instead (not while the writer writes it).
    SetCloudOutOfStep(record->name, false);
    SaveManager* manager = SaveManager::Instance();
    std::string path = SaveManager::SaveFilePath(record->name);
    // The flag ends up set only if an upload was tried and failed. While the writer is busy, or
    // without a local file, nothing is offered and the flag stays clear.
    if ((manager == nullptr || !manager->IsBusy()) && engine::FileUtil::Exists(path))
      SetCloudOutOfStep(record->name, !CloudPluginBridge::MoveFileToCloud(path));
    return;
  }
  // Scores above 2,147,483,647 arrive as negative numbers: 4,200,000,000 comes as -94,967,296, and
  // the cast restores it. Equal scores are not ahead. A damaged slot holds a default record with
  // score 0, so a cloud copy with any progress is ahead of it.
  bool ahead = static_cast<uint32_t>(cloud) > record->ProgressScore();
  SetCloudOutOfStep(record->name, ahead);
}

bool SaveSlotManager::IsCurrentSlotCloudAhead() {
  // Only a flag that is already set is checked again, so this call can clear the flag but does not
  // discover a newer cloud copy by itself.
  if (!cloud_check_ || current_ == nullptr || !current_->HasFlags(kCloudOutOfStep)) return false;
  UpdateCloudAheadFlag(current_);
  return current_->HasFlags(kCloudOutOfStep);
}

bool SaveSlotManager::IsAnySlotCloudAhead() {
  if (!CloudPluginBridge::IsAvailable() || !cloud_check_) return false;
  // With a slot selected the answer concerns that slot alone, whatever the others' flags say.
  if (current_ != nullptr) {
    UpdateCloudAheadFlag(current_);
    return current_->HasFlags(kCloudOutOfStep);
  }
  bool any = false;
  for (const auto& slot : slots_) {
    UpdateCloudAheadFlag(slot.get());
    // The loop does not stop at the first hit, so that the flag of every listed slot is brought up
    // to date.
    any |= slot->HasFlags(kCloudOutOfStep);
  }
  return any;
}

void SaveSlotManager::OnApplicationPause(bool paused) {
  // Acts on resuming only. A list that is not ready already has a refresh under way, which must
  // not be started again.
  if (paused || !slots_ready_) return;
  cloud_check_ = true;
  if (current_ != nullptr) {
    // A full refresh would drop the selection in the middle of a game, so here just the flag is
    // renewed.
    UpdateCloudAheadFlag(current_);
  } else {
    RefreshFromCloud();
    // Polled at once, so that the list is rebuilt within this call if neither the writer nor the
    // cloud has to be waited for.
    PollCloudRefresh();
  }
}

void SaveSlotManager::RegisterType(engine::TypeBuilder<SaveSlotManager>& t) {
  // The string is the message name the handler is bound to; it does not follow when the method is
  // renamed.
  t.Base<engine::Behaviour>().Message("OnApplicationPause", &SaveSlotManager::OnApplicationPause);
}

}  // namespace cindral
