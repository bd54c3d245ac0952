#pragma once

#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The record of components that save their enabled flag and their switch; subclass records
// derive from it (SavedStateBuilder::Base<SaveableEnabledState>()) and add their fields after.
struct SaveableEnabledState : SavedState {
  bool engaged = true;
  bool enabled = true;

  static void RegisterFields(SavedStateBuilder<SaveableEnabledState>& b) {
    b.Base<SavedState>()
        .Field("engaged", &SaveableEnabledState::engaged)
        .Field("enabled", &SaveableEnabledState::enabled);
  }
};

// Base of components whose enabled flag and one switch survive a save (the cogs). The base's
// own CreateSavedState saves neither: a subclass that saves returns its own record derived from
// SaveableEnabledState, and its hooks call these first.
class SaveableEnabledBase : public SaveableBehaviour {
 public:
  // Every subclass's Start calls this first.
  void Start() override {}

  bool Engaged() const { return engaged_; }
  void SetEngaged(bool engaged) { engaged_ = engaged; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SaveableEnabledBase>& t);

 private:
  bool engaged_ = true;
};

}  // namespace cindral
