/*
 * Keeps the list of areas and moves their state, visuals, scenes and assets along together. Lock
 * and Unlock change an entry's state and what the main scene shows of it, and LoadState replays
 * saved states through those same two calls. An area's scene loads in two steps, LoadSubLevelScene
 * and then ActivateLoadedScene, and Update polls the load to its end and runs the caller's
 * callback. Unloads are queued and also polled from Update, which then frees the bundle and asks
 * the asset cache for the area again. Start must run before LoadState, because it hides the
 * objects that a restored state shows.
 */
#include "game/core/SubLevelManager.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraAngleVisibility.h"
#include "game/core/CindralController.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManagerState.h"
#include "game/platform/BundleManager.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

// Set in Start and cleared in OnDestroy, so Instance() is null outside that span and callers have
// to check it.
engine::Ref<SubLevelManager> g_sub_level_manager;

// Start, Lock and Unlock pass this one key with each Show and Hide, so they act on the same
// visibility reason and not on separate ones.
const std::string& Key() { return VisibilityController::GetKey<SubLevelManager>(); }

// A placeholder may show only from some camera angles; that follows the lock as well.
void SetAngleVisibility(VisibilityController* placeholder, bool enabled) {
  // A placeholder without the component is left as it is.
  if (auto* angle = placeholder->GetComponent<CameraAngleVisibility>()) angle->SetEnabled(enabled);
}

}  // namespace

SubLevelManager* SubLevelManager::Instance() { return g_sub_level_manager.Get(); }

// The load and the bundle unload both build the name here, so they address the same bundle: "Cave"
// becomes "cave_scene". The scene name itself keeps its case.
std::string SubLevelManager::BundleNameFor(const std::string& scene_name) {
  return engine::ToLower(scene_name) + kBundleSuffix;
}

void SubLevelManager::SetSounds(AudioEventReference a, AudioEventReference b, AudioEventReference c,
                                AudioEventReference d) {
  sound_a_ = std::move(a);
  sound_b_ = std::move(b);
  sound_c_ = std::move(c);
  sound_d_ = std::move(d);
}

// ---- lifecycle ----

void SubLevelManager::Start() {
  g_sub_level_manager = this;
  VisibilityController::RegisterKey(typeid(SubLevelManager), true);
  // Before this line there is no cache, which is why the methods that use it test cache_ first.
  cache_ = std::make_unique<SubLevelAssetCache>();
  cache_->Init();
  // The area's objects are all there still when its unload comes, after whatever its graphs
  // did in the frame it was left.
  if (engine::SceneSystem* scenes = engine::SceneManager::System()) {
    scenes->SceneUnloading.Add(this, [this](engine::Object*, const engine::SceneEventArgs& e) {
      OnSceneUnloading(e.scene);
    });
  }
  SetStreamingPriority(true);
  // Every area starts looking unreached; the saved states come when the slot is loaded.
  for (SubLevelEntry& entry : sub_levels_) {
    // Only the visuals are set here; entry.state is not touched. Run after LoadState, this would
    // hide the placeholder of an area already restored as locked while its state still said
    // locked.
    if (VisibilityController* placeholder = entry.placeholder.Get()) {
      placeholder->Hide(Key());
      SetAngleVisibility(placeholder, false);
    }
    if (VisibilityController* content = entry.content.Get()) content->Hide(Key());
  }
}

void SubLevelManager::Update() {
  // Unloads are settled before the load is polled, so an unload started by a load's callback is
  // first looked at in the next frame.
  if (cache_) cache_->Pump();
  FinishUnloads();
  PollSceneLoad();
}

void SubLevelManager::OnDestroy() {
  // The global is cleared only if it still points here; a manager that started later keeps its
  // place when this one is destroyed.
  if (g_sub_level_manager.Get() == this) g_sub_level_manager.Reset();
  SaveableBehaviour::OnDestroy();
}

// ---- saving ----

std::unique_ptr<SavedState> SubLevelManager::CreateSavedState() {
  return std::make_unique<SubLevelManagerState>();
}

void SubLevelManager::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* record = dynamic_cast<SubLevelManagerState*>(&state);
  if (record == nullptr) return;
  // The raw state number is stored under the scene name, so renaming an area's scene detaches it
  // from its saved state, and changing the state constants changes what old saves mean.
  for (const SubLevelEntry& entry : sub_levels_) {
    // The scene name is the key: a second entry of one name is a content mistake.
    if (!record->states.emplace(entry.scene_name, entry.state).second)
      engine::Log::Warning(engine::Str("The sub-level '", entry.scene_name,
                                       "' is listed twice; only the first is saved"),
                           this);
  }
}

