#pragma once

#include <string>
#include <vector>

#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// A visibility controller's saved keys: those that hid the object and the savable keys that
// did not.
struct VisibilityControllerState : SavedState {
  std::vector<std::string> hidden_keys;
  std::vector<std::string> shown_keys;

  static void RegisterFields(SavedStateBuilder<VisibilityControllerState>& b) {
    b.Base<SavedState>()
        .Field("HiddenKeys", &VisibilityControllerState::hidden_keys)
        .Field("ShownKeys", &VisibilityControllerState::shown_keys);
  }
};

}  // namespace cindral
