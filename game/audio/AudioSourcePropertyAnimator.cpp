/*
 * Maps a generic float value onto the pitch or the volume of an audio source. Reads and writes
 * both go through Target, which checks the setup on each call, so a wrong setting is logged every
 * time the value is used.
 */
#include "game/audio/AudioSourcePropertyAnimator.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

// The property is a plain int that SetProperty and the registered field can set to anything, hence
// the check at use. It comes first, so with both settings wrong only the property is logged.
engine::AudioSource* AudioSourcePropertyAnimator::Target() const {
  if (property_ != kPitch && property_ != kVolume) {
    engine::Log::Error(engine::Str("AudioSourcePropertyAnimator: the property ", property_,
                                   " is not known (0 is pitch, 1 is volume)"),
                       this);
    return nullptr;
  }
  engine::AudioSource* source = audio_source_.Get();
  if (source == nullptr)
    engine::Log::Error("AudioSourcePropertyAnimator: no audio source is set", this);
  return source;
}

float AudioSourcePropertyAnimator::Value() const {
  engine::AudioSource* source = Target();
  if (source == nullptr) return 0.0f;
  // Target has let through just the two known properties, so whatever is not pitch is volume.
  return property_ == kPitch ? source->Pitch() : source->Volume();
}

void AudioSourcePropertyAnimator::SetValue(float value) {
  engine::AudioSource* source = Target();
  if (source == nullptr) return;
  if (property_ == kPitch) {
    source->SetPitch(value);
  } else {
    source->SetVolume(value);
  }
}

void AudioSourcePropertyAnimator::RegisterType(
    engine::TypeBuilder<AudioSourcePropertyAnimator>& t) {
  t.Base<MaterialAnimatorBase>()
      .Field("Property", &AudioSourcePropertyAnimator::property_)
      .Field("AudioSource", &AudioSourcePropertyAnimator::audio_source_);
}

}  // namespace cindral
