#pragma once

#include <string>

#include "game/frontend/XmlSerializableDictionary.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The sub-level manager's saved record: every area's state by scene name.
struct SubLevelManagerState : SavedState {
  XmlSerializableDictionary<std::string, int> states;

  static void RegisterFields(SavedStateBuilder<SubLevelManagerState>& b) {
    b.Base<SavedState>().Field("states", &SubLevelManagerState::states);
  }
};

}  // namespace cindral
