/*
 * Copies the object's local position and rotation into a TransformSaverState and sets them back
 * from one; scale is left alone, and the version plays no part.
 */
#include "game/save/TransformSaver.h"

#include "engine/scene/Transform.h"

namespace cindral {

std::unique_ptr<SavedState> TransformSaver::CreateSavedState() {
  return std::make_unique<TransformSaverState>();
}

void TransformSaver::SaveState(SavedState& state) {
  auto* record = dynamic_cast<TransformSaverState*>(&state);
  // A record of another type casts to null, and the call then leaves both it and the object
  // unchanged.
  if (record == nullptr) return;
  record->local_position = GetTransform()->LocalPosition();
  record->local_rotation = GetTransform()->LocalRotation();
}

void TransformSaver::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const TransformSaverState*>(&state);
  if (record == nullptr) return;
  GetTransform()->SetLocalRotation(record->local_rotation);
  GetTransform()->SetLocalPosition(record->local_position);
}

void TransformSaver::RegisterType(engine::TypeBuilder<TransformSaver>& t) {
  t.Base<SaveableBehaviour>().Description("Common/Savers/Transform Saver");
}

}  // namespace cindral