void SubLevelManager::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const SubLevelManagerState*>(&state);
  if (record == nullptr) return;
  for (SubLevelEntry& entry : sub_levels_) {
    auto saved = record->states.find(entry.scene_name);
    // An area the save does not know, such as one added to the list since, keeps its present
    // state.
    if (saved == record->states.end()) continue;
    int value = saved->second;
    // Nothing is reset for an unreached area; this relies on the entry still being as Start left
    // it.
    if (value == SubLevelEntry::kUnreached) continue;
    if (value == SubLevelEntry::kUnlocked) {
      // Going through Unlock ends the lock effects and shows or streams the content, just as
      // unlocking in play does.
      Unlock(entry.scene_name);
      continue;
    }
    if (value != SubLevelEntry::kLocked && value != SubLevelEntry::kVisited)
      engine::Log::Warning(engine::Str("The saved state ", value, " of the sub-level '",
                                       entry.scene_name, "' is unknown; it is taken as locked"),
                           this);
    // Lock writes kLocked, so the visited state has to be put back after it. A saved 2 goes to 1
    // here and to 2 on the next statement; an unknown 7 is logged and stays at 1.
    Lock(entry.scene_name);
    // A visited area comes back visited: it shows as locked, and is known to have been entered.
    if (value == SubLevelEntry::kVisited) entry.state = SubLevelEntry::kVisited;
  }
}

// ---- states ----

void SubLevelManager::Lock(const std::string& name) {
  SubLevelEntry* entry = FindEntry(name);
  if (entry == nullptr) {
    engine::Log::Warning(engine::Str("No sub-level '", name, "' to lock"), this);
    return;
  }
  // The state changes before the preload request below, because RequestPreload turns away an area
  // that is not loadable. Any earlier state is overwritten, visited and unlocked included.
  entry->state = SubLevelEntry::kLocked;
  if (MaterialRenderEffect* effect = entry->lock_effect_a.Get()) effect->Begin();
  if (MaterialRenderEffect* effect = entry->lock_effect_b.Get()) effect->Begin();
  if (VisibilityController* placeholder = entry->placeholder.Get()) {
    placeholder->Show(Key());
    SetAngleVisibility(placeholder, true);
  }
  // A locked area is loadable: the current face's area preload may include it now.
  CindralController* controller = CindralController::Instance();
  Face* face = controller != nullptr ? controller->CurrentFace() : nullptr;
  // The name requested is the one the current face asks for, which need not be the area just
  // locked.
  if (face != nullptr && !face->PreloadSubLevel().empty())
    controller->RequestSubLevelPreload(face->PreloadSubLevel(), true);
}

void SubLevelManager::Unlock(const std::string& name) {
  SubLevelEntry* entry = FindEntry(name);
  if (entry == nullptr) {
    engine::Log::Warning(engine::Str("No sub-level '", name, "' to unlock"), this);
    return;
  }
  // An unlocked area is no longer loadable: RequestPreload refuses it from here on, and it drops
  // out of GetLoadableSceneNames.
  entry->state = SubLevelEntry::kUnlocked;
  engine::Log::Info(engine::Str("The area ", name, " is unlocked"), this);
  if (MaterialRenderEffect* effect = entry->lock_effect_a.Get()) effect->End();
  if (MaterialRenderEffect* effect = entry->lock_effect_b.Get()) effect->End();
  if (VisibilityController* placeholder = entry->placeholder.Get()) {
    placeholder->Hide(Key());
    SetAngleVisibility(placeholder, false);
  }
  // A content object takes precedence, and the loader starts only when there is none. With
  // neither, just the state, the effects and the placeholder change.
  if (VisibilityController* content = entry->content.Get()) {
    content->Show(Key());
  } else if (AsyncPrefabLoader* loader = entry->content_loader.Get()) {
    loader->StartLoad();
  }
}

void SubLevelManager::MarkVisited(int index) {
  SubLevelEntry* entry = EntryAtMutable(index);
  // Testing for kLocked keeps a visit from turning an unlocked area back into a visited one, or an
  // unreached one into a known one. An index outside the list is ignored.
  if (entry != nullptr && entry->state == SubLevelEntry::kLocked)
    entry->state = SubLevelEntry::kVisited;
}

// ---- queries ----

SubLevelEntry* SubLevelManager::FindEntry(const std::string& name) {
  // The first entry of a name wins. The pointer goes into the vector, so it must not be held
  // across a change to the list's size.
  for (SubLevelEntry& entry : sub_levels_)
    if (entry.scene_name == name) return &entry;
  return nullptr;
}

