#pragma once

#include "game/audio/AudioEventData.h"

namespace cindral {

// An event that plays a start clip once and then loops a second clip.
class AudioEventData_StartAndLoop : public AudioEventData {
 public:
  const AudioClipEntry& StartEntry() const { return start_entry_; }
  void SetStartEntry(AudioClipEntry entry) { start_entry_ = std::move(entry); }
  const AudioClipEntry& LoopEntry() const { return loop_entry_; }
  void SetLoopEntry(AudioClipEntry entry) { loop_entry_ = std::move(entry); }

  // The start entry when its clip matches, else the loop entry when its clip matches.
  const AudioClipEntry* FindEntry(const engine::AudioClip* clip) const override;
  std::unique_ptr<AudioEventPlayer> CreatePlayer(GameObjectPool& player_pool,
                                                 engine::Transform* parent) override;

  static void RegisterType(engine::TypeBuilder<AudioEventData_StartAndLoop>& t);

 private:
  AudioClipEntry start_entry_;
  AudioClipEntry loop_entry_;
};

}  // namespace cindral
