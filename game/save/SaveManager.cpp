/*
 * Moves the state of a game's scenes between live objects, an in-memory store and slot files.
 * Saveables wait in a per-World list until a flush hands them to their scene's registration. A
 * save captures the registrations, adds the scenes left since the last save, and gives the result
 * to the store's writer or writes it on the calling thread. Loading runs the other way: the bytes
 * are checked whole, put in the store and applied through the registrations. Writer results take
 * effect only when they are collected on the manager's side, which is when the failure flag and
 * the cloud marks change.
 */
#include "game/save/SaveManager.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/base/FolderBounds.h"
#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectMoves.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveSlotManager.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SceneSaveRegistration.h"

namespace cindral {

namespace {

engine::Ref<SaveManager> g_save_manager;

// Saveables that woke before their scene's registration was known; kept per World.
struct PendingSaveables : engine::WorldModule {
  std::vector<engine::Ref<SaveableBehaviour>> list;
};

// Null when there is no current World, so callers test the result before they use the list.
PendingSaveables* Pending() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<PendingSaveables>() : nullptr;
}

// The record a save of the slot writes with; null, logged, when there is no such slot.
const SaveSlotInfo* SlotToSave(const std::string& slot_name, const engine::Object* context) {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  const SaveSlotInfo* record = slots != nullptr ? slots->GetSlot(slot_name) : nullptr;
  if (record == nullptr)
    engine::Log::Error(engine::Str("Cannot save: there is no slot named ", slot_name), context);
  return record;
}

// An object in no scene gives an empty name. The component must still have its game object, which
// is used unchecked.
std::string SceneOf(const engine::Component* component) {
  const engine::Scene* scene = component->GetGameObject()->GetScene();
  return scene != nullptr ? scene->Name() : std::string();
}

// A registered saveable carried to another scene with its object belongs to that scene's
// registration from now on; left in the first, it would be captured into the wrong scene and,
// once destroyed, stay there as a dead entry. One still pending finds its scene at the flush.
void FollowMove(SaveManager& manager, const engine::GameObjectMovedEventArgs& moved) {
  if (moved.object == nullptr || moved.from == nullptr || moved.to == nullptr) return;
  SceneSaveRegistration* from = manager.FindRegistration(moved.from->Name());
  if (from == nullptr) return;
  SceneSaveRegistration* to = manager.FindRegistration(moved.to->Name());
  // Scenes are matched by name, so a move between two scenes of the same name ends at the same
  // registration and needs no change.
  if (to == from) return;
  for (SaveableBehaviour* saveable :
       moved.object->GetComponentsInChildren<SaveableBehaviour>(true)) {
    if (SaveManager::IsPending(saveable)) continue;
    // The drop in the count is how this code learns that the registration held the saveable. From
    // 5 to 4 it is passed on; still 5, it was not registered there and is not added to the new
    // scene either. When the new scene has no registration, the saveable is removed and not added
    // anywhere.
    const int before = from->Count();
    from->Remove(saveable);
    if (from->Count() < before && to != nullptr) to->Add(saveable);
  }
}

}  // namespace

SaveManager* SaveManager::Instance() { return g_save_manager.Get(); }

void SaveManager::Awake() {
  if (g_save_manager && g_save_manager.Get() != this) {
    engine::Log::Warning("A second save manager woke; it replaces the first", this);
  }
  engine::DontDestroyOnLoad(GetGameObject());
  // The store exists from here on. Most methods test for its absence, but Store() does not, so it
  // must not be called before the manager has woken.
  store_ = std::make_unique<SaveDataStore>();
  g_save_manager = this;
  if (engine::GameObjectMoves* moves = engine::GameObjectMoves::Current()) {
    moves->Moved.Add(this, [this](engine::Object*, const engine::GameObjectMovedEventArgs& moved) {
      FollowMove(*this, moved);
    });
  }
}

void SaveManager::OnDestroy() {
  // A save handed to the writer is finished before the manager goes, and its outcome told.
  if (store_ != nullptr) {
    // Stop comes first, so that the result of a job still running is there to be collected by the
    // next line.
    store_->Stop();
    ApplyWriterResults();
  }
  // A manager that was replaced by a second one must not clear the pointer to its successor.
  if (g_save_manager.Get() == this) g_save_manager.Reset();
}

