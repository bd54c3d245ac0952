/*
 * Plays a sound each time a RandomCountdown runs out, then spends the following frame on drawing
 * the next interval. Play and Stop work by switching the component on and off, as Update does the
 * counting.
 */
#include "game/mechanisms/scene/RandomIntervalAudio.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void RandomIntervalAudio::Start() {
  if (play_on_start_) {
    Play();
  } else {
    SetEnabled(false);
  }
}

void RandomIntervalAudio::Play() {
  // Drawing here replaces an interval still under way, so a repeated Play restarts the wait.
  countdown_.Draw(min_interval_, max_interval_);
  SetEnabled(true);
}

void RandomIntervalAudio::Update() {
  if (countdown_.NeedsDraw()) {
    countdown_.Draw(min_interval_, max_interval_);
    return;
  }
  // The scale stretches only the count: at 2, an interval of 1 s is over in half a second.
  if (countdown_.Tick(engine::Time::DeltaTime() * time_scale_)) {
    sound_.PlayAt({}, GetTransform()->Position());
  }
}

void RandomIntervalAudio::RegisterType(engine::TypeBuilder<RandomIntervalAudio>& t) {
  using C = RandomIntervalAudio;
  t.Base<engine::Behaviour>()
      .Field("Sound", &C::sound_)
      .Field("MinInterval", &C::min_interval_)
      .Field("MaxInterval", &C::max_interval_)
      .Field("Volume", &C::volume_)
      .Field("PlayOnStart", &C::play_on_start_)
      .Field("TimeScale", &C::time_scale_)
      .Message("Play", &C::Play)
      .Message("Replay", &C::Replay)
      .Message("Stop", &C::Stop);
}

}  // namespace cindral
