/*
 * Remembers the states of groups of saveable objects by save key, so that a group can be put back
 * later, and saves that memory along with the game. Capture fills the table from the saveables
 * under a root, and Restore looks each of them up again and loads what it finds. SaveState and
 * LoadState copy the whole table to and from the cache's own record. Other code reaches the cache
 * through one global reference, set in Awake and dropped in OnDestroy.
 */
#include "game/scenefx/scene/SubSceneStateCache.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/scenefx/scene/SubSceneStateRestorer.h"

namespace cindral {

namespace {
engine::Ref<SubSceneStateCache> g_sub_scene_state_cache;
constexpr const char* kEntryElement = "Entry";
}  // namespace

// ---- table ----

const SavedState* CachedStateTable::Find(const std::string& key) const {
  auto it = entries_.find(key);
  return it != entries_.end() ? it->second.get() : nullptr;
}

void CachedStateTable::Put(const std::string& key, std::unique_ptr<SavedState> state) {
  // Null states are kept out because WriteXml dereferences every entry without a check.
  if (state == nullptr) return;
  // A repeated key gets a new pointer rather than a changed state, so anyone still sharing the old
  // state keeps it intact.
  entries_[key] = std::shared_ptr<const SavedState>(std::move(state));
}

void CachedStateTable::WriteXml(pugi::xml_node node) const {
  for (const auto& [key, state] : entries_) {
    pugi::xml_node entry = node.append_child(kEntryElement);
    entry.append_attribute("key").set_value(key.c_str());
    SavedStateRegistry::Global().Write(*state, entry);
  }
}

bool CachedStateTable::ReadXml(const pugi::xml_node& node) {
  // Entries are gathered in a local map, so a failed read leaves the table as it was.
  Map read;
  bool any_element = false;
  for (pugi::xml_node entry = node.first_child(); entry; entry = entry.next_sibling()) {
    if (entry.type() != pugi::node_element) continue;
    any_element = true;
    std::string key = entry.attribute("key").value();
    pugi::xml_node element = entry.child("State");
    std::string error;
    std::unique_ptr<SavedState> state =
        element ? SavedStateRegistry::Global().Read(element, &error) : nullptr;
    if (std::string(entry.name()) != kEntryElement || key.empty() || state == nullptr) {
      engine::Log::Warning(engine::Str("A cached sub-scene state '", key, "' cannot be read (",
                                       error, "); it is skipped"));
      continue;
    }
    // When a key occurs twice, the later entry wins.
    read[key] = std::shared_ptr<const SavedState>(std::move(state));
  }
  // Fails only when there were elements and none could be read. Of three entries with one bad, two
  // are kept and the read succeeds; a node without elements succeeds and empties the table.
  if (any_element && read.empty()) return false;
  entries_ = std::move(read);
  return true;
}

// ---- cache ----

SubSceneStateCache* SubSceneStateCache::Instance() { return g_sub_scene_state_cache.Get(); }

void SubSceneStateCache::Awake() {
  SaveableBehaviour::Awake();
  g_sub_scene_state_cache = this;
}

void SubSceneStateCache::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  // If another cache has woken since, the reference is already that one's and must survive this
  // destruction.
  if (g_sub_scene_state_cache.Get() == this) g_sub_scene_state_cache.Reset();
}

void SubSceneStateCache::Capture(engine::GameObject* root) {
  if (root == nullptr) {
    engine::Log::Error("The sub-scene state cache was given no group to capture", this);
    return;
  }
  for (SaveableBehaviour* saveable : root->GetComponentsInChildren<SaveableBehaviour>()) {
    // A restorer is itself a saveable, but Capture makes no entry for it.
    if (dynamic_cast<SubSceneStateRestorer*>(saveable) != nullptr) continue;
    // Capturing again replaces the states under the same keys and leaves other keys alone, so
    // several groups can share the table.
    states_.Put(saveable->SaveKey(), saveable->CaptureState());
  }
}

void SubSceneStateCache::Restore(engine::GameObject* root) {
  if (root == nullptr) {
    engine::Log::Error("The sub-scene state cache was given no group to restore", this);
    return;
  }
  // Restoring may wake or destroy objects of the group: take the list first and hold refs.
  std::vector<engine::Ref<SaveableBehaviour>> group;
  for (SaveableBehaviour* saveable : root->GetComponentsInChildren<SaveableBehaviour>())
    group.emplace_back(saveable);
  for (const auto& ref : group) {
    SaveableBehaviour* saveable = ref.Get();
    // An earlier restore in this loop may have destroyed this one.
    if (saveable == nullptr) continue;
    const SavedState* state = states_.Find(saveable->SaveKey());
    if (state == nullptr) continue;
    saveable->RestoreMarkedFields(*state);
    // Restoring the marked fields can destroy the object too, so the reference is read again
    // before the pointer is used.
    if (ref.Get() != nullptr) saveable->LoadState(*state, version_);
  }
}

std::unique_ptr<SavedState> SubSceneStateCache::CreateSavedState() {
  return std::make_unique<SubSceneStateCacheState>();
}

void SubSceneStateCache::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<SubSceneStateCacheState*>(&state)) record->states = states_;
}

void SubSceneStateCache::LoadState(const SavedState& state, int version) {
  // Kept because Restore runs later and passes this version on to the LoadState of each saveable.
  version_ = version;
  if (const auto* record = dynamic_cast<const SubSceneStateCacheState*>(&state))
    states_ = record->states;
}

void SubSceneStateCache::RegisterType(engine::TypeBuilder<SubSceneStateCache>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
