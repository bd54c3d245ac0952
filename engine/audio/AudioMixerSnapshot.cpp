/*
 * Keeps parameter values as a list searched by name, and passes a transition on to the owning
 * mixer with this snapshot as its one target.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

// Overwriting the entry in place keeps one entry per name, which matters because TryGetValue stops
// at the first match.
void AudioMixerSnapshot::SetValue(const std::string& parameter, float value) {
  for (auto& v : values_) {
    if (v.name == parameter) {
      v.value = value;
      return;
    }
  }
  values_.push_back({parameter, value});
}

// On false the caller's value is left as it was.
bool AudioMixerSnapshot::TryGetValue(const std::string& parameter, float& value) const {
  for (const auto& v : values_) {
    if (v.name == parameter) {
      value = v.value;
      return true;
    }
  }
  return false;
}

void AudioMixerSnapshot::TransitionTo(float time_to_reach) {
  AudioMixer* mixer = mixer_.Get();
  if (mixer == nullptr) {
    Log::Error(Str("The snapshot '", Name(), "' belongs to no loaded mixer; cannot transition"),
               this);
    return;
  }
  mixer->TransitionToSnapshots({this}, {1.0f}, time_to_reach);
}

void AudioMixerSnapshot::RegisterType(TypeBuilder<AudioMixerSnapshot>& t) {
  t.Field("values", &AudioMixerSnapshot::values_);
}

}  // namespace engine