// SaveAsync returns before its outcome is known; the outcome is reported in the first frame that
// finds the writer idle.
void SaveManager::Update() {
  if (store_ != nullptr && !store_->IsBusy()) ApplyWriterResults();
}

void SaveManager::ApplyWriterResults() {
  if (store_ == nullptr) return;
  // Results are reported in the order they are returned, so the failure flag ends up describing
  // the last of them.
  for (const SaveWriteResult& result : store_->TakeResults()) ReportWrite(result, "Saving");
}

void SaveManager::ReportWrite(const SaveWriteResult& result, const char* what) {
  // Each reported write overwrites the flag, so a success clears an earlier failure.
  last_save_failed_ = !result.written;
  if (!result.written) {
    engine::Log::Error(engine::Str(what, " failed: ", result.error), this);
    return;
  }
  engine::Log::Info(
      engine::Str("Saved the slot ", result.slot_name, " to ", SaveFilePath(result.slot_name)),
      this);
  ApplyWriteResult(result);
}

// Turns an open request into a job first and then waits, so that the wait covers it. With no
// request and an idle writer, the answer is that of the last save made. Without a store there was
// nothing to save, which counts as success.
bool SaveManager::FinishSaves() {
  if (store_ == nullptr) return true;
  if (save_requested_) ProcessRequests();
  WaitForWriter();
  return !last_save_failed_;
}

void SaveManager::ProcessRequests() {
  // Flushed on every call, with or without a request, so that saveables which woke since the last
  // step join their registrations.
  FlushPending();
  if (!save_requested_) return;
  // The request is copied and cleared before the save starts. A request raised while the save runs
  // is then kept for the next step, where clearing afterwards would wipe it.
  std::string slot = requested_slot_;
  save_requested_ = false;
  requested_slot_.clear();
  SaveAsync(slot);
}

void SaveManager::SetSavingEnabled(bool enabled) {
  saving_enabled_ = enabled;
  // A scene change begins: the game whose state a request not yet handled meant may be gone
  // when saving is back on, and the next game may be another slot's.
  if (!enabled && save_requested_) {
    engine::Log::Info(
        engine::Str("Save of ", requested_slot_, " skipped: a scene change began before it"), this);
    save_requested_ = false;
    requested_slot_.clear();
  }
}

void SaveManager::RequestSave(const std::string& slot_name) {
  save_requested_ = true;
  requested_slot_ = slot_name;
}

bool SaveManager::IsBusy() const { return store_ != nullptr && store_->IsBusy(); }

void SaveManager::WaitForWriter() {
  if (store_ == nullptr) return;
  // Blocks the calling thread. The results are collected after the wait, since a job still running
  // has not reported yet.
  store_->WaitIdle();
  ApplyWriterResults();
}

void SaveManager::SaveAsync(const std::string& slot_name) {
  if (store_ == nullptr) return;
  if (!saving_enabled_) {
    engine::Log::Info(engine::Str("Save of ", slot_name, " skipped: saving is off"), this);
    return;
  }
  // A save asked for while the writer still writes the last one (two checkpoints close
  // together) waits for it and then captures the state of this frame: dropped, the checkpoint
  // it records would be lost to a quit before the next save, as thread timing had it.
  if (store_->IsBusy()) WaitForWriter();
  // The scenes are captured here, on the calling thread, because the capture reads live objects;
  // the job is given the finished states.
  std::vector<std::unique_ptr<SceneSaveState>> scenes = CaptureAllScenes();
  std::string path = SaveFilePath(slot_name);
  const cindral::SaveSlotInfo* record = SlotToSave(slot_name, this);
  // Counts as a failed save. Returning before the left scenes are moved keeps them in left_scenes_
  // for the next save.
  if (record == nullptr) {
    last_save_failed_ = true;
    return;
  }
  // The writer hands the file to the cloud; the answer must be known before it runs.
  CloudPluginBridge::IsAvailable();
  // The writer may have become idle since the last Update, in which case no wait above collected
  // its result. It is reported before the new job starts.
  ApplyWriterResults();
  // The job is passed only the fresh captures; the scenes that have already unloaded reach the
  // file by way of the store.
  TakeLeftScenesIntoStore();
  // The store now holds what this slot's file will hold: a later record rewrite of the slot
  // must keep its scenes.
  store_->SetSlotName(slot_name);
  store_->StartJob(*record, std::move(scenes), std::move(path));
}

