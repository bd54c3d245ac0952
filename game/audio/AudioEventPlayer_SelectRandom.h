#pragma once

#include "game/audio/AudioEventData_SelectRandom.h"
#include "game/audio/AudioEventPlayer.h"

namespace cindral {

// Plays one entry of a select-random event per play, never the entry it played last, with the
// event's optional random pitch, volume and start time.
class AudioEventPlayer_SelectRandom : public AudioEventPlayer {
 public:
  AudioEventPlayer_SelectRandom(AudioEventData* data, GameObjectPool& player_pool,
                                engine::Transform* parent);

  // The event, or null when it is of the other kind (or gone).
  AudioEventData_SelectRandom* TypedData() const;

  int LastIndex() const { return last_index_; }
  // The drawn factors, or 1 when not drawn (a draw of 0 also counts as none).
  float RandomVolumeFactor() const { return random_volume_ > 0.0f ? random_volume_ : 1.0f; }
  float RandomPitchFactor() const { return random_pitch_ > 0.0f ? random_pitch_ : 1.0f; }

  void Play(float volume, float pitch, float spatial) override;

 protected:
  float VolumeFactor() const override { return RandomVolumeFactor(); }
  float PitchFactor() const override { return RandomPitchFactor(); }

 private:
  int NextIndex(int count) const;

  int last_index_ = -1;
  float random_volume_ = -1.0f;
  float random_pitch_ = -1.0f;
};

}  // namespace cindral
