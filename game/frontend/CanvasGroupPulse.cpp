/*
 * Gathers canvas groups into a list, at Awake and when the child setting is set, and each frame
 * writes one alpha to the whole list, so the groups pulse in step. Groups that appear later wait
 * for the next collection.
 */
#include "game/frontend/CanvasGroupPulse.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameUtils.h"

namespace cindral {

void CanvasGroupPulse::Awake() { CollectGroups(); }

void CanvasGroupPulse::SetIncludeChildren(bool include) {
  include_children_ = include;
  CollectGroups();
}

void CanvasGroupPulse::CollectGroups() {
  groups_.clear();
  if (include_children_) {
    for (engine::CanvasGroup* group : GetGameObject()->GetComponentsInChildren<engine::CanvasGroup>())
      groups_.push_back(group);
  } else {
    groups_.push_back(GetComponent<engine::CanvasGroup>());
  }
}

void CanvasGroupPulse::Update() { SetAlpha(GameUtils::PingPong(period_)); }

void CanvasGroupPulse::OnDisable() { SetAlpha(1.0f); }

void CanvasGroupPulse::SetAlpha(float alpha) {
  // An empty entry is skipped, so an object without a group of its own simply pulses nothing.
  for (const auto& group : groups_)
    if (group) group->SetAlpha(alpha);
}

void CanvasGroupPulse::RegisterType(engine::TypeBuilder<CanvasGroupPulse>& t) {
  t.Base<engine::Behaviour>()
      .Field("period", &CanvasGroupPulse::period_)
      .Field("includeChildren", &CanvasGroupPulse::include_children_);
}

}  // namespace cindral