const SubLevelEntry* SubLevelManager::FindEntry(const std::string& name) const {
  // The cast is only for sharing the search, which modifies nothing.
  return const_cast<SubLevelManager*>(this)->FindEntry(name);
}

int SubLevelManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < sub_levels_.size(); ++i)
    if (sub_levels_[i].scene_name == name) return static_cast<int>(i);
  // EntryAt answers null for -1, so the result can go straight into the index queries without a
  // check.
  return -1;
}

bool SubLevelManager::IsLoadable(const std::string& name) const {
  const SubLevelEntry* entry = FindEntry(name);
  return entry != nullptr && entry->IsLoadable();
}

bool SubLevelManager::IsUnlockedOrVisited(const std::string& name) const {
  const SubLevelEntry* entry = FindEntry(name);
  return entry != nullptr && entry->IsUnlockedOrVisited();
}

// The cache receives this list along with the requested name, so it is built afresh from the
// current states for each request.
std::vector<std::string> SubLevelManager::GetLoadableSceneNames() const {
  std::vector<std::string> out;
  for (const SubLevelEntry& entry : sub_levels_)
    if (entry.IsLoadable()) out.push_back(entry.scene_name);
  return out;
}

std::vector<std::string> SubLevelManager::GetAllSceneNames() const {
  std::vector<std::string> out;
  for (const SubLevelEntry& entry : sub_levels_) out.push_back(entry.scene_name);
  return out;
}

const SubLevelEntry* SubLevelManager::EntryAt(int index) const {
  // With three entries, 0 to 2 are valid, and -1 or 3 gives null. The other index queries rely on
  // this check for their fallback values.
  if (index < 0 || index >= static_cast<int>(sub_levels_.size())) return nullptr;
  return &sub_levels_[index];
}

SubLevelEntry* SubLevelManager::EntryAtMutable(int index) {
  return const_cast<SubLevelEntry*>(EntryAt(index));
}

std::string SubLevelManager::GetSceneName(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  return entry != nullptr ? entry->scene_name : std::string();
}

Face* SubLevelManager::GetExitFace(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  // Null means either a bad index or an entry with no exit face set; the caller cannot tell which.
  return entry != nullptr ? entry->exit_face.Get() : nullptr;
}

engine::Transform* SubLevelManager::GetExitCameraPoint(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  return entry != nullptr ? entry->exit_camera_point.Get() : nullptr;
}

float SubLevelManager::GetExitCameraSpeed(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  // A bad index gives 0, not the 0.5 an entry starts with.
  return entry != nullptr ? entry->exit_camera_speed : 0.0f;
}

engine::Transform* SubLevelManager::GetMarkerPose(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  return entry != nullptr ? entry->marker_pose.Get() : nullptr;
}

void SubLevelManager::GetMarkerAngle(int index, engine::Transform*& reference,
                                     float& threshold) const {
  const SubLevelEntry* entry = EntryAt(index);
  // Both outputs are written in every case, so the caller need not initialise them; a bad index
  // gives null and 0.
  reference = entry != nullptr ? entry->marker_angle_reference.Get() : nullptr;
  threshold = entry != nullptr ? entry->marker_angle_threshold : 0.0f;
}

LevelSceneInfo* SubLevelManager::GetAreaData(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  return entry != nullptr ? entry->area_data.Get() : nullptr;
}

int SubLevelManager::GetState(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  // A bad index reads the same as an area not reached yet.
  return entry != nullptr ? entry->state : SubLevelEntry::kUnreached;
}

bool SubLevelManager::IsSceneLoaded(int index) const {
  const SubLevelEntry* entry = EntryAt(index);
  if (entry == nullptr || entry->scene_name.empty()) return false;
  engine::Scene* scene = engine::SceneManager::GetSceneByName(entry->scene_name);
  // A scene can be found by name and still not be loaded, so both are checked.
  return scene != nullptr && scene->IsLoaded();
}

bool SubLevelManager::IsSceneReady(const std::string& name) const {
  // The comparison is strict: 0.85 is not ready, 0.86 is. Once PollSceneLoad drops the finished
  // operation this turns false again, and IsSceneLoaded is the query to use.
  return load_operation_ != nullptr && !loading_scene_name_.empty() &&
         name == loading_scene_name_ && load_operation_->Progress() > kReadyProgress;
}

bool SubLevelManager::IsUnloadDone() const {
  // Finished operations stay in the list until FinishUnloads removes them, so each one is asked
  // instead of testing for an empty list. True can therefore come before the bundle has been
  // released.
  for (const Unload& u : unloads_)
    if (!u.operation->IsDone()) return false;
  return true;
}

