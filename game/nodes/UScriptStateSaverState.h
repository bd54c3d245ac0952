#pragma once

#include <string>
#include <vector>

#include "game/nodes/SavedGraphVariable.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The graph-state saver's record: its bool, text and int variables.
struct UScriptStateSaverState : SavedState {
  std::vector<SavedGraphVariable<bool>> bools;
  std::vector<SavedGraphVariable<std::string>> texts;
  std::vector<SavedGraphVariable<int>> ints;

  static void RegisterFields(SavedStateBuilder<UScriptStateSaverState>& b) {
    b.Base<SavedState>()
        .Field("bools", &UScriptStateSaverState::bools)
        .Field("texts", &UScriptStateSaverState::texts)
        .Field("ints", &UScriptStateSaverState::ints);
  }
};

}  // namespace cindral
