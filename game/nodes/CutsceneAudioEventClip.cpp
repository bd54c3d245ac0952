/*
 * Triggers the clip's audio event through the audio manager on entry and does nothing if the
 * reference is invalid or no manager exists.
 */
#include "game/nodes/CutsceneAudioEventClip.h"

#include "engine/base/StringUtil.h"
#include "game/audio/AudioManager.h"
#include "game/nodes/CutsceneClipCategory.h"

namespace cindral {

std::string CutsceneAudioEventClip::Info() const {
  return engine::Str("Audio event ", audio_event_.bank_name, " / ", audio_event_.event_name);
}

void CutsceneAudioEventClip::OnEnter() {
  if (!audio_event_.IsValid()) return;
  // No object is given to attach to, so the sound has no place in the scene.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAttached(audio_event_, nullptr);
}

void CutsceneAudioEventClip::RegisterType(engine::TypeBuilder<CutsceneAudioEventClip>& t) {
  t.Base<engine::CutsceneClip>()
      .Category(kCutsceneClipCategory)
      .Description("Trigger an Audio Event")
      .Field("audioEvent", &CutsceneAudioEventClip::audio_event_);
}

}  // namespace cindral