// ---- loading ----

void SubLevelManager::SetStreamingPriority(bool playing) {
  SceneLoader::SetLoadingPriority(playing ? ThreadPriority::kBelowNormal : ThreadPriority::kHigh);
}

void SubLevelManager::RequestPreload(const std::string& name, bool playing) {
  // Unreached and unlocked areas are refused without a log, and the priority is then left alone.
  if (!IsLoadable(name) || !cache_) return;
  cache_->Request(name, GetLoadableSceneNames());
  SetStreamingPriority(playing);
}

bool SubLevelManager::LoadSubLevelScene(int index, LoadedCallback on_loaded, bool playing) {
  const SubLevelEntry* entry = EntryAt(index);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str("No sub-level at index ", index, " to load"), this);
    return false;
  }
  if (IsSceneLoaded(index)) {
    // The callback is only stored here. As for a fresh load, the caller still has to call
    // ActivateLoadedScene, which runs it.
    loaded_callback_ = std::move(on_loaded);
    return true;
  }
  if (load_operation_) {
    if (loading_scene_name_ == entry->scene_name) {
      SetStreamingPriority(playing);
      // The earlier callback is replaced and will not run.
      loaded_callback_ = std::move(on_loaded);
      return true;
    }
    // One held load at a time: a second would take the first one's callback and strand it.
    engine::Log::Error(engine::Str("The sub-level '", entry->scene_name, "' cannot load while '",
                                   loading_scene_name_, "' is loading"),
                       this);
    return false;
  }
  // The cache lets go of this area before its scene load begins; SetActiveSubLevel requests it
  // again after entry.
  if (cache_) cache_->Release(entry->scene_name);
  loading_scene_name_ = entry->scene_name;
  loaded_callback_ = std::move(on_loaded);
  load_operation_ =
      BundleManager::LoadLevelAsync(BundleNameFor(entry->scene_name), entry->scene_name, true);
  // Activation is held back right after the start, so the scene waits for ActivateLoadedScene
  // instead of appearing as soon as its data is in.
  load_operation_->SetAllowSceneActivation(false);
  SetStreamingPriority(playing);
  return true;
}

void SubLevelManager::ActivateLoadedScene() {
  if (load_operation_) {
    // The callback does not run here; PollSceneLoad runs it once the operation reports done.
    load_operation_->SetAllowSceneActivation(true);
    engine::Log::Info(engine::Str("Activating the sub-level '", loading_scene_name_, "'"), this);
    return;
  }
  if (loaded_callback_) {
    // A copy is called, so a callback that assigns a new loaded_callback_ does not destroy the
    // function while it is running.
    LoadedCallback callback = loaded_callback_;
    callback();
  }
}

void SubLevelManager::PollSceneLoad() {
  if (!load_operation_ || !load_operation_->IsDone()) return;
  // The result is read before the operation is dropped, and both happen before the callback, which
  // can thus ask LastLoadFailed and finds IsLoading false.
  last_load_failed_ = load_operation_->Failed();
  load_operation_.reset();
  std::string name = loading_scene_name_;
  if (last_load_failed_) {
    engine::Log::Error(engine::Str("The sub-level '", name, "' did not load"), this);
  } else {
    // The marker and the saved state are in place before the callback runs, so it sees the area as
    // restored. A failed load skips both.
    if (SubLevelEntry* entry = FindEntry(name)) FindAreaData(*entry);
    if (SaveManager* saves = SaveManager::Instance()) saves->RestoreScene(name);
  }
  // The caller's flow goes on either way (a failed area leaves the player where they are).
  if (loaded_callback_) {
    LoadedCallback callback = loaded_callback_;
    callback();
  }
  // Cleared after the callback, which can still read LoadingSceneName.
  loading_scene_name_.clear();
  // A load made at high priority while the player waited must not leave later streaming at that
  // priority.
  SetStreamingPriority(true);
  engine::Resources::UnloadUnusedAssets();
}

void SubLevelManager::FindAreaData(SubLevelEntry& entry) {
  // A marker the area registered through RegisterAreaData is kept. StartUnload clears the
  // reference, so a reloaded area is searched anew.
  if (entry.area_data) return;
  engine::Scene* scene = engine::SceneManager::GetSceneByName(entry.scene_name);
  if (scene == nullptr) return;
  // An area scene that has not registered its marker itself is looked through once.
  for (engine::GameObject* root : scene->GetRootGameObjects()) {
    if (auto* marker = root->GetComponentInChildren<LevelSceneInfo>(true)) {
      entry.area_data = marker;
      return;
    }
  }
}

