#pragma once

#include <memory>

#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved enabled flag and render mode (0 automatic, 1 pixel, 2 vertex) of a light.
struct LightSaverState : SavedState {
  bool light_enabled = true;
  int render_mode = 0;

  static void RegisterFields(SavedStateBuilder<LightSaverState>& b);
};

// Keeps the enabled flag and render mode of the Light on its object through a save and reload.
// Without a Light every operation does nothing.
class LightSaver : public SaveableBehaviour {
 public:
  void SetRenderMode(int render_mode);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<LightSaver>& t);
};

}  // namespace cindral
