/*
 * Declares a cutscene clip that holds one audio event reference, set in code or through its
 * registered field.
 */
#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

// Plays an audio event, two-dimensional, when playback enters the clip.
class CutsceneAudioEventClip : public engine::CutsceneClip {
 public:
  const AudioEventReference& AudioEvent() const { return audio_event_; }
  void SetAudioEvent(AudioEventReference reference) { audio_event_ = std::move(reference); }

  std::string Info() const override;

  static void RegisterType(engine::TypeBuilder<CutsceneAudioEventClip>& t);

 protected:
  // OnReverse is not overridden, so the clip adds no undo of its own when playback runs backwards.
  void OnEnter() override;

 private:
  AudioEventReference audio_event_;
};

}  // namespace cindral
