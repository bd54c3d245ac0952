/*
 * Keeps two tables under the same cross-scene keys, the authored defaults and the current states,
 * both filled at wake from the definition assets. Access by item takes the key from the item's
 * definition, access by name builds it from scene and object, and both then touch only entries
 * that exist. Saving copies the current table into a record; loading lays a record over the
 * current table and then has the items of the loaded scenes refresh. Before the wake both tables
 * are empty, so lookups fail.
 */
#include "game/puzzles/framework/PuzzleStateRegistry.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/puzzles/framework/PuzzleStateRegistryState.h"

namespace cindral {

namespace {
engine::Ref<PuzzleStateRegistry> g_puzzle_state_registry;
constexpr const char* kMissingKey = "The puzzle state registry holds no state for ";
constexpr const char* kNameSeparator = " / ";
}  // namespace

PuzzleStateRegistry* PuzzleStateRegistry::Instance() { return g_puzzle_state_registry.Get(); }

void PuzzleStateRegistry::Awake() {
  SaveableBehaviour::Awake();
  if (g_puzzle_state_registry && g_puzzle_state_registry.Get() != this) {
    engine::Log::Warning("A second puzzle state registry woke; it replaces the first", this);
  }
  // The newest registry to wake becomes the instance, even when another is still alive.
  g_puzzle_state_registry = this;
  default_states_ = StateTable();
  for (const PuzzleStateDefinition* definition :
       engine::Resources::LoadAll<PuzzleStateDefinition>(PuzzleStateDefinition::kResourceFolder)) {
    const std::string& key = definition->Key();
    // Skips later assets of the same key before their state is looked at, so a bad value in a
    // duplicate gives no warning.
    if (default_states_.find(key) != default_states_.end()) continue;
    int state = definition->DefaultState();
    if (state < PuzzleItem::kDisabled || state > PuzzleItem::kActive) {
      engine::Log::Warning(engine::Str("The puzzle state definition ", definition->Name(),
                                       " gives the default state ", state,
                                       ", which is not 0, 1 or 2; it starts disabled"),
                           this);
      // The key is stored all the same: a default of 7 becomes 0, and the state can still be set
      // later.
      state = PuzzleItem::kDisabled;
    }
    default_states_[key] = state;
  }
  // A separate copy, so later changes leave the defaults as authored. It also fixes the set of
  // keys, since the other methods only change values of entries already here.
  current_states_ = StateTable(default_states_);
}

void PuzzleStateRegistry::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  // A registry that was replaced must not clear the reference to its successor when it is
  // destroyed.
  if (g_puzzle_state_registry.Get() == this) g_puzzle_state_registry.Reset();
}

// Hands out a pointer to the definition's own key, not a copy, so callers use it at once and do
// not keep it.
const std::string* PuzzleStateRegistry::KeyOf(const PuzzleItem* item) const {
  if (!engine::IsAlive(item)) {
    engine::Log::Error("A puzzle state was asked for a missing puzzle item", this);
    return nullptr;
  }
  const PuzzleStateDefinition* definition = item->StateDefinition();
  if (definition == nullptr) {
    engine::Log::Error(engine::Str("The puzzle item ", item->GetGameObject()->Name(),
                                   " has no puzzle state definition"),
                       item);
    return nullptr;
  }
  return &definition->Key();
}

void PuzzleStateRegistry::LogMissing(const std::string& what) const {
  engine::Log::Error(engine::Str(kMissingKey, what), this);
}

int PuzzleStateRegistry::GetState(const PuzzleItem* item) const {
  const std::string* key = KeyOf(item);
  if (key == nullptr) return 0;
  // Uses find because operator[] would insert a missing key with 0 and so break the fixed set of
  // keys.
  auto it = current_states_.find(*key);
  if (it == current_states_.end()) {
    LogMissing(item->GetGameObject()->Name());
    return 0;
  }
  return it->second;
}

void PuzzleStateRegistry::SetState(const PuzzleItem* item, int state) {
  const std::string* key = KeyOf(item);
  if (key == nullptr) return;
  auto it = current_states_.find(*key);
  if (it == current_states_.end()) {
    LogMissing(item->GetGameObject()->Name());
    return;
  }
  // Changes the table only; the item itself is not told.
  it->second = state;
}

void PuzzleStateRegistry::SetStateByName(std::string_view scene_name, std::string_view object_name,
                                         int state) {
  auto it = current_states_.find(CrossSceneReference::MakeKey(scene_name, object_name));
  if (it == current_states_.end()) {
    LogMissing(engine::Str(scene_name, kNameSeparator, object_name));
    return;
  }
  it->second = state;
}

int PuzzleStateRegistry::GetStateByName(std::string_view scene_name,
                                        std::string_view object_name) const {
  auto it = current_states_.find(CrossSceneReference::MakeKey(scene_name, object_name));
  if (it == current_states_.end()) {
    LogMissing(engine::Str(scene_name, kNameSeparator, object_name));
    // The same 0 stands for a disabled item and for a failed lookup; HasKey tells them apart
    // without logging.
    return 0;
  }
  return it->second;
}

int PuzzleStateRegistry::GetDefaultState(const PuzzleItem* item) const {
  const std::string* key = KeyOf(item);
  if (key == nullptr) return 0;
  auto it = default_states_.find(*key);
  if (it == default_states_.end()) {
    LogMissing(item->GetGameObject()->Name());
    return 0;
  }
  return it->second;
}

bool PuzzleStateRegistry::HasKey(const std::string& key) const {
  return current_states_.find(key) != current_states_.end();
}

std::unique_ptr<SavedState> PuzzleStateRegistry::CreateSavedState() {
  return std::make_unique<PuzzleStateRegistryState>();
}

void PuzzleStateRegistry::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  // A record of another type gets only what the base class writes.
  if (auto* record = dynamic_cast<PuzzleStateRegistryState*>(&state))
    record->states = StateTable(current_states_);
}

void PuzzleStateRegistry::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  if (const auto* record = dynamic_cast<const PuzzleStateRegistryState*>(&state)) {
    // Merges rather than replaces: a key the record lacks keeps its current value, which may
    // differ from its default.
    for (const auto& [key, value] : record->states) {
      auto it = current_states_.find(key);
      if (it != current_states_.end()) it->second = value;
    }
  }
  // Set for a record of any type, and before the refreshes below, so that code they run already
  // finds the registry ready with the restored states.
  ready_ = true;
  // Collected first: a refresh may create or destroy objects.
  std::vector<engine::Ref<PuzzleItem>> items;
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    const engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
    if (scene == nullptr) continue;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      for (PuzzleItem* item : root->GetComponentsInChildren<PuzzleItem>(true))
        items.emplace_back(item);
    }
  }
  for (const engine::Ref<PuzzleItem>& ref : items) {
    // An item destroyed by an earlier refresh reads as null here and is skipped.
    if (PuzzleItem* item = ref.Get()) item->RefreshState();
  }
}

void PuzzleStateRegistry::RegisterType(engine::TypeBuilder<PuzzleStateRegistry>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