void SaveManager::SaveNow(const std::string& slot_name) {
  if (store_ == nullptr) return;
  // Unlike SaveAsync, this refuses when the writer is busy instead of waiting for it, and reports
  // that as a failed save.
  if (store_->IsBusy()) {
    engine::Log::Error(engine::Str("Cannot save ", slot_name, " now: the writer is busy"), this);
    last_save_failed_ = true;
    return;
  }
  std::vector<std::unique_ptr<SceneSaveState>> scenes = CaptureAllScenes();
  std::string path = SaveFilePath(slot_name);
  const cindral::SaveSlotInfo* record = SlotToSave(slot_name, this);
  if (record == nullptr) {
    last_save_failed_ = true;
    return;
  }
  // The record is copied before the wait, because applying writer results calls into the slot
  // manager that the pointer came from.
  cindral::SaveSlotInfo copy(*record);
  WaitForWriter();
  TakeLeftScenesIntoStore();
  std::vector<SceneSaveEntry> entries = store_->Entries();
  // Merged from oldest to newest: the stored entries, then the scenes left since the last save,
  // then what was captured just now.
  SaveDataStore::MergeScenes(entries, scenes);
  // The store takes the merged entries before the write and keeps them if the write fails, so a
  // later restore or save still works from this state.
  store_->SetEntries(entries);
  store_->SetSlotName(slot_name);
  WaitForWriter();
  std::string error;
  CloudPluginBridge::IsAvailable();
  ReportWrite(WriteSaveAndSync(path, copy, entries, &error), "Saving");
}

void SaveManager::SaveSlotInfo(const cindral::SaveSlotInfo& record) {
  if (store_ == nullptr) return;
  WaitForWriter();
  // Marks entries read from disk only for this rewrite. They are cleared again at the end, so that
  // a store which was empty before the call is empty after it.
  bool loaded_here = false;
  std::string path = SaveFilePath(record.name);
  // The scenes left since the last save are not written here: beside the stored entries of
  // the other scenes, older than they are, they would not make one moment of play.
  if (store_->Entries().empty() && engine::FileUtil::Exists(path)) {
    ReadFileIntoStore(path, record.name);
    loaded_here = true;
  }
  // An empty store passes whatever its slot name, so a slot with no file yet gets one holding just
  // its record. A store with scenes of slot A and a record for slot B stops here, and B's file
  // stays as it was.
  if (store_->SlotName() != record.name && !store_->Entries().empty()) {
    // Never mix another slot's scenes into this file.
    if (loaded_here) store_->Clear();
    return;
  }
  if (store_->IsBusy()) {
    engine::Log::Error(engine::Str("Cannot rewrite ", record.name, ": the writer is busy"), this);
    return;
  }
  std::string error;
  CloudPluginBridge::IsAvailable();
  cindral::SaveSlotInfo copy(record);
  ReportWrite(WriteSaveAndSync(path, copy, store_->Entries(), &error),
              "Rewriting the slot record");
  if (loaded_here) store_->Clear();
}

void SaveManager::RestoreScene(const std::string& scene_name) {
  // The saveables that woke with the scene must be registered before the state is applied, or they
  // would miss it.
  FlushPending();
  bool nothing = true;
  SceneSaveRegistration* registration = FindRegistration(scene_name);
  // A scene left since the last save comes back as it was left, not as it was saved.
  const SceneSaveEntry* entry = nullptr;
  // The entry pointer leads into left_scenes_ or into the store, so neither may change until the
  // state has been read from it.
  for (const SceneSaveEntry& left : left_scenes_)
    if (left.scene_name == scene_name) entry = &left;
  if (entry == nullptr && store_ != nullptr) entry = store_->FindEntry(scene_name);
  if (registration != nullptr && entry != nullptr) {
    std::string error;
    std::unique_ptr<SceneSaveState> state = SaveFile::DeserializeScene(*entry, &error);
    if (state != nullptr) {
      registration->ApplySceneState(*state);
      nothing = false;
    } else {
      engine::Log::Error(engine::Str("The saved state of scene ", scene_name, " cannot be read (",
                                     error, "); it is not applied"),
                         this);
    }
  } else if (registration == nullptr) {
    engine::Log::Warning(
        engine::Str("RestoreScene: scene ", scene_name, " has no save registration"), this);
  }
  // Raised on every path, also when nothing was applied; listeners tell the cases apart by the
  // flag. A registered scene without an entry, such as one not yet saved, arrives here with the
  // flag true and no log line.
  SceneRestored.Invoke(this, SceneRestoredEventArgs{scene_name, nothing});
}

