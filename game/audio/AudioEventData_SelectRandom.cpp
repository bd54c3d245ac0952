/*
 * Supplies the random-choice event asset: it makes the player that draws an entry for a play,
 * finds the entry whose volume and pitch multipliers belong to a clip, and binds the field names
 * that asset files use.
 */
#include "game/audio/AudioEventData_SelectRandom.h"

#include "game/audio/AudioEventPlayer_SelectRandom.h"

namespace cindral {

// One default entry is present from the start, so a new asset's list is not empty.
AudioEventData_SelectRandom::AudioEventData_SelectRandom() : entries_(1) {}

// The result points into entries_, so it must not be kept across SetEntries.
const AudioClipEntry* AudioEventData_SelectRandom::FindEntry(const engine::AudioClip* clip) const {
  for (const AudioClipEntry& entry : entries_) {
    if (entry.clip.Get() == clip) return &entry;
  }
  return nullptr;
}

std::unique_ptr<AudioEventPlayer> AudioEventData_SelectRandom::CreatePlayer(
    GameObjectPool& player_pool, engine::Transform* parent) {
  return std::make_unique<AudioEventPlayer_SelectRandom>(this, player_pool, parent);
}

void AudioEventData_SelectRandom::RegisterType(
    engine::TypeBuilder<AudioEventData_SelectRandom>& t) {
  t.Base<AudioEventData>()
      .Field("Entries", &AudioEventData_SelectRandom::entries_)
      .Field("RandomisePitch", &AudioEventData_SelectRandom::randomise_pitch_)
      .Field("PitchRange", &AudioEventData_SelectRandom::pitch_range_)
      .Field("RandomiseVolume", &AudioEventData_SelectRandom::randomise_volume_)
      .Field("VolumeRange", &AudioEventData_SelectRandom::volume_range_)
      .Field("RandomiseStartTime", &AudioEventData_SelectRandom::randomise_start_time_)
      .Field("StartTimeRange", &AudioEventData_SelectRandom::start_time_range_);
}

}  // namespace cindral
