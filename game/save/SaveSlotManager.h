#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/frontend/GameOptions.h"
#include "game/save/SaveSlotInfo.h"

namespace cindral {

class DebugMenuPage;
struct DebugMenuPageArgs;

// Arguments of SaveSlotManager::CheckpointReached.
struct CheckpointEventArgs {
  std::string checkpoint_name;
  // False when the slot had reached it before; true without a slot.
  bool first_time = true;
};

// The persistent singleton of the save slots: one record per save file, the current slot with
// its play time, counters, checkpoints and options, the save moments turned into requests to the
// save manager, and the cloud side of the slots (availability, refresh, cloud-ahead checks).
class SaveSlotManager : public engine::Behaviour {
 public:
  // Preference keys of the cloud availability at the previous and at this start.
  static constexpr const char* kPreviousCloudKey = "CloudAvailablePreviously";
  static constexpr const char* kCurrentCloudKey = "CloudAvailable";
  // The developer debug menu's page, with one entry for the cloud; only while the menu is on.
  static constexpr const char* kDebugPageName = "Save Slots";
  static constexpr const char* kDebugRefreshText = "Refresh From Cloud";

  static SaveSlotManager* Instance();

  // Raised by AddCheckpoint once the current slot holds the checkpoint, or at once without a
  // current slot (the checkpoint is reached, only not stored).
  engine::Event<CheckpointEventArgs> CheckpointReached;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- the list ----
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  std::vector<std::string> GetSortedSlotNames() const;
  // The first record of that name, or null.
  SaveSlotInfo* GetSlot(const std::string& name) const;
  bool SlotExists(const std::string& name) const { return GetSlot(name) != nullptr; }
  // Records without status flags, once the list is ready.
  int CountUsableSlots() const;
  bool IsSlotUsable(const std::string& name) const;
  bool HasStatusFlags(const std::string& name, uint32_t flags) const;
  bool SlotsReady() const { return slots_ready_; }
  float GetSecondsSinceRebuild() const;

  // ---- slots ----
  // False (with an error) for an invalid name or one that a record has.
  bool CreateSlot(const std::string& name);
  void SelectSlot(const std::string& name);
  void DeselectSlot();
  // Deletes the current slot's file, here and in the cloud, and its record.
  void DeleteSlot();
  SaveSlotInfo* CurrentSlot() const { return current_; }
  std::string CurrentSlotName() const;
  // Null without a current slot.
  const GameOptions* CurrentOptions() const;
  GameOptions* MutableCurrentOptions();
  // True without a current slot, so the hint help never shows outside one.
  bool HintHelpShown() const;
  void SetHintHelpShown(bool shown);
  void AddPlayTime(float seconds);
  float PlayTime() const;
  float BestTime() const;
  void UpdateBestTime();
  void MarkFinished();
  int LevelIndex() const;
  void SetLevelIndex(int index);
  void AddCheckpoint(const std::string& checkpoint_name);
  bool IsInProgress() const;
  void StartNewGame();
  void ResetSlot();
  void SaveCurrentSlotInfo();
  bool LoadCurrentSlot();
  void CopyCheckpointsFrom(const SaveSlotInfo& record);
  void RequestSave();
  void SaveNow();

  // ---- cloud ----
  void RefreshFromCloud();
  void PollCloudRefresh();
  bool IsRefreshPending() const { return refresh_pending_; }
  void RebuildSlots();
  void SetCloudOutOfStep(const std::string& slot_name, bool out_of_step);
  void UpdateCloudAheadFlag(SaveSlotInfo* record);
  bool IsCurrentSlotCloudAhead();
  bool IsAnySlotCloudAhead();
  void ClearCloudCheck() { cloud_check_ = false; }
  bool CloudCheck() const { return cloud_check_; }
  void OnApplicationPause(bool paused);

  static void RegisterType(engine::TypeBuilder<SaveSlotManager>& t);

 private:
  bool SaveRequestsAllowed() const;
  void RegisterDebugPage();
  void DrawDebugPage(engine::Object* sender, const DebugMenuPageArgs& args);

  std::vector<std::unique_ptr<SaveSlotInfo>> slots_;
  SaveSlotInfo* current_ = nullptr;
  bool refresh_pending_ = false;
  bool slots_ready_ = false;
  float rebuild_time_ = 0.0f;
  bool cloud_check_ = true;
  std::shared_ptr<DebugMenuPage> debug_page_;
};

}  // namespace cindral
