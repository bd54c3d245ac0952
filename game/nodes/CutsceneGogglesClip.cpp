/*
 * Switches the goggles when playback crosses the clip's start. Entry and reverse share Apply,
 * which differs only in its undo flag.
 */
#include "game/nodes/CutsceneGogglesClip.h"

#include "engine/base/StringUtil.h"
#include "game/nodes/CutsceneClipCategory.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

std::string CutsceneGogglesClip::Info() const {
  return engine::Str("Goggles ", mode_ == kSwitchOn ? "on" : "off");
}

void CutsceneGogglesClip::OnEnter() { Apply(false); }

void CutsceneGogglesClip::OnReverse() { Apply(true); }

void CutsceneGogglesClip::Apply(bool undo) {
  if (!ApplicationIsPlaying()) return;
  GogglesController* goggles = GogglesController::Instance();
  // Other modes must be turned away here, because the comparison below would treat them as off.
  if (goggles == nullptr || (mode_ != kSwitchOn && mode_ != kSwitchOff)) return;
  // True for switching on or for undoing a switch off: mode on gives true != false on entry, and
  // mode off gives false != true on reverse.
  if ((mode_ == kSwitchOn) != undo) {
    goggles->Activate(play_audio_);
  } else {
    goggles->Deactivate(play_audio_);
  }
}

void CutsceneGogglesClip::RegisterType(engine::TypeBuilder<CutsceneGogglesClip>& t) {
  t.Base<engine::CutsceneClip>()
      .Category(kCutsceneClipCategory)
      .Description("Toggles the Goggles on or off")
      .Field("mode", &CutsceneGogglesClip::mode_)
      .Field("playAudio", &CutsceneGogglesClip::play_audio_);
}

}  // namespace cindral
