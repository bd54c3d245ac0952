#pragma once

#include <string>

#include "game/frontend/XmlSerializableDictionary.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The registry's saved record: a copy of every key's current puzzle state.
struct PuzzleStateRegistryState : SavedState {
  XmlSerializableDictionary<std::string, int> states;

  static void RegisterFields(SavedStateBuilder<PuzzleStateRegistryState>& b) {
    b.Base<SavedState>().Field("states", &PuzzleStateRegistryState::states);
  }
};

}  // namespace cindral
