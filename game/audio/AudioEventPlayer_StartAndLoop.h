#pragma once

#include "game/audio/AudioEventData_StartAndLoop.h"
#include "game/audio/AudioEventPlayer.h"

namespace cindral {

// Plays the start clip of a start-and-loop event once, then, in the frame after it ends,
// the loop clip looping. While paused the start clip does not hand over to the loop.
class AudioEventPlayer_StartAndLoop : public AudioEventPlayer {
 public:
  AudioEventPlayer_StartAndLoop(AudioEventData* data, GameObjectPool& player_pool,
                                engine::Transform* parent);

  // The event, or null when it is of the other kind (or gone).
  AudioEventData_StartAndLoop* TypedData() const;
  bool Paused() const { return paused_; }

  void Play(float volume, float pitch, float spatial) override;
  void Stop() override;
  void Pause() override;
  void UnPause() override;
  void Update(float volume, float pitch, float spatial) override;

 private:
  // Plays the entry's clip with the multipliers applied.
  void Start(const AudioClipEntry& entry, float volume, float pitch, float spatial);

  bool paused_ = false;
  // Until its first play a player has no start clip to hand over from.
  bool played_ = false;
};

}  // namespace cindral
