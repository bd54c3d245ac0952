/*
 * Plays a zoom effect in and out on an object through three nodes chained by their events. Begin
 * and End start a player, and its Finished event carries control on to the material reset or the
 * hide, and from there to the outgoing events. The object is remembered in target_ between the
 * call and these later handlers, so a newer call replaces it for both directions.
 */
#include "game/camera/ShowSuperZoomEffect.h"

#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "game/scenefx/materials/SaveableMaterialIndex.h"

namespace cindral {
namespace {

// Gives null for an empty list as well as for a first value that is not a GameObject.
engine::GameObject* EffectParam(const std::vector<engine::Variant>& params) {
  return params.empty() ? nullptr : dynamic_cast<engine::GameObject*>(params[0].AsObject());
}

}  // namespace

ShowSuperZoomEffect::ShowSuperZoomEffect() {
  // The nodes are members, so the graph owns them; AddNode makes them known to the base class.
  AddNode(toggle_);
  AddNode(in_player_);
  AddNode(out_player_);
  OnNodeEvent(in_player_.Finished, this, &ShowSuperZoomEffect::OnInFinished);
  OnNodeEvent(out_player_.Finished, this, &ShowSuperZoomEffect::OnOutFinished);
  OnNodeEvent(toggle_.TurnedOff, this, &ShowSuperZoomEffect::OnTurnedOff);
  // So that a declared host links the entries and events like any nested graph's.
  ExternalInput("X001", kBeginInput, {kEffectParam}, [this](const std::vector<engine::Variant>& p) {
    BeginSuperZoomEffect(EffectParam(p));
  });
  ExternalInput("X002", kEndInput, {kEffectParam}, [this](const std::vector<engine::Variant>& p) {
    EndSuperZoomEffect(EffectParam(p));
  });
  ExternalOutput("X003", kBeginFinished, BeginFinished);
  ExternalOutput("X004", kEndFinished, EndFinished);
}

ShowSuperZoomEffect::~ShowSuperZoomEffect() = default;

void ShowSuperZoomEffect::BeginSuperZoomEffect(engine::GameObject* super_zoom_effect) {
  // The Finished handlers receive no effect object, so it is kept here for them.
  target_ = super_zoom_effect;
  in_player_.In({super_zoom_effect}, kClipName, 1.0f, engine::WrapMode::Default, nullptr, true,
                true, true);
  toggle_.TurnOn({super_zoom_effect});
}

void ShowSuperZoomEffect::EndSuperZoomEffect(engine::GameObject* super_zoom_effect) {
  target_ = super_zoom_effect;
  // Speed -1 runs the same clip backwards, so no separate closing clip is needed.
  out_player_.In({super_zoom_effect}, kClipName, -1.0f, engine::WrapMode::Default, nullptr, true,
                 true, true);
}

void ShowSuperZoomEffect::OnUpdate() {
  // The players are advanced here, ahead of the base class update; without these calls they would
  // not get their per-frame step from this class.
  in_player_.Update();
  out_player_.Update();
  ScriptGraph::OnUpdate();
}

void ShowSuperZoomEffect::OnInFinished(engine::Object*, const engine::EventArgs&) {
  // The object may be gone by the time the clip ends; the material step is then skipped, but Begin
  // Finished is still raised so that listeners go on.
  if (engine::GameObject* effect = target_.Get()) {
    if (auto* material = effect->GetComponent<SaveableMaterialIndex>())
      material->ApplyIndex(kMaterialIndex);
  }
  BeginFinished.Invoke(this);
}

void ShowSuperZoomEffect::OnOutFinished(engine::Object*, const engine::EventArgs&) {
  // End Finished is not raised here but from the toggle's TurnedOff event, so listeners hear it
  // after the hide.
  toggle_.TurnOff({target_.Get()});
}

void ShowSuperZoomEffect::OnTurnedOff(engine::Object*, const engine::EventArgs&) {
  EndFinished.Invoke(this);
}

}  // namespace cindral
