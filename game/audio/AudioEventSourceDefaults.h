#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

// Gives an event source its volume, pitch and spatial multipliers at start, each only when
// its flag is set.
class AudioEventSourceDefaults : public engine::Behaviour {
 public:
  void SetVolumeDefault(float volume) {
    set_volume_ = true;
    volume_ = volume;
  }
  void SetPitchDefault(float pitch) {
    set_pitch_ = true;
    pitch_ = pitch;
  }
  void SetSpatialDefault(float spatial) {
    set_spatial_ = true;
    spatial_ = spatial;
  }

  void Start() override;

  static void RegisterType(engine::TypeBuilder<AudioEventSourceDefaults>& t);

 private:
  bool set_volume_ = false;
  float volume_ = 1.0f;
  bool set_pitch_ = false;
  float pitch_ = 1.0f;
  bool set_spatial_ = false;
  float spatial_ = 1.0f;
  engine::Ref<AudioEventSource> source_;  // the object's own when not set
};

}  // namespace cindral
