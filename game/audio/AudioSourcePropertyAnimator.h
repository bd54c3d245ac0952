#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/materials/MaterialAnimatorBase.h"

namespace cindral {

// One float of a plain audio source (pitch or volume) as an animated value that drivers read
// and write: a float target.
class AudioSourcePropertyAnimator : public MaterialAnimatorBase {
 public:
  enum Property { kPitch = 0, kVolume = 1 };

  // 0 for an unknown property or a missing source (both logged).
  float Value() const;
  float GetValue() override { return Value(); }
  // Nothing for an unknown property or a missing source (both logged).
  void SetValue(float value) override;

  void SetProperty(int property) { property_ = property; }
  void SetAudioSource(engine::AudioSource* source) { audio_source_ = source; }

  static void RegisterType(engine::TypeBuilder<AudioSourcePropertyAnimator>& t);

 private:
  // The source when the property is known; null (logged) otherwise.
  engine::AudioSource* Target() const;

  int property_ = kPitch;
  engine::Ref<engine::AudioSource> audio_source_;
};

}  // namespace cindral
