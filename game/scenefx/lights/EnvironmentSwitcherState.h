#pragma once

#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The environment switcher's current preset (-1 for none) and whether it was enabled.
struct EnvironmentSwitcherState : SavedState {
  int preset = -1;
  bool enabled = true;

  static void RegisterFields(SavedStateBuilder<EnvironmentSwitcherState>& b) {
    b.Base<SavedState>()
        .Field("Preset", &EnvironmentSwitcherState::preset)
        .Field("Enabled", &EnvironmentSwitcherState::enabled);
  }
};

}  // namespace cindral
