#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace cindral {

// Switches the eyepiece on (mode 0) or off (mode 1) when playback enters the clip, and back
// when playback runs backwards over its start. Only while the game plays, never in a preview.
class CutsceneGogglesClip : public engine::CutsceneClip {
 public:
  static constexpr int kSwitchOn = 0;
  static constexpr int kSwitchOff = 1;

  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  bool PlayAudio() const { return play_audio_; }
  void SetPlayAudio(bool play) { play_audio_ = play; }

  std::string Info() const override;

  static void RegisterType(engine::TypeBuilder<CutsceneGogglesClip>& t);

 protected:
  void OnEnter() override;
  void OnReverse() override;

 private:
  // On or off by the mode, reversed when undoing; other modes do nothing.
  void Apply(bool undo);

  int mode_ = kSwitchOn;
  bool play_audio_ = true;
};

}  // namespace cindral
