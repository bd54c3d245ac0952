/*
 * Supplies the event asset with a start entry and a loop entry: it creates the matching player,
 * maps a clip back to its entry and binds both asset field names.
 */
#include "game/audio/AudioEventData_StartAndLoop.h"

#include "game/audio/AudioEventPlayer_StartAndLoop.h"

namespace cindral {

// A null clip matches an entry whose clip is unset, so a non-null result does not prove there is a
// clip.
const AudioClipEntry* AudioEventData_StartAndLoop::FindEntry(const engine::AudioClip* clip) const {
  if (start_entry_.clip.Get() == clip) return &start_entry_;
  if (loop_entry_.clip.Get() == clip) return &loop_entry_;
  return nullptr;
}

std::unique_ptr<AudioEventPlayer> AudioEventData_StartAndLoop::CreatePlayer(
    GameObjectPool& player_pool, engine::Transform* parent) {
  return std::make_unique<AudioEventPlayer_StartAndLoop>(this, player_pool, parent);
}

void AudioEventData_StartAndLoop::RegisterType(
    engine::TypeBuilder<AudioEventData_StartAndLoop>& t) {
  t.Base<AudioEventData>()
      .Field("StartEntry", &AudioEventData_StartAndLoop::start_entry_)
      .Field("LoopEntry", &AudioEventData_StartAndLoop::loop_entry_);
}

}  // namespace cindral
