/*
 * Copies the flagged multipliers onto an event source once, at start, and leaves the others as
 * they are. Values given before the source's first play last, because that play restores them
 * after its set-up has reset them to 1.
 */
#include "game/audio/AudioEventSourceDefaults.h"

#include "engine/base/Log.h"

namespace cindral {

void AudioEventSourceDefaults::Start() {
  // A source assigned beforehand wins over one found on the same object.
  if (!source_) source_ = GetComponent<AudioEventSource>();
  AudioEventSource* source = source_.Get();
  if (source == nullptr) {
    engine::Log::Error("AudioEventSourceDefaults: no audio event source to give defaults to", this);
    return;
  }
  if (set_volume_) source->SetVolume(volume_);
  if (set_pitch_) source->SetPitch(pitch_);
  if (set_spatial_) source->SetSpatial(spatial_);
}

void AudioEventSourceDefaults::RegisterType(engine::TypeBuilder<AudioEventSourceDefaults>& t) {
  t.Base<engine::Behaviour>()
      .Field("SetVolume", &AudioEventSourceDefaults::set_volume_)
      .Field("Volume", &AudioEventSourceDefaults::volume_)
      .Field("SetPitch", &AudioEventSourceDefaults::set_pitch_)
      .Field("Pitch", &AudioEventSourceDefaults::pitch_)
      .Field("SetSpatial", &AudioEventSourceDefaults::set_spatial_)
      .Field("Spatial", &AudioEventSourceDefaults::spatial_)
      .Field("Source", &AudioEventSourceDefaults::source_);
}

}  // namespace cindral
