/*
 * Looks up a clip's name in the object's table and hands the matching sound to the audio manager,
 * either attached to the object or at its present position. A missing entry or empty sound ends
 * the call silently, while a missing manager is logged.
 */
#include "game/scenefx/AnimationClipAudio.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"

namespace cindral {

// The first entry wins among duplicates. The pointer refers into entries_, so it must not outlive
// a change of the table.
const AnimationClipAudioEntry* AnimationClipAudio::Find(const std::string& clip_name) const {
  for (const AnimationClipAudioEntry& entry : entries_)
    if (entry.clip_name == clip_name) return &entry;
  return nullptr;
}

void AnimationClipAudio::PlayForClip(const std::string& clip_name, bool reversed) {
  const AnimationClipAudioEntry* entry = Find(clip_name);
  if (entry == nullptr) return;
  // A missing reversed sound does not fall back to the forward one.
  const AudioEventReference& sound = reversed ? entry->reversed : entry->forward;
  if (!sound.IsValid()) return;
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) {
    engine::Log::Warning("AnimationClipAudio: there is no audio manager; the clip plays silent",
                         this);
    return;
  }
  if (attached_) {
    audio->PlayAttached(sound, GetTransform());
  } else {
    audio->PlayAt(sound, {}, GetTransform()->Position());
  }
}

void AnimationClipAudio::RegisterType(engine::TypeBuilder<AnimationClipAudio>& t) {
  t.Base<engine::Behaviour>()
      .Field("entries", &AnimationClipAudio::entries_)
      .Field("attached", &AnimationClipAudio::attached_)
      .Message("PlayForClip", &AnimationClipAudio::PlayForClipForward);
}

}  // namespace cindral