bool SaveManager::LoadGame(const std::string& slot_name) {
  FlushPending();
  std::optional<std::string> bytes = SaveFile::ReadAllBytes(SaveFilePath(slot_name));
  // A file that cannot be read returns before the store is touched, so the earlier entries stay.
  // Contents that cannot be used return with the store already cleared.
  if (!bytes || !ApplyLoadedData(slot_name, *bytes)) return false;
  // Raised after the states are applied, so listeners find the present scenes already restored.
  GameLoaded.Invoke(this);
  engine::Log::Info(engine::Str("Game loaded from ", SaveFileName(slot_name)), this);
  return true;
}

bool SaveManager::ApplyLoadedData(const std::string& slot_name, const std::string& bytes) {
  if (store_ == nullptr) return false;
  // Cleared before the new data is checked. After a failed load, neither the old entries nor the
  // scenes left in the previous game remain to be merged into the next save.
  ClearStore();
  std::string why;
  std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(bytes, &why);
  // A scene that cannot be read is damage like any other: continued, the game would go on
  // without that scene's progress, and kept in the store, the next save would write it again.
  if (entries && !SaveFile::CheckSceneStates(*entries, &why)) entries.reset();
  if (entries) {
    store_->SetEntries(std::move(*entries));
  } else if (SaveFile::ReadHeader(bytes).scene_data_length != 0) {
    engine::Log::Error(
        engine::Str("The saved scenes of ", slot_name, " cannot be used (", why, "); none is restored"),
        this);
  }
  // This also catches a file that reads well but holds no scenes; the slot name is then left
  // unset.
  if (store_->Entries().empty()) return false;
  store_->SetSlotName(slot_name);
  for (const auto& r : registrations_) {
    SceneSaveRegistration* registration = r.Get();
    // A registration that does not apply on load is passed over here, but its entry stays in the
    // store, where RestoreScene can find it.
    if (registration == nullptr || !registration->ApplyOnLoad()) continue;
    const SceneSaveEntry* entry = store_->FindEntry(registration->SceneName());
    if (entry == nullptr) continue;
    std::string error;
    std::unique_ptr<SceneSaveState> state = SaveFile::DeserializeScene(*entry, &error);
    if (state == nullptr) {
      // Checked above; the other scenes are still applied.
      engine::Log::Error(engine::Str("The saved state of scene ", entry->scene_name,
                                     " cannot be read (", error, "); it is skipped"),
                         this);
      continue;
    }
    registration->ApplySceneState(*state);
  }
  // True even when no present scene had an entry: the stored entries then wait for their scenes to
  // load.
  return true;
}

bool SaveManager::LoadDevSave(const std::string& name, bool from_streaming_assets) {
  FlushPending();
  std::string path = DevSavePath(name, from_streaming_assets);
  // Tested before the file is opened, so a developer save whose links lead out of the folder is
  // not read. The name is put on one line to keep the message a single log line.
  if (std::string out = WhyDevSaveLeadsOut(name, from_streaming_assets); !out.empty()) {
    engine::Log::Error(
        engine::Str("The developer save '", engine::OneLine(name), "' is not loaded: ", out), this);
    return false;
  }
  std::optional<std::string> bytes = SaveFile::ReadAllBytes(path);
  // The store's slot name becomes the name given here, so SaveSlotInfo for a slot of another name
  // does not write these scenes into that slot's file.
  if (!bytes || !ApplyLoadedData(name, *bytes)) return false;
  DevSaveLoaded.Invoke(this);
  engine::Log::Info(engine::Str("Developer save loaded from ", path), this);
  return true;
}

bool SaveManager::LoadFileIntoStore(const std::string& path, const std::string& slot_name) {
  // The left scenes belong to the play before this load; kept, they would take precedence over the
  // file's entries in RestoreScene. They are dropped even if the read then fails.
  left_scenes_.clear();
  return ReadFileIntoStore(path, slot_name);
}

bool SaveManager::ReadFileIntoStore(const std::string& path, const std::string& slot_name) {
  if (store_ == nullptr) return false;
  std::optional<std::string> bytes = SaveFile::ReadAllBytes(path);
  // Cleared whether or not the read worked, so a false result means an empty store. The reason is
  // not logged here; the caller gets only the result.
  store_->Clear();
  if (!bytes) return false;
  std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(*bytes);
  if (!entries || !SaveFile::CheckSceneStates(*entries)) return false;
  store_->SetEntries(std::move(*entries));
  store_->SetSlotName(slot_name);
  return true;
}

