#pragma once

#include <vector>

#include "game/nodes/CrossSceneEventRecord.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The fired events in firing order, each with the scenes it reached.
struct CrossSceneEventManagerState : SavedState {
  std::vector<CrossSceneEventRecord> records;

  static void RegisterFields(SavedStateBuilder<CrossSceneEventManagerState>& b) {
    b.Base<SavedState>().Field("Records", &CrossSceneEventManagerState::records);
  }
};

}  // namespace cindral
