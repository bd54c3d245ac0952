#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class GameObject;
}

namespace cindral {

// Captured states by save key. A captured state is never changed afterwards (an entry is only
// ever replaced), so copies of the table share them, also with the save writer's thread.
class CachedStateTable {
 public:
  using Map = std::map<std::string, std::shared_ptr<const SavedState>>;

  const Map& Entries() const { return entries_; }
  const SavedState* Find(const std::string& key) const;
  void Put(const std::string& key, std::unique_ptr<SavedState> state);
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }

  // One <Entry key="..."> with the record's <State> element for each entry.
  void WriteXml(pugi::xml_node node) const;
  // Entries that do not read are skipped with a warning; false when the node holds none of the
  // expected form at all and is not empty.
  bool ReadXml(const pugi::xml_node& node);

 private:
  Map entries_;
};

// The saved record of the cache: its whole table.
struct SubSceneStateCacheState : SavedState {
  CachedStateTable states;

  static void RegisterFields(SavedStateBuilder<SubSceneStateCacheState>& b) {
    b.Base<SavedState>().Field("states", &SubSceneStateCacheState::states);
  }
};

// Scene-wide keeper of the states of groups of objects whose scene is unloaded and loaded
// again (a SubSceneStateRestorer sits at each group's root). It lives in a scene that stays
// loaded and is saved with the game, so the states also survive in the save file.
class SubSceneStateCache : public SaveableBehaviour {
 public:
  // The cache that woke last, or null.
  static SubSceneStateCache* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Stores the full state of every saveable under the root (active objects; restorers left
  // out) under its save key, replacing what the key held.
  void Capture(engine::GameObject* root);
  // Puts back the stored state of every saveable under the root that has an entry, as the save
  // system applies a scene's states: marked fields first, then LoadState.
  void Restore(engine::GameObject* root);

  const CachedStateTable& States() const { return states_; }
  int Version() const { return version_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SubSceneStateCache>& t);

 private:
  CachedStateTable states_;
  int version_ = -1;
};

}  // namespace cindral