void SubLevelManager::SetActiveSubLevel(int index) {
  const SubLevelEntry* entry = EntryAt(index);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str("No sub-level at index ", index, " to make active"), this);
    return;
  }
  engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(entry->scene_name));
  // This goes to the cache directly, without RequestPreload's loadable test, so an unlocked area
  // is requested too and the streaming priority does not change.
  if (cache_) cache_->Request(entry->scene_name, GetLoadableSceneNames());
}

void SubLevelManager::RegisterAreaData(const std::string& scene_name, LevelSceneInfo* area_data) {
  SubLevelManager* manager = Instance();
  if (manager == nullptr) {
    engine::Log::Error(
        engine::Str("The area '", scene_name, "' has no sub-level manager to register with"),
        area_data);
    return;
  }
  // A scene name that is not in the list is ignored.
  if (SubLevelEntry* entry = manager->FindEntry(scene_name)) entry->area_data = area_data;
}

// ---- unloading ----

void SubLevelManager::UnloadSubLevelScene(int index) { StartUnload(index, true); }

void SubLevelManager::StartUnload(int index, bool keep_state) {
  SubLevelEntry* entry = EntryAtMutable(index);
  if (entry == nullptr || !IsSceneLoaded(index)) {
    engine::Log::Error(engine::Str("The sub-level ", entry != nullptr ? entry->scene_name : "",
                                   " (", index, ") is not loaded and cannot be unloaded"),
                       this);
    return;
  }
  // From here GetAreaData returns null, although the scene may take further frames to go.
  entry->area_data.Reset();
  // The index and keep_state travel with the operation, because OnSceneUnloading and FinishUnloads
  // need them after this call has returned.
  unloads_.push_back(
      Unload{engine::SceneManager::UnloadSceneAsync(entry->scene_name), index, keep_state});
}

void SubLevelManager::OnSceneUnloading(const engine::Scene* scene) {
  if (scene == nullptr) return;
  for (const Unload& u : unloads_) {
    // The event is matched by name to an unload begun here. Finished records are passed over,
    // since an earlier unload of the same area can still be listed; unloads from UnloadAll carry
    // keep_state false and store nothing.
    if (!u.keep_state || u.operation->IsDone() || GetSceneName(u.index) != scene->Name()) continue;
    if (SaveManager* saves = SaveManager::Instance()) saves->KeepSceneState(scene->Name());
    return;
  }
}

void SubLevelManager::UnloadAll() {
  std::vector<int> indices;
  for (int i = 0; i < Count(); ++i) {
    // An area scene that never registered its marker is unloaded as well.
    if (sub_levels_[i].area_data || IsSceneLoaded(i)) indices.push_back(i);
  }
  // Passing false makes OnSceneUnloading skip these scenes, so their unsaved state is discarded.
  for (int i : indices) StartUnload(i, false);
  if (cache_) cache_->Clear();
}

void SubLevelManager::FinishUnloads() {
  if (unloads_.empty()) return;
  // Every unload started is followed to its end, not only the last.
  std::vector<Unload> done;
  // Finished unloads are moved out of the list first, and the follow-up work runs on the copies.
  std::erase_if(unloads_, [&done](const Unload& u) {
    if (!u.operation->IsDone()) return false;
    done.push_back(u);
    return true;
  });
  for (const Unload& u : done) {
    std::string name = GetSceneName(u.index);
    if (name.empty()) continue;
    // The bundle is released only after the scene's unload has finished. The cache is then asked
    // for the area again, with the areas loadable at this moment.
    BundleManager::UnloadAssetBundle(BundleNameFor(name));
    if (cache_) cache_->Rerequest(name, GetLoadableSceneNames());
  }
  // One sweep serves the whole batch, after all its bundles have been released.
  if (!done.empty()) engine::Resources::UnloadUnusedAssets();
}

void SubLevelManager::RegisterType(engine::TypeBuilder<SubLevelManager>& t) {
  VisibilityController::RegisterKey(typeid(SubLevelManager), true);
  // The operations, the cache and the unload list are run-time only and not registered. An entry's
  // state is not a registered field either; it comes back through LoadState.
  t.Base<SaveableBehaviour>()
      .Field("soundA", &SubLevelManager::sound_a_)
      .Field("soundB", &SubLevelManager::sound_b_)
      .Field("soundC", &SubLevelManager::sound_c_)
      .Field("soundD", &SubLevelManager::sound_d_)
      .Field("subLevels", &SubLevelManager::sub_levels_);
}

}  // namespace cindral
