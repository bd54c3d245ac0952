#pragma once

#include <string>

#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// A face's saved lock flag and, when the face saves it, its parent face's component path.
struct FaceSavedState : SavedState {
  bool locked = true;
  std::string parent_face;

  static void RegisterFields(SavedStateBuilder<FaceSavedState>& b) {
    b.Base<SavedState>()
        .Field("Locked", &FaceSavedState::locked)
        .Field("ParentFace", &FaceSavedState::parent_face);
  }
};

}  // namespace cindral
