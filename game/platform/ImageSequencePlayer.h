#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// A flip-book video on a material, played from texture sheets. Here only its playback state:
// playing is the component's enabled flag, and Play starts again from the first frame; the
// sheets, layers and texture cache come with the platform-services issue.
class ImageSequencePlayer : public engine::Behaviour {
 public:
  void Start() override;

  // From the first frame: no sheet shown yet, the phase starting now; enables the component.
  void Play();
  void Stop() { SetEnabled(false); }
  bool IsPlaying() const { return Enabled(); }

  int CurrentSheet() const { return current_sheet_; }
  float PhaseStart() const { return phase_start_; }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }
  // While set, only the loop is played: preloading skips the intro frames.
  bool LoopOnly() const { return loop_only_; }
  void SetLoopOnly(bool loop_only) { loop_only_ = loop_only; }

  static void RegisterType(engine::TypeBuilder<ImageSequencePlayer>& t);

 private:
  bool play_on_start_ = true;
  bool loop_only_ = false;
  float phase_start_ = 0.0f;
  int current_sheet_ = -1;
};

}  // namespace cindral
