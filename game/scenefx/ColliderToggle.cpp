/*
 * Passes a switch on to the target collider and carries that collider's enabled flag through the
 * save. The flag is read from the collider when saving and written back on load, so the toggle
 * holds no copy of its own.
 */
#include "game/scenefx/ColliderToggle.h"

namespace cindral {

void ColliderToggle::SetColliderEnabled(bool on) {
  if (engine::Collider* target = target_.Get()) target->SetEnabled(on);
}

std::unique_ptr<SavedState> ColliderToggle::CreateSavedState() {
  return std::make_unique<ColliderToggleState>();
}

void ColliderToggle::SaveState(SavedState& state) {
  auto* record = dynamic_cast<ColliderToggleState*>(&state);
  engine::Collider* target = target_.Get();
  // Leaving early keeps has_target false, which tells LoadState to leave the collider as it is.
  if (record == nullptr || target == nullptr) return;
  record->enabled = target->Enabled();
  record->has_target = true;
}

void ColliderToggle::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const ColliderToggleState*>(&state);
  engine::Collider* target = target_.Get();
  if (record == nullptr || target == nullptr || !record->has_target) return;
  target->SetEnabled(record->enabled);
}

void ColliderToggle::RegisterType(engine::TypeBuilder<ColliderToggle>& t) {
  t.Base<SaveableBehaviour>()
      .Field("target", &ColliderToggle::target_)
      .Message("SetEnabled", &ColliderToggle::SetColliderEnabled);
}

}  // namespace cindral
