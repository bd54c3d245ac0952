/*
 * Finds the sounds listed for a clip name, picks the direction's event or scene source, and plays
 * it. The lookup maps names to positions in the entry list, so the two must change together:
 * SetEntries marks the lookup stale, and the next Find rebuilds it if Awake has not done so first.
 */
#include "game/scenefx/animation/AnimationClipAudio.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"

namespace cindral {

std::string ClipSounds::DisplayName() const {
  if (!forward_event.IsValid()) return clip_name;
  return engine::Str(clip_name, " - ", forward_event.ToString());
}

void AnimationClipAudio::SetEntries(std::vector<ClipSounds> entries) {
  entries_ = std::move(entries);
  // The stored positions belong to the old list; kept, they could point past the end of a shorter
  // one.
  lookup_built_ = false;
}

void AnimationClipAudio::Awake() { BuildLookup(); }

void AnimationClipAudio::BuildLookup() {
  lookup_.clear();
  // Set for an empty list too, so a table without entries is not rebuilt on every Find.
  lookup_built_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // A second entry of a name is an authoring slip; the first keeps answering, and the
    // entries after it still count.
    if (!lookup_.emplace(entries_[i].clip_name, i).second) {
      engine::Log::Error(
          engine::Str("AnimationClipAudio on '", GetGameObject()->Name(), "' lists the clip '",
                      entries_[i].clip_name, "' twice; the first entry is used"),
          this);
    }
  }
}

// The result points into the entry list, so it must not be kept across a SetEntries call.
const ClipSounds* AnimationClipAudio::Find(const std::string& clip_name) {
  if (!lookup_built_) BuildLookup();
  auto it = lookup_.find(clip_name);
  return it == lookup_.end() ? nullptr : &entries_[it->second];
}

void AnimationClipAudio::PlayForClip(const std::string& clip_name, bool reversed) {
  const ClipSounds* entry = Find(clip_name);
  if (entry == nullptr) return;
  const AudioEventReference& sound = reversed ? entry->reverse_event : entry->forward_event;
  // Only an unset event falls back to the source; a set event that finds no audio manager gives a
  // warning, not the source.
  if (!sound.IsValid()) {
    AudioEventSource* source = (reversed ? entry->reverse_source : entry->forward_source).Get();
    if (source != nullptr) source->Play();
    return;
  }
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) {
    engine::Log::Warning("AnimationClipAudio: there is no audio manager; the clip plays silent",
                         this);
    return;
  }
  if (attached_) {
    audio->PlayAttached(sound, GetTransform());
  } else {
    // The position is read once, at the start, so later movement of the object does not reach this
    // sound.
    audio->PlayAt(sound, {}, GetTransform()->Position());
  }
}

void AnimationClipAudio::RegisterType(engine::TypeBuilder<AnimationClipAudio>& t) {
  t.Base<engine::Behaviour>()
      .Field("Entries", &AnimationClipAudio::entries_)
      .Field("attached", &AnimationClipAudio::attached_)
      .Message("PlayForClip", &AnimationClipAudio::PlayForClipForward);
}

}  // namespace cindral
