/*
 * Passes on and off to one referenced collider and copies that collider's enabled flag into and
 * out of a saved record. The toggle keeps no flag of its own, so a change made directly on the
 * collider is saved too.
 */
#include "game/scenefx/scene/ColliderToggle.h"

namespace cindral {

// Acts on the target and leaves the toggle component's own enabled state alone.
void ColliderToggle::SetEnabled(bool on) {
  if (engine::Collider* target = target_.Get()) target->SetEnabled(on);
}

std::unique_ptr<SavedState> ColliderToggle::CreateSavedState() {
  return std::make_unique<ColliderToggleState>();
}

void ColliderToggle::SaveState(SavedState& state) {
  // The cast gives null for a record of another type, which is then left untouched.
  auto* record = dynamic_cast<ColliderToggleState*>(&state);
  engine::Collider* target = target_.Get();
  if (record != nullptr && target != nullptr) record->enabled = target->Enabled();
}

void ColliderToggle::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const ColliderToggleState*>(&state);
  engine::Collider* target = target_.Get();
  if (record != nullptr && target != nullptr) target->SetEnabled(record->enabled);
}

void ColliderToggle::RegisterType(engine::TypeBuilder<ColliderToggle>& t) {
  t.Base<SaveableBehaviour>().Field("target", &ColliderToggle::target_);
}

}  // namespace cindral
