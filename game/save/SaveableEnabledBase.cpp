/*
 * Copies the enabled flag and the engaged switch between a component and its SaveableEnabledState
 * record. Both hooks cast first and do nothing for a record of another type, such as the plain one
 * this CreateSavedState returns.
 */
#include "game/save/SaveableEnabledBase.h"

namespace cindral {

std::unique_ptr<SavedState> SaveableEnabledBase::CreateSavedState() {
  return std::make_unique<SavedState>();
}

void SaveableEnabledBase::SaveState(SavedState& state) {
  auto* record = dynamic_cast<SaveableEnabledState*>(&state);
  if (record == nullptr) return;
  record->enabled = Enabled();
  record->engaged = engaged_;
}

void SaveableEnabledBase::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const SaveableEnabledState*>(&state);
  if (record == nullptr) return;
  SetEnabled(record->enabled);
  engaged_ = record->engaged;
}

void SaveableEnabledBase::RegisterType(engine::TypeBuilder<SaveableEnabledBase>& t) {
  t.Base<SaveableBehaviour>().Field("engaged", &SaveableEnabledBase::engaged_);
}

}  // namespace cindral
