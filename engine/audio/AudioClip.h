#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"

namespace engine {

// A sound asset. Headless: it holds what a mixer needs to schedule it (length, sample rate,
// channel count), no samples. Loads through Resources as a data asset:
//   {"type": "AudioClip", "fields": {"name": "Bell", "length": 1.5, "frequency": 44100,
//    "channels": 2}}
class AudioClip : public Object {
 public:
  static constexpr int kDefaultFrequency = 44100;

  AudioClip() = default;
  // Bad values are replaced as the setters do.
  AudioClip(std::string name, float length, int frequency = kDefaultFrequency, int channels = 1);

  // Seconds; a negative or non-finite value becomes 0 with a warning.
  float Length() const { return length_; }
  void SetLength(float seconds);
  // Samples per second; a non-positive value becomes 44100 with a warning.
  int Frequency() const { return frequency_; }
  void SetFrequency(int frequency);
  // A value below 1 becomes 1 with a warning.
  int Channels() const { return channels_; }
  void SetChannels(int channels);
  // Sample frames: length x frequency, rounded down.
  int Samples() const;

  static void RegisterType(TypeBuilder<AudioClip>& t);

 private:
  float length_ = 0.0f;
  int frequency_ = kDefaultFrequency;
  int channels_ = 1;
};

}  // namespace engine
