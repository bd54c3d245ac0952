/*
 * Runs two delayed sequences on an effect object: one switches its group on and plays the clip
 * forwards, the other plays the same clip at -1 and switches the group off once that has finished.
 * Each entry stores the object, starts its delay and runs the driver tied to the step that
 * follows. Both sequences share the one stored object, so the latest entry decides which object a
 * pending step acts on.
 */
#include "game/camera/SuperZoomEffectTransition.h"

#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "game/mechanisms/ObjectGroupToggle.h"

namespace cindral {

SuperZoomEffectTransition::SuperZoomEffectTransition() {
  AddNode(teleport_delay_);
  AddNode(focus_delay_);
  AddNode(out_player_);
  AddNode(in_player_);
  Drive(teleport_driven_);
  Drive(focus_driven_);
  // Only the out player is listened to: the end of the in clip must leave the group on.
  OnNodeEvent(out_player_.Finished, this, &SuperZoomEffectTransition::OnOutFinished);
  // So that a declared host links the entries like any nested graph's.
  auto effect = [](const std::vector<engine::Variant>& params) {
    // No parameter, or one that is not a game object, gives null, and SetGroupActive then does
    // nothing.
    return params.empty() ? nullptr : dynamic_cast<engine::GameObject*>(params[0].AsObject());
  };
  ExternalInput(
      "X001", kTeleportInput, {kEffectParam},
      [this, effect](const std::vector<engine::Variant>& p) { TeleportBackwards(effect(p)); });
  ExternalInput(
      "X002", kFocusInput, {kEffectParam},
      [this, effect](const std::vector<engine::Variant>& p) { FocussedOnFace(effect(p)); });
}

SuperZoomEffectTransition::~SuperZoomEffectTransition() = default;

void SuperZoomEffectTransition::TeleportBackwards(engine::GameObject* super_zoom_effect) {
  target_ = super_zoom_effect;
  teleport_delay_.In(kTeleportDelay, false, true);
  teleport_driven_.Run();
}

void SuperZoomEffectTransition::FocussedOnFace(engine::GameObject* super_zoom_effect) {
  target_ = super_zoom_effect;
  focus_delay_.In(kFocusDelay, false, true);
  focus_driven_.Run();
}

void SuperZoomEffectTransition::OnUpdate() {
  out_player_.Update();
  in_player_.Update();
  ScriptGraph::OnUpdate();
}

void SuperZoomEffectTransition::AfterTeleportDelay() {
  SetGroupActive(true);
  in_player_.In({target_.Get()}, kClipName, 1.0f, engine::WrapMode::Default, false);
}

void SuperZoomEffectTransition::AfterFocusDelay() {
  out_player_.In({target_.Get()}, kClipName, -1.0f, engine::WrapMode::Default, false);
}

void SuperZoomEffectTransition::OnOutFinished(engine::Object*, const engine::EventArgs&) {
  SetGroupActive(false);
}

void SuperZoomEffectTransition::SetGroupActive(bool active) {
  engine::GameObject* effect = target_.Get();
  // The reference can have gone empty during the delay or while the clip ran.
  if (effect == nullptr) return;
  if (auto* group = effect->GetComponent<ObjectGroupToggle>()) group->SetActive(active, true);
}

}  // namespace cindral
