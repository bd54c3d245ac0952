/*
 * Reads a group's decibel volume from the mixer's parameter on every call and converts it to a
 * linear gain; with no mixer, name or known parameter that is 0 dB, a gain of 1.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioMixerGroup::Volume() const {
  AudioMixer* mixer = mixer_.Get();
  if (mixer == nullptr || volume_parameter_.empty()) return 0.0f;
  float value = 0.0f;
  return mixer->TryGetParameter(volume_parameter_, value) ? value : 0.0f;
}

float AudioMixerGroup::Gain() const {
  float db = Volume();
  // The cut-off gives exact silence, which the power never reaches; above it, -20 dB gives 10^-1 =
  // 0.1.
  if (db <= AudioMixer::kSilentDecibels) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

void AudioMixerGroup::RegisterType(TypeBuilder<AudioMixerGroup>& t) {
  t.Field("volumeParameter", &AudioMixerGroup::volume_parameter_);
}

}  // namespace engine
