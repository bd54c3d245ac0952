/*
 * Plays one clip and then moves the same audio source on to a second, looping clip by polling in
 * Update. Play and Update both go through Start, which loads an entry and scales it by the
 * caller's multipliers. The paused and played flags let Update tell a start clip that has ended
 * from one that is held or was never played.
 */
#include "game/audio/AudioEventPlayer_StartAndLoop.h"

namespace cindral {

AudioEventPlayer_StartAndLoop::AudioEventPlayer_StartAndLoop(AudioEventData* data,
                                                             GameObjectPool& player_pool,
                                                             engine::Transform* parent)
    : AudioEventPlayer(data, player_pool, parent) {}

AudioEventData_StartAndLoop* AudioEventPlayer_StartAndLoop::TypedData() const {
  return dynamic_cast<AudioEventData_StartAndLoop*>(data_.Get());
}

void AudioEventPlayer_StartAndLoop::Start(const AudioClipEntry& entry, float volume, float pitch,
                                          float spatial) {
  engine::AudioSource* source = Source();
  AudioEventData* data = Data();
  ApplyEntry(&entry);
  // These lines multiply whatever the source holds, so ApplyEntry has to come first; scaling
  // before it would act on the previous clip's values.
  source->SetVolume(source->Volume() * volume);
  source->SetPitch(source->Pitch() * pitch);
  source->SetSpatialBlend(source->SpatialBlend() * (data->SpatialBlend() * spatial));
}

void AudioEventPlayer_StartAndLoop::Play(float volume, float pitch, float spatial) {
  AudioEventData_StartAndLoop* data = TypedData();
  engine::AudioSource* source = Source();
  if (data == nullptr || source == nullptr || source->IsPlaying()) return;
  // Looping follows the event's own setting for the start clip.
  Start(data->StartEntry(), volume, pitch, spatial);
  source->Play();
  paused_ = false;
  played_ = true;
}

void AudioEventPlayer_StartAndLoop::Stop() {
  AudioEventPlayer::Stop();
  paused_ = false;
}

void AudioEventPlayer_StartAndLoop::Pause() {
  AudioEventPlayer::Pause();
  paused_ = true;
}

void AudioEventPlayer_StartAndLoop::UnPause() {
  AudioEventPlayer::UnPause();
  paused_ = false;
}

void AudioEventPlayer_StartAndLoop::Update(float volume, float pitch, float spatial) {
  AudioEventData_StartAndLoop* data = TypedData();
  engine::AudioSource* source = Source();
  if (data == nullptr || source == nullptr || !played_) return;
  if (source->IsPlaying() || paused_) return;
  // Once the loop clip is loaded this no longer matches, so a stopped loop is not started again.
  if (source->Clip() != data->StartEntry().clip.Get()) return;
  Start(data->LoopEntry(), volume, pitch, spatial);
  // Set after Start so that it overrides the event's own loop setting.
  source->SetLoop(true);
  source->Play();
}

}  // namespace cindral
