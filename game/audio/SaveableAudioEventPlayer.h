#pragma once

#include <memory>

#include "game/audio/AudioEventSourceSaver.h"

namespace cindral {

// What is saved of a timed player besides its source: whether it was fading and how far, and
// its length (a loop that plays until stopped changes it).
struct SaveableAudioEventPlayerState : AudioEventSourceSaverState {
  bool enabled = false;
  float elapsed = 0.0f;
  float length = 1.0f;

  static void RegisterFields(SavedStateBuilder<SaveableAudioEventPlayerState>& b) {
    b.Base<AudioEventSourceSaverState>()
        .Field("Enabled", &SaveableAudioEventPlayerState::enabled)
        .Field("Elapsed", &SaveableAudioEventPlayerState::elapsed)
        .Field("Length", &SaveableAudioEventPlayerState::length);
  }
};

// Plays an event source with a fade-in, a hold until `Length` and a fade-out over
// `FadeOutTime` after it, on scaled time; the component is switched on only while it plays.
// Level scripts call Play and Stop; the state survives a save.
class SaveableAudioEventPlayer : public AudioEventSourceSaver {
 public:
  // Nothing while already playing.
  void Play();
  // Jumps into the fade-out (from now, for a loop that plays until stopped).
  void Stop();

  float Elapsed() const { return elapsed_; }
  float Length() const { return length_; }
  void SetTimes(float fade_in, float length, float fade_out);
  void SetLoopUntilStopped(bool loop) { loop_until_stopped_ = loop; }
  void SetVolume(float volume) { volume_ = volume; }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }

  void Start() override;
  void Update() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SaveableAudioEventPlayer>& t);

 private:
  float fade_in_time_ = 0.0f;
  float length_ = 1.0f;
  bool loop_until_stopped_ = false;
  float fade_out_time_ = 0.0f;
  float volume_ = 1.0f;
  bool play_on_start_ = false;
  float elapsed_ = 0.0f;
  bool restored_ = false;
};

}  // namespace cindral
