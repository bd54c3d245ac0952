#pragma once

#include <vector>

#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// Every blend-shape weight of a skinned mesh, in shape order.
struct BlendShapeSaverState : SavedState {
  std::vector<float> weights;

  static void RegisterFields(SavedStateBuilder<BlendShapeSaverState>& b) {
    b.Base<SavedState>().Field("weights", &BlendShapeSaverState::weights);
  }
};

}  // namespace cindral
