/*
 * Holds a sound's length, sample rate and channel count, and works out its sample frames from
 * them. The constructor and the registered properties go through the same setters, so values from
 * code and from data files are corrected alike.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : Object(std::move(name)) {
  // The base class already has the name by now, so warnings from these setters can show it.
  SetLength(length);
  SetFrequency(frequency);
  SetChannels(channels);
}

void AudioClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Warning(Str("AudioClip '", Name(), "': the length ", seconds, " is not valid; using 0"),
                 this);
    seconds = 0.0f;
  }
  length_ = seconds;
}

void AudioClip::SetFrequency(int frequency) {
  if (frequency <= 0) {
    Log::Warning(Str("AudioClip '", Name(), "': the frequency ", frequency, " is not valid; using ",
                     kDefaultFrequency),
                 this);
    frequency = kDefaultFrequency;
  }
  frequency_ = frequency;
}

void AudioClip::SetChannels(int channels) {
  if (channels < 1) {
    Log::Warning(
        Str("AudioClip '", Name(), "': the channel count ", channels, " is not valid; using 1"),
        this);
    channels = 1;
  }
  channels_ = channels;
}

int AudioClip::Samples() const {
  // Multiplies in double because a float cannot hold every whole number above 16777216, which
  // 44100 Hz passes after about 380 seconds. For example, 1.5 seconds at 22050 Hz gives 33075.
  return static_cast<int>(std::floor(static_cast<double>(length_) * frequency_));
}

void AudioClip::RegisterType(TypeBuilder<AudioClip>& t) {
  t.Property("name", &Object::Name, &Object::SetName)
      .Property("length", &AudioClip::Length, &AudioClip::SetLength)
      .Property("frequency", &AudioClip::Frequency, &AudioClip::SetFrequency)
      .Property("channels", &AudioClip::Channels, &AudioClip::SetChannels);
}

}  // namespace engine
