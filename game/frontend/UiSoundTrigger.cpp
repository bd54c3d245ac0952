/*
 * Plays configured sounds in response to UI events on its object. Start adds one listener per
 * entry to the object's event trigger, and each listener passes its clip and volume to PlaySound.
 */
#include "game/frontend/UiSoundTrigger.h"

#include "engine/base/Log.h"
#include "game/core/GameUtils.h"

namespace cindral {

void UiSoundEntry::RegisterStruct(engine::StructBuilder<UiSoundEntry>& b) {
  b.Field("eventType", &UiSoundEntry::event_type)
      .Field("clip", &UiSoundEntry::clip)
      .Field("volume", &UiSoundEntry::volume);
}

void UiSoundTrigger::PlaySound(engine::AudioClip* clip, float volume) {
  GameUtils::PlayOneShotWithGroup(clip, nullptr, volume);
}

void UiSoundTrigger::Start() {
  // Tested first, so an object without entries needs no event trigger and logs no error.
  if (entries_.empty()) return;
  trigger_ = GetComponent<engine::EventTrigger>();
  if (!trigger_) {
    engine::Log::Error("UiSoundTrigger: no event trigger on the object; no sounds", this);
    return;
  }
  for (const UiSoundEntry& entry : entries_) {
    // The listener captures copies, so it does not depend on entries_, and later changes to an
    // entry do not reach it.
    engine::Ref<engine::AudioClip> clip = entry.clip;
    float volume = entry.volume;
    trigger_->AddEntry(entry.event_type).AddListener([clip, volume](engine::BaseEventData*) {
      PlaySound(clip.Get(), volume);
    });
  }
}

void UiSoundTrigger::RegisterType(engine::TypeBuilder<UiSoundTrigger>& t) {
  t.Base<engine::Behaviour>().Field("entries", &UiSoundTrigger::entries_);
}

}  // namespace cindral
