#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/audio/AudioEventData.h"

namespace cindral {

// An event that plays one of several entries per play, never the same twice in a row, with
// optional random pitch, volume and start time. Ranges are (minimum, maximum) in x and y.
class AudioEventData_SelectRandom : public AudioEventData {
 public:
  AudioEventData_SelectRandom();

  const std::vector<AudioClipEntry>& Entries() const { return entries_; }
  void SetEntries(std::vector<AudioClipEntry> entries) { entries_ = std::move(entries); }
  bool RandomisePitch() const { return randomise_pitch_; }
  void SetRandomisePitch(bool on) { randomise_pitch_ = on; }
  const engine::Vector2& PitchRange() const { return pitch_range_; }
  void SetPitchRange(const engine::Vector2& range) { pitch_range_ = range; }
  bool RandomiseVolume() const { return randomise_volume_; }
  void SetRandomiseVolume(bool on) { randomise_volume_ = on; }
  const engine::Vector2& VolumeRange() const { return volume_range_; }
  void SetVolumeRange(const engine::Vector2& range) { volume_range_ = range; }
  bool RandomiseStartTime() const { return randomise_start_time_; }
  void SetRandomiseStartTime(bool on) { randomise_start_time_ = on; }
  // Fractions of the clip's length.
  const engine::Vector2& StartTimeRange() const { return start_time_range_; }
  void SetStartTimeRange(const engine::Vector2& range) { start_time_range_ = range; }

  // The first entry with that clip.
  const AudioClipEntry* FindEntry(const engine::AudioClip* clip) const override;
  std::unique_ptr<AudioEventPlayer> CreatePlayer(GameObjectPool& player_pool,
                                                 engine::Transform* parent) override;

  static void RegisterType(engine::TypeBuilder<AudioEventData_SelectRandom>& t);

 private:
  std::vector<AudioClipEntry> entries_;
  bool randomise_pitch_ = false;
  engine::Vector2 pitch_range_{0.5f, 1.5f};
  bool randomise_volume_ = false;
  engine::Vector2 volume_range_{0.0f, 1.0f};
  bool randomise_start_time_ = false;
  engine::Vector2 start_time_range_{0.0f, 1.0f};
};

}  // namespace cindral
