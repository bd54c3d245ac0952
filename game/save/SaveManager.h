#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/save/SaveDataStore.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveSlotInfo.h"
#include "game/save/SceneSaveEntry.h"
#include "game/save/SceneSaveState.h"

namespace cindral {

class SaveableBehaviour;
class SceneSaveRegistration;

// Arguments of SaveManager::SceneRestored.
struct SceneRestoredEventArgs {
  std::string scene_name;
  bool nothing_restored = true;
};

// The persistent save-and-load singleton: scene registrations and the pending saveables, the
// capture of every loaded scene handed to the background writer, synchronous saves, slot files,
// loading and restoring, developer saves and slot deletion.
class SaveManager : public engine::Behaviour {
 public:
  static constexpr const char* kSaveFileExtension = ".save";
  static constexpr const char* kDevSaveFolder = "DevSaves";

  // The manager, or null before the persistent objects exist.
  static SaveManager* Instance();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Raised after a slot's file was loaded and applied.
  engine::Event<engine::EventArgs> GameLoaded;
  // Raised after a developer save was loaded and applied.
  engine::Event<engine::EventArgs> DevSaveLoaded;
  // Raised after every scene restore.
  engine::Event<SceneRestoredEventArgs> SceneRestored;

  // ---- saving ----
  // Called by the controller every frame while the game runs: flushes the pending saveables and
  // performs a requested save.
  void ProcessRequests();
  // A later request before the next step replaces the slot name.
  void RequestSave(const std::string& slot_name);
  bool IsSaveRequested() const { return save_requested_; }
  const std::string& RequestedSlot() const { return requested_slot_; }
  // Off for a scene change: a request not yet handled is dropped then (the quit to the front
  // end and the game's end write theirs first, FinishSaves).
  void SetSavingEnabled(bool enabled);
  bool SavingEnabled() const { return saving_enabled_; }
  bool IsBusy() const;
  // Blocks until the writer is idle, then applies what it reported.
  void WaitForWriter();
  // For a host about to stop, and before the game scene is left: performs a save that was
  // requested but not yet handled, waits for the writer and reports its outcome. False when the
  // last save failed.
  bool FinishSaves();
  // True when the last save (slot file or record rewrite) was not written.
  bool LastSaveFailed() const { return last_save_failed_; }
  // Captures every scene and hands them to the writer, first waiting for the writer to finish
  // the last save when it is still busy; skipped while saving is off.
  void SaveAsync(const std::string& slot_name);
  // Captures and writes on this thread (leaving an area); ignores the saving switch.
  void SaveNow(const std::string& slot_name);
  // Rewrites the slot's file with this record and the stored scene entries of that slot.
  void SaveSlotInfo(const cindral::SaveSlotInfo& record);

  // ---- loading ----
  // Applies the scene's state as it was left, when it unloaded since the last save, else its
  // stored entry.
  void RestoreScene(const std::string& scene_name);
  // Loads the slot's file into the store and applies it to the scenes present; false when the
  // file has no usable scene data (none, damaged, or a scene state that does not read: then
  // nothing is applied and the store is left empty).
  bool LoadGame(const std::string& slot_name);
  bool LoadDevSave(const std::string& name, bool from_streaming_assets);
  bool LoadFileIntoStore(const std::string& path, const std::string& slot_name);
  // Deletes the slot's file here and in the cloud.
  void DeleteSlot(const std::string& slot_name);
  // Forgets the stored entries, their slot and the scenes left since the last save.
  void ClearStore();
  SaveDataStore& Store() { return *store_; }
  // A scene about to unload (an area left, its objects all there still): its state as left is
  // what its next restore applies and what the next save writes of it.
  void KeepSceneState(const std::string& scene_name);
  // Scenes (areas) that unloaded since the last save, captured as they went, in that order; the
  // next save writes them with the loaded scenes.
  const std::vector<SceneSaveEntry>& LeftScenes() const { return left_scenes_; }

