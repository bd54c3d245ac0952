#pragma once

#include <string>
#include <vector>

#include "game/nodes/SavedCutsceneWait.h"
#include "game/nodes/SavedGraphVariable.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The graph-state saver's record: its bool, text and int variables, and the cutscene steps
// still waiting for their end (absent from older records, which then wait for none).
struct UScriptStateSaverState : SavedState {
  std::vector<SavedGraphVariable<bool>> bools;
  std::vector<SavedGraphVariable<std::string>> texts;
  std::vector<SavedGraphVariable<int>> ints;
  std::vector<SavedCutsceneWait> waiting_cutscenes;

  static void RegisterFields(SavedStateBuilder<UScriptStateSaverState>& b) {
    b.Base<SavedState>()
        .Field("bools", &UScriptStateSaverState::bools)
        .Field("texts", &UScriptStateSaverState::texts)
        .Field("ints", &UScriptStateSaverState::ints)
        .Field("waitingCutscenes", &UScriptStateSaverState::waiting_cutscenes);
  }
};

}  // namespace cindral