void SaveManager::DeleteSlot(const std::string& slot_name) {
  // The writer may be writing this very file.
  WaitForWriter();
  std::string path = SaveFilePath(slot_name);
  if (engine::FileUtil::Exists(path)) engine::FileUtil::Remove(path);
  // Asked for even when there was no local file, since the cloud may hold a copy by itself.
  CloudPluginBridge::DeleteFile(SaveFileName(slot_name));
  // Kept, the entries would bring the deleted slot's scenes back at the next restore. When the
  // store belongs to another slot, its entries and the left scenes stay.
  if (store_ != nullptr && store_->SlotName() == slot_name) ClearStore();
}

void SaveManager::ClearStore() {
  left_scenes_.clear();
  if (store_ != nullptr) store_->Clear();
}

void SaveManager::KeepSceneState(const std::string& scene_name) {
  // Saveables still pending would otherwise be missing from the capture, and once the scene has
  // unloaded it cannot be repeated.
  FlushPending();
  SceneSaveRegistration* registration = FindRegistration(scene_name);
  if (registration == nullptr) {
    engine::Log::Warning(
        engine::Str("Scene ", scene_name, " has no save registration; nothing of it is kept"),
        this);
    return;
  }
  if (registration->IsMainCandidate()) return;  // the game scene is captured by every save
  std::optional<SceneSaveEntry> entry =
      SaveDataStore::MakeSceneEntry(registration->CaptureScene().get());
  // A capture that yields no entry leaves whatever was kept for this scene before.
  if (!entry) return;
  SaveDataStore::MergeEntry(left_scenes_, std::move(*entry));
  engine::Log::Info(
      engine::Str("Scene ", scene_name, " is kept as it was left, for its next load and save"),
      this);
}

// Called once a save has found its slot. The left scenes are moved into a copy of the stored
// entries and the list is emptied, so each is merged once and no moved-from entry remains. If the
// write then fails, they are still in the store for the next save.
void SaveManager::TakeLeftScenesIntoStore() {
  if (store_ == nullptr || left_scenes_.empty()) return;
  std::vector<SceneSaveEntry> entries = store_->Entries();
  for (SceneSaveEntry& left : left_scenes_) SaveDataStore::MergeEntry(entries, std::move(left));
  left_scenes_.clear();
  store_->SetEntries(std::move(entries));
}

// Needs a World but no manager, so a saveable that wakes before the manager can already wait here.
// Registering it twice keeps one entry.
void SaveManager::RegisterPending(SaveableBehaviour* saveable) {
  PendingSaveables* pending = Pending();
  if (pending == nullptr || !engine::IsAlive(saveable)) return;
  for (const auto& entry : pending->list)
    if (entry.Get() == saveable) return;
  pending->list.emplace_back(saveable);
}

bool SaveManager::IsPending(const SaveableBehaviour* saveable) {
  PendingSaveables* pending = Pending();
  if (pending == nullptr || saveable == nullptr) return false;
  return std::any_of(pending->list.begin(), pending->list.end(),
                     [saveable](const auto& entry) { return entry.Get() == saveable; });
}

void SaveManager::Unregister(SaveableBehaviour* saveable) {
  if (saveable == nullptr) return;
  // The pending list is tried first; a saveable found there has not been handed over by a flush
  // yet, so there is no registration to search.
  if (PendingSaveables* pending = Pending()) {
    auto it = std::find_if(pending->list.begin(), pending->list.end(),
                           [saveable](const auto& entry) { return entry.Get() == saveable; });
    if (it != pending->list.end()) {
      pending->list.erase(it);
      return;
    }
  }
  SaveManager* manager = Instance();
  if (manager == nullptr) return;
  if (SceneSaveRegistration* registration = manager->FindRegistration(SceneOf(saveable))) {
    // The scene the object is in now is the likeliest holder. If its count does not drop, the
    // saveable was not there and the remaining registrations are tried.
    const int before = registration->Count();
    registration->Remove(saveable);
    if (registration->Count() < before) return;
  }
  // Held by another scene's registration (moved before the manager could follow it): each
  // removes only its own entry.
  for (const auto& r : manager->registrations_)
    if (SceneSaveRegistration* registration = r.Get()) registration->Remove(saveable);
}

