/*
 * Plays a randomly chosen entry of its event on the borrowed source. Play picks an index, lets the
 * base class load the entry, draws pitch, volume and start time, applies the caller's multipliers
 * and starts the source. The last index is remembered between plays to avoid a repeat.
 */
#include "game/audio/AudioEventPlayer_SelectRandom.h"

#include "engine/math/Random.h"

namespace cindral {

AudioEventPlayer_SelectRandom::AudioEventPlayer_SelectRandom(AudioEventData* data,
                                                             GameObjectPool& player_pool,
                                                             engine::Transform* parent)
    : AudioEventPlayer(data, player_pool, parent) {}

// Null when the event is gone or of another kind; Play then does nothing.
AudioEventData_SelectRandom* AudioEventPlayer_SelectRandom::TypedData() const {
  return dynamic_cast<AudioEventData_SelectRandom*>(data_.Get());
}

int AudioEventPlayer_SelectRandom::NextIndex(int count) const {
  if (count <= 0) return -1;
  // The offset is never 0 or count, so it cannot lead back to the same entry. With 3 entries and
  // last index 2, offsets 1 and 2 give 0 and 1. A single entry always gives 0.
  if (last_index_ == -1) return engine::Random::Range(0, count);
  // Never the entry just played when there are two or more.
  return (last_index_ + engine::Random::Range(1, count)) % count;
}

void AudioEventPlayer_SelectRandom::Play(float volume, float pitch, float spatial) {
  AudioEventData_SelectRandom* data = TypedData();
  engine::AudioSource* source = Source();
  if (data == nullptr || source == nullptr || source->IsPlaying()) return;

  const auto& entries = data->Entries();
  int index = NextIndex(static_cast<int>(entries.size()));
  if (index < 0) {
    source->SetClip(nullptr);
  } else {
    last_index_ = index;
    ApplyEntry(&entries[index]);
  }

  // Pitch is drawn before volume.
  random_pitch_ = data->RandomisePitch()
                      ? engine::Random::Range(data->PitchRange().x, data->PitchRange().y)
                      : -1.0f;
  random_volume_ = data->RandomiseVolume()
                       ? engine::Random::Range(data->VolumeRange().x, data->VolumeRange().y)
                       : -1.0f;

  // An empty entry list leaves no clip to take a start time from; it stays silent.
  engine::AudioClip* clip = source->Clip();
  // The range is a fraction of the length: a 2 s clip with range 0.25 to 0.5 starts between 0.5
  // and 1.0 s.
  if (data->RandomiseStartTime() && clip != nullptr) {
    float length = clip->Length();
    source->SetTime(engine::Random::Range(length * data->StartTimeRange().x,
                                          length * data->StartTimeRange().y));
  }

  source->SetVolume(source->Volume() * (RandomVolumeFactor() * volume));
  source->SetPitch(source->Pitch() * (RandomPitchFactor() * pitch));
  source->SetSpatialBlend(source->SpatialBlend() * (data->SpatialBlend() * spatial));
  source->Play();
}

}  // namespace cindral
