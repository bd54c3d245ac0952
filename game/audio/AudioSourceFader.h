#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Fades the plain audio source of its object in, holds it, and fades it out by `Length`, on
// scaled time, through the smooth step 3x^2 - 2x^3 of the faded volume. It never stops the
// source: after `Length` the volume stays 0.
class AudioSourceFader : public engine::Behaviour {
 public:
  // Starts the source from the beginning of the fade and switches the fader on.
  void Play();
  // Jumps into the fade-out, which then ends at `Length`.
  void Stop();

  float Elapsed() const { return elapsed_; }
  void SetTimes(float fade_in, float length, float fade_out);
  void SetVolume(float volume) { volume_ = volume; }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }

  void Start() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<AudioSourceFader>& t);

 private:
  float fade_in_time_ = 0.0f;
  float length_ = 1.0f;
  float fade_out_time_ = 0.0f;
  float volume_ = 1.0f;
  bool play_on_start_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace cindral