void SaveManager::FlushPending() {
  PendingSaveables* pending = Pending();
  if (pending == nullptr || pending->list.empty()) return;
  // The loop runs over a list of its own, so a saveable that becomes pending while others are
  // added goes to the next flush and does not disturb this one.
  std::vector<engine::Ref<SaveableBehaviour>> list = std::move(pending->list);
  pending->list.clear();
  for (const auto& entry : list) {
    SaveableBehaviour* saveable = entry.Get();
    if (saveable == nullptr) continue;
    // Being dropped is final here, as nothing puts the saveable back in the list. A scene's
    // registration therefore has to be added before the flush that meets its saveables.
    if (SceneSaveRegistration* registration = FindRegistration(SceneOf(saveable)))
      registration->Add(saveable);
  }
}

void SaveManager::AddRegistration(SceneSaveRegistration* registration) {
  if (!engine::IsAlive(registration)) return;
  // Adding the same registration again changes nothing, so its scene is not captured twice.
  for (const auto& r : registrations_)
    if (r.Get() == registration) return;
  registrations_.emplace_back(registration);
  if (registration->IsMainCandidate()) main_registration_ = registration;
}

void SaveManager::RemoveRegistration(SceneSaveRegistration* registration) {
  // Entries whose object is gone are swept out in the same pass.
  std::erase_if(registrations_,
                [registration](const auto& r) { return r.Get() == registration || !r; });
}

// Dead entries are skipped. If two registrations share a scene name, the one added first answers.
SceneSaveRegistration* SaveManager::FindRegistration(const std::string& scene_name) const {
  for (const auto& r : registrations_) {
    SceneSaveRegistration* registration = r.Get();
    if (registration != nullptr && registration->SceneName() == scene_name) return registration;
  }
  return nullptr;
}

std::vector<std::unique_ptr<SceneSaveState>> SaveManager::CaptureAllScenes() {
  // Saveables that woke this frame are part of what the player sees; a synchronous save must
  // not leave them out.
  FlushPending();
  std::vector<std::unique_ptr<SceneSaveState>> scenes;
  // There is no break in the loop, so with several candidates the last one added becomes the main
  // registration.
  if (!main_registration_) {
    // A registration enabled before its scene's marker woke is recognised now.
    for (const auto& r : registrations_)
      if (r && r->IsMainCandidate()) main_registration_ = r;
  }
  SceneSaveRegistration* main = main_registration_.Get();
  // The main scene is held back and captured after the loop: with Game as main and Garden and
  // Cellar added after it, the order is Garden, Cellar, Game. Without a main registration the list
  // holds just the others.
  for (const auto& r : registrations_) {
    SceneSaveRegistration* registration = r.Get();
    if (registration == nullptr || registration == main) continue;
    scenes.push_back(registration->CaptureScene());
  }
  if (main != nullptr) scenes.push_back(main->CaptureScene());
  return scenes;
}

std::vector<SceneSaveEntry> SaveManager::EntriesToWrite() {
  if (store_ == nullptr) return {};
  std::vector<std::unique_ptr<SceneSaveState>> scenes = CaptureAllScenes();
  WaitForWriter();
  std::vector<SceneSaveEntry> entries = store_->Entries();
  // The same merge order as in a save, but done on copies: left_scenes_ and the store stay as they
  // are, so asking does not alter what the next save writes.
  for (const SceneSaveEntry& left : left_scenes_) SaveDataStore::MergeEntry(entries, left);
  SaveDataStore::MergeScenes(entries, scenes);
  return entries;
}

std::string SaveManager::SaveFileName(const std::string& slot_name) {
  return slot_name + kSaveFileExtension;
}

std::string SaveManager::SaveFilePath(const std::string& slot_name) {
  // Without this test an empty name would give a path to a file named just ".save" in the data
  // folder.
  if (slot_name.empty()) return std::string();
  return (std::filesystem::path(engine::Application::PersistentDataPath()) /
          SaveFileName(slot_name))
      .string();
}

std::string SaveManager::SlotNameOfPath(const std::string& path) {
  // Removes the folder and only the last extension, so "My.Game.save" gives back the slot name
  // "My.Game".
  return std::filesystem::path(path).stem().string();
}