  // ---- registration ----
  // A waking saveable waits in the pending list until the next flush moves it into the
  // registration of its scene, or drops it when its scene has none.
  static void RegisterPending(SaveableBehaviour* saveable);
  static void Unregister(SaveableBehaviour* saveable);
  static bool IsPending(const SaveableBehaviour* saveable);
  void FlushPending();
  void AddRegistration(SceneSaveRegistration* registration);
  void RemoveRegistration(SceneSaveRegistration* registration);
  // The first registration of that scene, or null.
  SceneSaveRegistration* FindRegistration(const std::string& scene_name) const;
  SceneSaveRegistration* MainRegistration() const { return main_registration_.Get(); }
  int RegistrationCount() const { return static_cast<int>(registrations_.size()); }
  // Every registered scene, the main (game) scene last.
  std::vector<std::unique_ptr<SceneSaveState>> CaptureAllScenes();
  // What a save would write now: the stored scene entries with the scenes left since the last
  // save and every registered scene's fresh capture merged in. Waits for the writer.
  std::vector<SceneSaveEntry> EntriesToWrite();

  // ---- files ----
  static std::string SaveFileName(const std::string& slot_name);
  // Empty for no name.
  static std::string SaveFilePath(const std::string& slot_name);
  static std::string SlotNameOfPath(const std::string& path);
  static std::string DevSavePath(const std::string& name, bool from_streaming_assets);
  // A developer save's name as content gives it: a file of the developer-save folder, named
  // without a path ('/', '\\', '..', a drive), on one line.
  static bool IsDevSaveName(const std::string& name);
  // Empty when the developer save of that name (not a rooted path) lies inside the folder that
  // holds the developer-save folder (the streaming assets, else the persistent data folder), its
  // symbolic links followed; else why not, naming the link that leads out.
  static std::string WhyDevSaveLeadsOut(const std::string& name, bool from_streaming_assets);
  // The save files of the persistent data folder, as slot names or as paths.
  static std::vector<std::string> ListSlotNames();
  // The same, and the slot files in the data folder that are no regular file (a named pipe, a
  // device: never read, never a slot) into `left_out`, by file name.
  static std::vector<std::string> ListSlotNames(std::vector<std::string>* left_out);
  static std::vector<std::string> ListSaveFilePaths();
  static SlotFileStatus ReadSlotInfoOfFile(const std::string& slot_name,
                                           cindral::SaveSlotInfo* out);
  // Writes the file and hands it to the cloud. Any thread: the slot list is not touched, the
  // result says what to apply to it. A damaged file already at the path is never overwritten.
  static SaveWriteResult WriteSaveAndSync(const std::string& path,
                                          const cindral::SaveSlotInfo& record,
                                          const std::vector<SceneSaveEntry>& entries,
                                          std::string* error);
  // Main thread: marks the slot out of step with the cloud when its file did not reach it.
  static void ApplyWriteResult(const SaveWriteResult& result);

  static void RegisterType(engine::TypeBuilder<SaveManager>& t);

 private:
  bool ApplyLoadedData(const std::string& slot_name, const std::string& bytes);
  // The store's part of LoadFileIntoStore: the scenes left since the last save stay.
  bool ReadFileIntoStore(const std::string& path, const std::string& slot_name);
  // The stored entries with the scenes left since the last save merged in; those are then part
  // of the store (a save is under way).
  void TakeLeftScenesIntoStore();
  void ApplyWriterResults();
  // Logs a write's outcome (what: "Saving", "Rewriting the slot record") and applies it.
  void ReportWrite(const SaveWriteResult& result, const char* what);

  bool save_requested_ = false;
  std::string requested_slot_;
  bool saving_enabled_ = true;
  std::unique_ptr<SaveDataStore> store_;
  std::vector<engine::Ref<SceneSaveRegistration>> registrations_;
  engine::Ref<SceneSaveRegistration> main_registration_;
  bool last_save_failed_ = false;
  std::vector<SceneSaveEntry> left_scenes_;
};

}  // namespace cindral
