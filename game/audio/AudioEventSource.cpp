/*
 * Drives a group of players from one set of volume, pitch and spatial multipliers. The first Play
 * asks the audio manager to resolve the reference, and the manager calls back into Setup, which
 * builds the players that later plays reuse. Update advances a running fade-out before it updates
 * the players, so they get the new volume in the same frame. Setup and ReleasePlayers give the
 * players' audio sources back to the pool.
 */
#include "game/audio/AudioEventSource.h"

#include "engine/scene/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameObjectPool.h"

namespace cindral {

AudioEventSource::AudioEventSource() = default;
AudioEventSource::~AudioEventSource() = default;

void AudioEventSource::Start() {
  if (play_on_start_) Play();
}

void AudioEventSource::Play() {
  fade_length_ = 0.0f;
  if (!is_set_up_) {
    AudioManager* manager = AudioManager::Instance();
    // Setting up resets the multipliers; those its owner gave before the first play stay.
    float volume = volume_;
    float pitch = pitch_;
    float spatial = spatial_;
    if (reference_.IsValid() && manager != nullptr) manager->SetupSource(this, reference_);
    // Still not set up means there was no manager or no loaded bank for the reference. Nothing is
    // remembered of the attempt, so the next Play tries again.
    if (!is_set_up_) return;
    volume_ = volume;
    pitch_ = pitch;
    spatial_ = spatial;
  }
  bool started = false;
  // Every player is asked, also after one has started: each has its own gate.
  for (size_t i = 0; i < players_.size(); ++i) {
    bool played = players_[i]->TryPlay(volume_, pitch_, spatial_);
    started = started || played;
  }
  if (started) {
    if (AudioManager* manager = AudioManager::Instance()) manager->RecordPlay(this);
  }
}

void AudioEventSource::Stop() {
  fade_length_ = 0.0f;
  for (auto& player : players_) player->Stop();
}

void AudioEventSource::Pause() {
  for (auto& player : players_) player->Pause();
}

void AudioEventSource::UnPause() {
  for (auto& player : players_) player->UnPause();
}

bool AudioEventSource::IsPlaying() const {
  for (const auto& player : players_) {
    if (player->IsPlaying()) return true;
  }
  return false;
}

bool AudioEventSource::UsesScaledTime() const {
  for (const auto& player : players_) {
    if (player->UsesScaledTime()) return true;
  }
  return false;
}

void AudioEventSource::SetVolume(float volume) {
  fade_length_ = 0.0f;
  ApplyVolume(volume);
}

// Changes the volume without ending a fade. The fade steps in Update need this, because SetVolume
// would cancel the fade at its first step.
void AudioEventSource::ApplyVolume(float volume) {
  volume_ = volume;
  for (auto& player : players_) player->SetVolume(volume);
}

void AudioEventSource::FadeOutAndStop(float seconds) {
  // The negated test also catches NaN, along with zero and negative times.
  if (!(seconds > 0.0f)) {
    SetVolume(0.0f);
    Stop();
    return;
  }
  fade_length_ = seconds;
  fade_elapsed_ = 0.0f;
  // Starting from the current volume means that a second call during a fade continues from the
  // level reached, without a jump.
  fade_from_ = volume_;
}

void AudioEventSource::SetPitch(float pitch) {
  pitch_ = pitch;
  for (auto& player : players_) player->SetPitch(pitch);
}

void AudioEventSource::SetSpatial(float spatial) {
  spatial_ = spatial;
  for (auto& player : players_) player->SetSpatial(spatial);
}

void AudioEventSource::Setup(const AudioBank::EventList& events, GameObjectPool& player_pool,
                             const AudioEventReference& reference) {
  if (AudioManager* manager = AudioManager::Instance()) manager->RegisterSource(this);
  reference_ = reference;
  // Also ends a fade left over from the source's previous use.
  SetVolume(1.0f);
  SetPitch(1.0f);
  SetSpatial(1.0f);
  // Set up again: the old players' audio sources go back rather than linger under this object.
  for (auto& player : players_) player->Release(player_pool);
  players_.clear();
  for (const auto& ref : events) {
    AudioEventData* event = ref.Get();
    // An event that is gone gets no player, so there can be fewer players than list entries.
    if (event == nullptr) continue;
    players_.push_back(event->CreatePlayer(player_pool, GetTransform()));
  }
  // Set even when no player was made, so that later plays do not resolve the reference again.
  is_set_up_ = true;
}

void AudioEventSource::ReleasePlayers(GameObjectPool& player_pool) {
  if (!is_set_up_) return;
  is_set_up_ = false;
  // Stops the players while they still hold their audio sources, and ends a running fade.
  Stop();
  for (auto& player : players_) player->Release(player_pool);
  players_.clear();
}

void AudioEventSource::PlayOneShot(float volume_scale) {
  // The source's own volume counts as well: 0.5 with a scale of 0.5 plays at 0.25. The spatial
  // multiplier is not passed on.
  reference_.PlayAttachedScaled(GetTransform(), {}, volume_ * volume_scale, pitch_);
}

void AudioEventSource::Update() {
  if (fade_length_ > 0.0f) {
    // Unscaled time keeps the fade going while game time is slowed or stopped.
    fade_elapsed_ += engine::Time::UnscaledDeltaTime();
    if (fade_elapsed_ >= fade_length_) {
      ApplyVolume(0.0f);
      // Stop sets the fade length back to 0, which ends the fade. The volume stays at 0 until it
      // is set again.
      Stop();
    } else {
      // A fade from 0.8 over 2 s is at 0.8 x (1 - 0.5 / 2) = 0.6 after half a second.
      ApplyVolume(fade_from_ * (1.0f - fade_elapsed_ / fade_length_));
    }
  }
  for (size_t i = 0; i < players_.size(); ++i) players_[i]->Update(volume_, pitch_, spatial_);
}

void AudioEventSource::OnDestroy() {
  Stop();
  // The players' audio sources are children of this object and go with it.
  players_.clear();
  if (AudioManager* manager = AudioManager::Instance()) manager->ForgetSource(this);
}

void AudioEventSource::RegisterType(engine::TypeBuilder<AudioEventSource>& t) {
  t.Base<engine::Behaviour>()
      .Field("PlayOnStart", &AudioEventSource::play_on_start_)
      .Field("Reference", &AudioEventSource::reference_)
      .Property("Volume", &AudioEventSource::Volume, &AudioEventSource::SetVolume)
      .Property("Pitch", &AudioEventSource::Pitch, &AudioEventSource::SetPitch)
      .Property("Spatial", &AudioEventSource::Spatial, &AudioEventSource::SetSpatial);
}

}  // namespace cindral
