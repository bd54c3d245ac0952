#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

// The sounds of one clip: played with the clip forward, or reversed when it runs backward.
struct AnimationClipAudioEntry {
  std::string clip_name;
  AudioEventReference forward;
  AudioEventReference reversed;

  static void RegisterStruct(engine::StructBuilder<AnimationClipAudioEntry>& b) {
    b.Field("clipName", &AnimationClipAudioEntry::clip_name)
        .Field("forward", &AnimationClipAudioEntry::forward)
        .Field("reversed", &AnimationClipAudioEntry::reversed);
  }
};

// The per-object table of sounds for legacy clips: whatever plays a clip on this object asks it
// for that clip's sound, which follows the object (or stays where it started).
class AnimationClipAudio : public engine::Behaviour {
 public:
  // Plays the entry of that clip name through the audio manager; nothing for a clip without
  // an entry or an empty reference.
  void PlayForClip(const std::string& clip_name, bool reversed);
  // The message form sent by the cutscene clips: the forward sound.
  void PlayForClipForward(std::string clip_name) { PlayForClip(clip_name, false); }

  const AnimationClipAudioEntry* Find(const std::string& clip_name) const;
  void SetEntries(std::vector<AnimationClipAudioEntry> entries) { entries_ = std::move(entries); }
  void SetAttached(bool attached) { attached_ = attached; }

  static void RegisterType(engine::TypeBuilder<AnimationClipAudio>& t);

 private:
  std::vector<AnimationClipAudioEntry> entries_;
  bool attached_ = true;
};

}  // namespace cindral
