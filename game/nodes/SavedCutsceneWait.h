#pragma once

#include <string>

#include "engine/base/FieldInfo.h"

namespace cindral {

// A Trigger Cutscene step of a script graph that still waited for its cutscene's end when the
// game was saved: the nested graph's path (as the saved variables key it), the step's label and
// its place in the controller's line (0 playing, 1 first queued, ...; -1 when it was ending).
struct SavedCutsceneWait {
  std::string Key;
  std::string Step;
  int Place = -1;

  static void RegisterStruct(engine::StructBuilder<SavedCutsceneWait>& b) {
    b.Field("Key", &SavedCutsceneWait::Key)
        .Field("Step", &SavedCutsceneWait::Step)
        .Field("Place", &SavedCutsceneWait::Place);
  }
};

}  // namespace cindral
