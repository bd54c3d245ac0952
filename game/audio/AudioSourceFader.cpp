/*
 * Drives the volume of an engine audio source from an elapsed time held by the component. Play
 * resets that time and enables the component, Update advances it and picks fade-in, hold or
 * fade-out from it, and Stop only moves it forward, leaving the new volume to the next Update.
 */
#include "game/audio/AudioSourceFader.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

namespace {
float SmoothStep(float x) { return 3.0f * x * x - 2.0f * x * x * x; }
}  // namespace

void AudioSourceFader::SetTimes(float fade_in, float length, float fade_out) {
  fade_in_time_ = fade_in;
  length_ = length;
  fade_out_time_ = fade_out;
}

void AudioSourceFader::Start() {
  if (play_on_start_) {
    Play();
  } else {
    SetEnabled(false);
  }
}

void AudioSourceFader::Play() {
  elapsed_ = 0.0f;
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (source == nullptr) {
    engine::Log::Error("AudioSourceFader: no audio source on the object; nothing to fade", this);
    return;
  }
  // Set before playback starts, so a source with a fade-in is not heard at full level until the
  // first Update.
  source->SetVolume(fade_in_time_ > 0.0f ? 0.0f : volume_);
  source->Play();
  SetEnabled(true);
}

void AudioSourceFader::Stop() {
  // Stop can only skip ahead: with length 3 and fade-out 1, a call at 0.5 s jumps to 2, while one
  // at 2.5 s leaves the running fade-out as it is.
  if (elapsed_ < length_ - fade_out_time_) elapsed_ = length_ - fade_out_time_;
}

void AudioSourceFader::Update() {
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (source == nullptr) return;
  elapsed_ += engine::Time::DeltaTime();
  float volume;
  if (fade_in_time_ > 0.0f && elapsed_ <= fade_in_time_) {
    // The curve shapes the faded volume, not the factor.
    volume = SmoothStep(Mathf::Lerp(0.0f, volume_, elapsed_ / fade_in_time_));
  } else if (elapsed_ <= length_ - fade_out_time_) {
    volume = volume_;
  } else {
    // With length 3, fade-out 1 and volume 0.8, 2.5 s gives t = 0.5, a faded volume of 0.4 and a
    // level of 0.352. A zero fade-out goes straight to 0 instead of dividing by it.
    float t = fade_out_time_ > 0.0f ? (length_ - elapsed_) / fade_out_time_ : 0.0f;
    volume = SmoothStep(Mathf::Lerp(0.0f, volume_, t));
  }
  source->SetVolume(volume);
}

void AudioSourceFader::RegisterType(engine::TypeBuilder<AudioSourceFader>& t) {
  t.Base<engine::Behaviour>()
      .Field("FadeInTime", &AudioSourceFader::fade_in_time_)
      .Field("Length", &AudioSourceFader::length_)
      .Field("FadeOutTime", &AudioSourceFader::fade_out_time_)
      .Field("Volume", &AudioSourceFader::volume_)
      .Field("PlayOnStart", &AudioSourceFader::play_on_start_)
      .Field("Elapsed", &AudioSourceFader::elapsed_);
}

}  // namespace cindral
