#pragma once

#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of every puzzle item: the solved flag and the component's enabled flag.
// Items with more saved data derive their record from it with b.Base<PuzzleItemState>().
struct PuzzleItemState : SavedState {
  bool solved = false;
  bool enabled = false;

  static void RegisterFields(SavedStateBuilder<PuzzleItemState>& b) {
    b.Base<SavedState>()
        .Field("solved", &PuzzleItemState::solved)
        .Field("enabled", &PuzzleItemState::enabled);
  }
};

}  // namespace cindral