std::string SaveManager::DevSavePath(const std::string& name, bool from_streaming_assets) {
  // An absolute name is used exactly as given, with no extension added.
  if (std::filesystem::path(name).is_absolute()) return name;
  // "boss" and "boss.save" name the same file, boss.save in the developer-save folder.
  std::string file = engine::EndsWith(name, kSaveFileExtension) ? name : name + kSaveFileExtension;
  std::string base = from_streaming_assets ? engine::Application::StreamingAssetsPath()
                                           : engine::Application::PersistentDataPath();
  return (std::filesystem::path(base) / kDevSaveFolder / file).string();
}

bool SaveManager::IsDevSaveName(const std::string& name) {
  // "boss" passes, while "a/b" and "a\b" do not: both separators are refused on every platform,
  // also where a backslash is an ordinary character in a file name.
  return engine::FileUtil::IsSafeRelativePath(name) &&
         name.find_first_of("/\\") == std::string::npos && engine::OneLine(name) == name;
}

std::string SaveManager::WhyDevSaveLeadsOut(const std::string& name, bool from_streaming_assets) {
  // An empty answer means no objection, so an absolute path is not held to the folder at all.
  if (std::filesystem::path(name).is_absolute()) return std::string();
  std::string base = from_streaming_assets ? engine::Application::StreamingAssetsPath()
                                           : engine::Application::PersistentDataPath();
  // The limit is the base folder and not the developer-save folder inside it, so a link standing
  // in place of that inner folder is followed and judged too.
  return engine::WhyOutsideFolder(DevSavePath(name, from_streaming_assets), base);
}

std::vector<std::string> SaveManager::ListSlotNames() { return ListSlotNames(nullptr); }

std::vector<std::string> SaveManager::ListSlotNames(std::vector<std::string>* left_out) {
  std::vector<std::string> names;
  for (const std::string& file : engine::FileUtil::ListFiles(
           engine::Application::PersistentDataPath(), kSaveFileExtension, left_out))
    names.push_back(file.substr(0, file.size() - std::strlen(kSaveFileExtension)));
  return names;
}

std::vector<std::string> SaveManager::ListSaveFilePaths() {
  std::vector<std::string> paths;
  for (const std::string& name : ListSlotNames()) paths.push_back(SaveFilePath(name));
  return paths;
}

SlotFileStatus SaveManager::ReadSlotInfoOfFile(const std::string& slot_name,
                                               cindral::SaveSlotInfo* out) {
  return SaveFile::LoadSlotInfoFromFile(SaveFilePath(slot_name), out);
}

SaveWriteResult SaveManager::WriteSaveAndSync(const std::string& path,
                                              const cindral::SaveSlotInfo& record,
                                              const std::vector<SceneSaveEntry>& entries,
                                              std::string* error) {
  SaveWriteResult result;
  result.slot_name = SlotNameOfPath(path);
  if (engine::FileUtil::Exists(path)) {
    // Only the status is wanted, so no record is asked for. A file that is absent skips this check
    // and is simply created.
    SlotFileStatus status = SaveFile::LoadSlotInfoFromFile(path, nullptr);
    if (status == SlotFileStatus::kDamaged || status == SlotFileStatus::kReadFailure) {
      // The damaged file may still be the player's only copy: only deleting the slot or a new
      // game in it (which keeps the file aside) lets it be replaced.
      result.error =
          engine::Str("the slot file ", path, " is damaged; it is kept and not overwritten");
      if (error != nullptr) *error = result.error;
      return result;
    }
  }
  if (!SaveFile::WriteSaveFile(path, record, &entries, &result.error)) {
    if (error != nullptr) *error = result.error;
    return result;
  }
  // Written and reached_cloud are separate outcomes: a file that was written but did not reach the
  // cloud is still a successful save.
  result.written = true;
  result.reached_cloud = CloudPluginBridge::MoveFileToCloud(path);
  return result;
}

void SaveManager::ApplyWriteResult(const SaveWriteResult& result) {
  // A failed write tells nothing new about the cloud copy, so the slot's mark stays. After a
  // successful one the mark is set or cleared according to whether the file got there.
  if (!result.written) return;
  if (SaveSlotManager* slots = SaveSlotManager::Instance())
    slots->SetCloudOutOfStep(result.slot_name, !result.reached_cloud);
}

void SaveManager::RegisterType(engine::TypeBuilder<SaveManager>& t) { t.Base<engine::Behaviour>(); }

}  // namespace cindral
