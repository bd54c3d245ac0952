#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

// The sounds of one clip: played with the clip forward, or reversed when it runs backward. A
// direction's event wins over its scene source; the source sounds only when the event is unset.
struct ClipSounds {
  // Every member has an initialiser, so a table entry may name only the sounds it has.
  std::string clip_name{};
  AudioEventReference forward_event{};
  AudioEventReference reverse_event{};
  engine::Ref<AudioEventSource> forward_source{};
  engine::Ref<AudioEventSource> reverse_source{};

  // "Clip - bank/event" when the forward event is set, else the clip name.
  std::string DisplayName() const;

  static void RegisterStruct(engine::StructBuilder<ClipSounds>& b) {
    b.Field("ClipName", &ClipSounds::clip_name)
        .Field("ForwardEvent", &ClipSounds::forward_event)
        .Field("ReverseEvent", &ClipSounds::reverse_event)
        .Field("ForwardSource", &ClipSounds::forward_source)
        .Field("ReverseSource", &ClipSounds::reverse_source);
  }
};

// The per-object table of sounds for legacy clips: whatever plays a clip on this object asks it
// for that clip's sound, which follows the object (or stays where it started).
class AnimationClipAudio : public engine::Behaviour {
 public:
  // Plays the sound of that clip and direction; nothing for a clip without an entry or a
  // direction without a sound.
  void PlayForClip(const std::string& clip_name, bool reversed);
  // The message form sent by the cutscene clips: the forward sound.
  void PlayForClipForward(std::string clip_name) { PlayForClip(clip_name, false); }

  const ClipSounds* Find(const std::string& clip_name);
  const std::vector<ClipSounds>& Entries() const { return entries_; }
  void SetEntries(std::vector<ClipSounds> entries);
  void SetAttached(bool attached) { attached_ = attached; }

  void Awake() override;

  static void RegisterType(engine::TypeBuilder<AnimationClipAudio>& t);

 private:
  void BuildLookup();

  std::vector<ClipSounds> entries_;
  bool attached_ = true;
  std::map<std::string, size_t> lookup_;
  bool lookup_built_ = false;
};

}  // namespace cindral
