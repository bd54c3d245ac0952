#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace engine {

// Plays a sound, by clip name, for the span of the clip. A stand-in until the audio library is
// wired in: it keeps whether it is sounding, where in the sound it is and how often it started.
// Skipping to the end plays nothing.
class CutsceneAudioClip : public CutsceneClip {
 public:
  CutsceneAudioClip();
  ~CutsceneAudioClip() override;

  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  bool IsSounding() const { return sounding_; }
  float PlaybackTime() const { return playback_time_; }
  int PlayCount() const { return play_count_; }

  std::string Info() const override;

  static void RegisterType(TypeBuilder<CutsceneAudioClip>& t);

 protected:
  void OnEnter() override;
  void OnUpdate(float time, float previous_time) override;
  void OnExit() override;
  void OnReverse() override;

 private:
  std::string clip_;
  float volume_ = 1.0f;
  bool sounding_ = false;
  float playback_time_ = 0.0f;
  int play_count_ = 0;
};

}  // namespace engine
