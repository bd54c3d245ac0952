/*
 * Sets the script reason on the actor's visibility controller when playback crosses the clip's
 * start. Entry and reverse pass opposite values to SetVisible, which holds the shared checks.
 */
#include "game/nodes/CutsceneVisibilityClip.h"

#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/CutsceneClipCategory.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

std::string CutsceneVisibilityClip::Info() const {
  return engine::Str("Visibility ", hide_ ? "hide" : "show");
}

void CutsceneVisibilityClip::OnEnter() { SetVisible(!hide_); }

// No earlier state is remembered: reversing sets the opposite of the entry value, whatever held
// before.
void CutsceneVisibilityClip::OnReverse() { SetVisible(hide_); }

void CutsceneVisibilityClip::SetVisible(bool visible) {
  if (!ApplicationIsPlaying()) return;
  engine::GameObject* actor = Actor();
  if (actor == nullptr) return;
  // An actor without a controller is left unchanged, and no error is logged.
  if (auto* controller = actor->GetComponent<VisibilityController>())
    controller->SetVisibleForReason(visible, VisibilityReason::kScript);
}

void CutsceneVisibilityClip::RegisterType(engine::TypeBuilder<CutsceneVisibilityClip>& t) {
  t.Base<engine::CutsceneClip>()
      .Category(kCutsceneClipCategory)
      .Description("Set the 'uScript' visibility of the Visibility Controller")
      .Field("hide", &CutsceneVisibilityClip::hide_);
}

}  // namespace cindral
