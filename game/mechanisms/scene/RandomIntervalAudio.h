#pragma once

#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"
#include "game/mechanisms/scene/RandomCountdown.h"

namespace cindral {

// Plays an audio event at its object's position after each random interval, while enabled.
// Scene callbacks and animation events start and stop it by name.
class RandomIntervalAudio : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  // A fresh interval, and the component runs.
  void Play();
  void Replay() { Play(); }
  void Stop() { SetEnabled(false); }
  // Multiplies the frame time of the countdown.
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  float Remaining() const { return countdown_.Remaining(); }

  void SetSound(const AudioEventReference& sound) { sound_ = sound; }
  void SetInterval(float min, float max) {
    min_interval_ = min;
    max_interval_ = max;
  }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }

  static void RegisterType(engine::TypeBuilder<RandomIntervalAudio>& t);

 private:
  AudioEventReference sound_;
  float min_interval_ = 5.0f;
  float max_interval_ = 10.0f;
  // Kept for the scene data; the component does not read it.
  float volume_ = 1.0f;
  bool play_on_start_ = false;

  RandomCountdown countdown_;
  float time_scale_ = 1.0f;
};

}  // namespace cindral
