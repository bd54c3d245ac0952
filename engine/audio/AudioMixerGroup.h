#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"

namespace engine {

class AudioMixer;

// One output group of a mixer (a data asset of its own; its mixer lists it). Sources routed to
// it take its volume, which a mixer parameter may drive (snapshots and exposed values).
class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup() = default;
  explicit AudioMixerGroup(std::string name) : Object(std::move(name)) {}

  // The mixer whose group list holds this group; null until such a mixer is loaded.
  AudioMixer* Mixer() const { return mixer_.Get(); }

  // The mixer parameter that is this group's volume in decibels; empty for a fixed 0 dB.
  const std::string& VolumeParameter() const { return volume_parameter_; }
  void SetVolumeParameter(std::string name) { volume_parameter_ = std::move(name); }
  // The group's volume in decibels now (0 without a mixer or parameter).
  float Volume() const;
  // The same as a linear gain: 10^(dB / 20), and 0 at -80 dB or below.
  float Gain() const;

  static void RegisterType(TypeBuilder<AudioMixerGroup>& t);

 private:
  friend class AudioMixer;

  Ref<AudioMixer> mixer_;
  std::string volume_parameter_;
};

}  // namespace engine
