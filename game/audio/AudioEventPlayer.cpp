/*
 * Drives one pooled audio source on behalf of an event asset. The constructor borrows the source,
 * TryPlay passes the event's gate and hands over to the concrete Play, and ApplyEntry prepares the
 * source for it. Release must be called with the pool to give the object back, as the destructor
 * does not do so. Event and source may each be gone at any time, so the methods check for null
 * before use.
 */
#include "game/audio/AudioEventPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventData.h"
#include "game/core/GameObjectPool.h"

namespace cindral {

AudioEventPlayer::AudioEventPlayer(AudioEventData* data, GameObjectPool& player_pool,
                                   engine::Transform* parent)
    : data_(data) {
  engine::GameObject* object = player_pool.Get();
  engine::AudioSource* source =
      object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
  if (source == nullptr) {
    engine::Log::Error(engine::Str(
        "The audio player pool '", player_pool.Name(), "' gave no audio source; the event '",
        data != nullptr ? data->Name() : std::string("null"), "' stays silent"));
    // An object without an audio source still came out of the pool, so it goes back. source_ stays
    // null, which turns later calls into no-ops.
    if (object != nullptr) player_pool.Return(object);
    return;
  }
  source_ = source;
  // A pooled source may still carry the clip and loop flag of its last use.
  source->SetClip(nullptr);
  source->SetLoop(false);
  engine::Transform* transform = object->GetTransform();
  transform->SetParent(parent);
  // Set after the parent, so the zero offset is relative to the new parent.
  transform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
}

AudioEventPlayer::~AudioEventPlayer() = default;

bool AudioEventPlayer::TryPlay(float volume, float pitch, float spatial) {
  AudioEventData* data = data_.Get();
  if (data == nullptr || !data->TryStartPlay()) return false;
  Play(volume, pitch, spatial);
  return true;
}

void AudioEventPlayer::Release(GameObjectPool& player_pool) {
  engine::AudioSource* source = source_.Get();
  if (source != nullptr) {
    source->Stop();
    // The clip is cleared before the object returns to the pool. With source_ reset afterwards, a
    // second Release does nothing.
    source->SetClip(nullptr);
    player_pool.Return(source->GetGameObject());
  }
  source_.Reset();
}

float AudioEventPlayer::Volume() const {
  engine::AudioSource* source = source_.Get();
  return source != nullptr ? source->Volume() : 0.0f;
}

float AudioEventPlayer::Pitch() const {
  engine::AudioSource* source = source_.Get();
  return source != nullptr ? source->Pitch() : 0.0f;
}

float AudioEventPlayer::Spatial() const {
  engine::AudioSource* source = source_.Get();
  return source != nullptr ? source->SpatialBlend() : 0.0f;
}

// Computed afresh from the event and entry, never from the source's current value, so repeated
// calls do not compound. Multiplier 0.5, event 0.8, entry 0.5 and factor 1 give 0.2.
void AudioEventPlayer::SetVolume(float volume) {
  engine::AudioSource* source = source_.Get();
  AudioEventData* data = data_.Get();
  if (source == nullptr || data == nullptr || !source->IsPlaying()) return;
  const AudioClipEntry* entry = data->FindEntry(source->Clip());
  // A clip that belongs to no entry counts as multiplier 1.
  float entry_volume = entry != nullptr ? entry->volume : 1.0f;
  source->SetVolume(volume * data->Volume() * entry_volume * VolumeFactor());
}

void AudioEventPlayer::SetPitch(float pitch) {
  engine::AudioSource* source = source_.Get();
  AudioEventData* data = data_.Get();
  if (source == nullptr || data == nullptr || !source->IsPlaying()) return;
  const AudioClipEntry* entry = data->FindEntry(source->Clip());
  float entry_pitch = entry != nullptr ? entry->pitch : 1.0f;
  source->SetPitch(pitch * data->Pitch() * entry_pitch * PitchFactor());
}

void AudioEventPlayer::SetSpatial(float spatial) {
  engine::AudioSource* source = source_.Get();
  AudioEventData* data = data_.Get();
  if (source == nullptr || data == nullptr || !source->IsPlaying()) return;
  source->SetSpatialBlend(spatial * data->SpatialBlend());
}

bool AudioEventPlayer::IsPlaying() const {
  engine::AudioSource* source = source_.Get();
  return source != nullptr && source->IsPlaying();
}

void AudioEventPlayer::Stop() {
  if (engine::AudioSource* source = source_.Get()) source->Stop();
}

void AudioEventPlayer::Pause() {
  if (engine::AudioSource* source = source_.Get()) source->Pause();
}

void AudioEventPlayer::UnPause() {
  if (engine::AudioSource* source = source_.Get()) source->UnPause();
}

bool AudioEventPlayer::UsesScaledTime() const {
  AudioEventData* data = data_.Get();
  return data != nullptr && data->UsesScaledTime();
}

void AudioEventPlayer::ApplyEntry(const AudioClipEntry* entry) {
  engine::AudioSource* source = source_.Get();
  AudioEventData* data = data_.Get();
  if (entry == nullptr || source == nullptr || data == nullptr) return;
  if (source->Clip() != entry->clip.Get()) source->SetClip(entry->clip.Get());
  // Must come before the two multiplications: it overwrites volume and pitch with the event's
  // values. Event volume 0.8 and entry volume 0.5 then give 0.4 on every play, not a shrinking
  // product.
  data->ApplyTo(*source);
  source->SetVolume(source->Volume() * entry->volume);
  source->SetPitch(source->Pitch() * entry->pitch);
}

}  // namespace cindral
