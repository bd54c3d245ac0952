/*
 * Runs an audio event source through fade-in, hold and fade-out from a single clock, elapsed_,
 * which Update advances by the frame time. Play rewinds the clock and switches the component on;
 * Stop merely shifts the clock or the length, and later updates carry out the fade and switch the
 * component off. Loading brings back the switch, clock and length and sets restored_, so that a
 * later Start does not reset them.
 */
#include "game/audio/SaveableAudioEventPlayer.h"

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

namespace {
// A source this quiet at the end of the fade-out is stopped.
constexpr float kSilentVolume = 0.05f;
}  // namespace

void SaveableAudioEventPlayer::SetTimes(float fade_in, float length, float fade_out) {
  fade_in_time_ = fade_in;
  length_ = length;
  fade_out_time_ = fade_out;
}

void SaveableAudioEventPlayer::Start() {
  ResolveSource();
  // A restored player keeps its state.
  if (restored_) return;
  // Off first: Play does nothing while the component is on, which it is during its start.
  SetEnabled(false);
  if (play_on_start_) Play();
}

void SaveableAudioEventPlayer::Play() {
  if (Enabled()) return;
  elapsed_ = 0.0f;
  // The largest float keeps the hold from ending by itself; Stop pulls length_ back to the clock.
  if (loop_until_stopped_) length_ = std::numeric_limits<float>::max();
  if (AudioEventSource* source = ResolveSource()) {
    source->Play();
    // Without a fade-in the sound must start at full volume here, since it would otherwise be
    // silent until the next Update.
    source->SetVolume(fade_in_time_ > 0.0f ? 0.0f : volume_);
  }
  SetEnabled(true);
}

void SaveableAudioEventPlayer::Stop() {
  if (loop_until_stopped_) length_ = elapsed_;
  // With length 5 and fade-out 1, a stop at 1 s sets the clock to 4: full volume until 5, silence
  // by 6. A clock already past 4 is not turned back.
  if (elapsed_ < length_ - fade_out_time_) elapsed_ = length_ - fade_out_time_;
  SetEnabled(true);
}

void SaveableAudioEventPlayer::Update() {
  AudioEventSource* source = ResolveSource();
  // Returns before the clock moves, so time without a source does not count.
  if (source == nullptr) return;
  elapsed_ += engine::Time::DeltaTime();
  if (fade_in_time_ > 0.0f && elapsed_ <= fade_in_time_) {
    source->SetVolume(Mathf::Lerp(0.0f, volume_, elapsed_ / fade_in_time_));
  } else if (elapsed_ <= length_ - fade_out_time_) {
    source->SetVolume(volume_);
  } else {
    // Holds until Length, then falls to 0 over the fade-out time.
    float t = fade_out_time_ > 0.0f ? (elapsed_ - length_) / fade_out_time_ : 1.0f;
    // With length 5 and fade-out 1, t is 0.5 at 5.5 s and the volume is halved. With no fade-out t
    // is 1 and the sound ends at once.
    source->SetVolume(Mathf::Lerp(volume_, 0.0f, t));
    if (source->Volume() < kSilentVolume) {
      source->Stop();
      SetEnabled(false);
    }
  }
}

std::unique_ptr<SavedState> SaveableAudioEventPlayer::CreateSavedState() {
  // Has to be the derived state: SaveState and LoadState cast to it and otherwise handle just the
  // base part.
  return std::make_unique<SaveableAudioEventPlayerState>();
}

void SaveableAudioEventPlayer::SaveState(SavedState& state) {
  AudioEventSourceSaver::SaveState(state);
  auto* saved = dynamic_cast<SaveableAudioEventPlayerState*>(&state);
  if (saved == nullptr) return;
  saved->enabled = Enabled();
  saved->elapsed = elapsed_;
  saved->length = length_;
}

void SaveableAudioEventPlayer::LoadState(const SavedState& state, int version) {
  AudioEventSourceSaver::LoadState(state, version);
  const auto* saved = dynamic_cast<const SaveableAudioEventPlayerState*>(&state);
  if (saved == nullptr) return;
  restored_ = true;
  SetEnabled(saved->enabled);
  elapsed_ = saved->elapsed;
  length_ = saved->length;
}

void SaveableAudioEventPlayer::RegisterType(engine::TypeBuilder<SaveableAudioEventPlayer>& t) {
  t.Base<AudioEventSourceSaver>()
      .Field("FadeInTime", &SaveableAudioEventPlayer::fade_in_time_)
      .Field("Length", &SaveableAudioEventPlayer::length_)
      .Field("LoopUntilStopped", &SaveableAudioEventPlayer::loop_until_stopped_)
      .Field("FadeOutTime", &SaveableAudioEventPlayer::fade_out_time_)
      .Field("Volume", &SaveableAudioEventPlayer::volume_)
      .Field("PlayOnStart", &SaveableAudioEventPlayer::play_on_start_)
      .Field("Elapsed", &SaveableAudioEventPlayer::elapsed_);
}

}  // namespace cindral
