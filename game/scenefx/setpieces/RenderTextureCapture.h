#pragma once

#include <memory>

#include "engine/base/TypeRegistry.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/setpieces/CameraMonitorLift.h"

namespace cindral {

// The viewer device's record: switched on, solved, and its local height.
struct RenderTextureCaptureState : SavedState {
  bool on = false;
  bool solved = false;
  float height = 0.0f;

  static void RegisterFields(SavedStateBuilder<RenderTextureCaptureState>& b) {
    b.Base<SavedState>()
        .Field("on", &RenderTextureCaptureState::on)
        .Field("solved", &RenderTextureCaptureState::solved)
        .Field("height", &RenderTextureCaptureState::height);
  }
};

// The anatomical model's viewer device. It is the monitor lift (two capture cameras onto two
// screens, two buttons that move it, its face's focus, a loop while on), switched and marked
// solved by the level graph under the names the graph calls, and saved in a record of its own.
class RenderTextureCapture : public CameraMonitorLift {
 public:
  // On: both screens render at once, the loop starts and, unless solved, the hint's puzzle is
  // active. Off: the loop stops.
  void SetPowered(bool on) { SetActive(on); }
  // Final: lowered at once, the hint's puzzle inactive.
  void SetSolved() { Finish(); }

  bool IsPowered() const { return Active(); }
  bool IsSolved() const { return Finished(); }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  // A record of another type is refused with a warning and changes nothing.
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<RenderTextureCapture>& t);
};

}  // namespace cindral
