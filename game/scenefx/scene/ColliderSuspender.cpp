/*
 * Records the enabled state of the active colliders on and below the object and switches them off
 * in OnEnable, then gives the states back in OnDisable. The list exists only between those two
 * calls.
 */
#include "game/scenefx/scene/ColliderSuspender.h"

#include "engine/scene/GameObject.h"

namespace cindral {

void ColliderSuspender::OnEnable() {
  suspended_.emplace();
  for (engine::Collider* collider : GetGameObject()->GetComponentsInChildren<engine::Collider>()) {
    suspended_->emplace_back(collider, collider->Enabled());
    collider->SetEnabled(false);
  }
}

void ColliderSuspender::OnDisable() {
  if (!suspended_) return;
  // A collider destroyed meanwhile is skipped. The others go on if they were on before or are on
  // now: recorded off and switched on since gives on, recorded off and untouched gives off.
  for (const ColliderState& record : *suspended_)
    if (engine::Collider* collider = record.Collider.Get())
      collider->SetEnabled(record.WasEnabled || collider->Enabled());
  suspended_.reset();
}

void ColliderSuspender::RegisterType(engine::TypeBuilder<ColliderSuspender>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
