#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"

namespace engine {

class AudioSource;

// Plays a sound for the span of the clip through an AudioSource on the clip's object (added
// when missing): it starts on entering, follows a scrubbed playhead, and stops on leaving,
// running back over its start or the cutscene stopping. Skipping to the end plays nothing.
// `clip` names the sound for tools; `audioClip` is the sound itself.
class CutsceneAudioClip : public CutsceneClip {
 public:
  CutsceneAudioClip();
  ~CutsceneAudioClip() override;

  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  AudioClip* Sound() const { return sound_.Get(); }
  void SetSound(AudioClip* sound) { sound_ = sound; }
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  bool IsSounding() const { return sounding_; }
  float PlaybackTime() const { return playback_time_; }
  int PlayCount() const { return play_count_; }
  // The source it plays through, once it has played.
  AudioSource* Source() const { return source_.Get(); }

  std::string Info() const override;

  static void RegisterType(TypeBuilder<CutsceneAudioClip>& t);

 protected:
  void OnEnter() override;
  void OnUpdate(float time, float previous_time) override;
  void OnExit() override;
  void OnReverse() override;

 private:
  void Silence();

  std::string clip_;
  Ref<AudioClip> sound_;
  float volume_ = 1.0f;
  bool sounding_ = false;
  float playback_time_ = 0.0f;
  int play_count_ = 0;
  Ref<AudioSource> source_;
};

}  // namespace engine
