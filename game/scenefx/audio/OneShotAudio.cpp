/*
 * Plays a random clip from a list on one audio source, at most once per minimum interval and after
 * an optional delay. Start can trigger the first play and use the returned length to time the
 * object's destruction.
 */
#include "game/scenefx/audio/OneShotAudio.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameUtils.h"

namespace cindral {

void OneShotAudio::Start() {
  if (source_.Get() == nullptr) source_ = GetComponent<engine::AudioSource>();
  if (!play_on_start_) return;
  float length = PlayIfIntervalPassed();
  // The length includes the delay: a 2 s clip delayed by 0.5 s removes the object after 2.6 s.
  if (destroy_when_done_) engine::Destroy(GetGameObject(), length + 0.1f);
}

float OneShotAudio::PlayIfIntervalPassed() {
  float now = engine::Time::CurrentTime();
  // A call exactly at the end of the interval is still refused, and 0 tells the caller that
  // nothing was started.
  if (!(now > last_play_time_ + min_interval_)) return 0.0f;
  // Noted before the source check, so a missing source is logged once per interval, not on each
  // call.
  last_play_time_ = now;
  engine::AudioSource* source = source_.Get();
  if (source == nullptr) {
    engine::Log::Error(
        engine::Str("OneShotAudio '", GetGameObject()->Name(), "': no audio source to play on"),
        this);
    return 0.0f;
  }
  engine::AudioClip* clip = GameUtils::RandomElement(clips_).Get();
  source->SetClip(clip);
  source->SetVolume(volume_);
  if (delay_ > 0.0f) {
    StartCoroutine(PlayAfter(delay_));
  } else {
    source->Play();
  }
  return (clip != nullptr ? clip->Length() : 0.0f) + delay_;
}

engine::Coroutine OneShotAudio::PlayAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The source may have been destroyed during the wait, so it is looked up again.
  if (engine::AudioSource* source = source_.Get()) source->Play();
}

// Still false while a delayed play waits.
bool OneShotAudio::IsPlaying() const {
  engine::AudioSource* source = source_.Get();
  return source != nullptr && source->IsPlaying();
}

void OneShotAudio::RegisterType(engine::TypeBuilder<OneShotAudio>& t) {
  using C = OneShotAudio;
  t.Base<engine::Behaviour>()
      .Field("clips", &C::clips_)
      .Field("playOnStart", &C::play_on_start_)
      .Field("delay", &C::delay_)
      .Field("destroyWhenDone", &C::destroy_when_done_)
      .Field("volume", &C::volume_)
      .Field("minInterval", &C::min_interval_)
      .Field("source", &C::source_)
      .Message("PlayIfIntervalPassed", &C::PlayIfIntervalPassed);
}

}  // namespace cindral
