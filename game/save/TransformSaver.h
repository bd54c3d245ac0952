/*
 * Pairs a behaviour that saves its object's local position and rotation with the record type that
 * carries them between capture and load.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct TransformSaverState : SavedState {
  engine::Vector3 local_position;
  engine::Quaternion local_rotation;

  // The text names are given apart from the members, so renaming a member leaves the registered
  // name as it is.
  static void RegisterFields(SavedStateBuilder<TransformSaverState>& b) {
    b.Base<SavedState>()
        .Field("localPosition", &TransformSaverState::local_position)
        .Field("localRotation", &TransformSaverState::local_rotation);
  }
};

// Keeps its object's local placement across a reload (menu "Common/Savers/Transform Saver").
class TransformSaver : public SaveableBehaviour {
 public:
  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<TransformSaver>& t);
};

}  // namespace cindral
