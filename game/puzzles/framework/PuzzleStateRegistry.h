#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/TypeRegistry.h"
#include "game/frontend/XmlSerializableDictionary.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class PuzzleItem;

// The game scene's single store of puzzle states (0 disabled, 1 locked, 2 active) by
// cross-scene key, so that graphs can set the state of items in areas not loaded and one record
// saves them all. The keys are exactly those of the PuzzleStateDefinition assets found at wake
// (the first asset of a key wins); nothing adds one later. A key it lacks reads as 0 and is
// never stored, with an error naming the object.
//
// Not ready until its saved record is restored or the controller calls SetReady; items
// restored before that refresh when the registry's own record is restored.
class PuzzleStateRegistry : public SaveableBehaviour {
 public:
  using StateTable = XmlSerializableDictionary<std::string, int>;

  // The registry of the running game scene, or null.
  static PuzzleStateRegistry* Instance();

  void Awake() override;
  void OnDestroy() override;

  int GetState(const PuzzleItem* item) const;
  void SetState(const PuzzleItem* item, int state);
  // By the key of (scene name, object name). A loaded item's collider and hint are left alone.
  void SetStateByName(std::string_view scene_name, std::string_view object_name, int state);
  int GetStateByName(std::string_view scene_name, std::string_view object_name) const;
  int GetDefaultState(const PuzzleItem* item) const;

  bool IsReady() const { return ready_; }
  void SetReady() { ready_ = true; }

  bool HasKey(const std::string& key) const;
  const StateTable& CurrentStates() const { return current_states_; }
  const StateTable& DefaultStates() const { return default_states_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  // Overwrites the known keys (unknown ones are dropped silently), becomes ready and refreshes
  // every restored puzzle item of every loaded scene.
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleStateRegistry>& t);

 private:
  // The item's key, or null (logged) when the item has no definition.
  const std::string* KeyOf(const PuzzleItem* item) const;
  void LogMissing(const std::string& what) const;

  StateTable current_states_;
  StateTable default_states_;
  bool ready_ = false;
};

}  // namespace cindral
