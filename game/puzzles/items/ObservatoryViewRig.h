#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/observatory/MovingCameraRig.h"

namespace cindral {

// The rig's node, by its object's name, and its heading (quarter turns, 0..3).
struct ObservatoryViewRigState : SavedState {
  std::string node;
  int facing = 0;

  static void RegisterFields(SavedStateBuilder<ObservatoryViewRigState>& b) {
    b.Base<SavedState>()
        .Field("Node", &ObservatoryViewRigState::node)
        .Field("Facing", &ObservatoryViewRigState::facing);
  }
};

// What the observatory's buttons drive: forwards the moves to the moving camera rig and saves
// and restores where it stands and which way it looks.
class ObservatoryViewRig : public SaveableBehaviour {
 public:
  void MoveForward();
  void TurnRight();
  void TurnLeft();
  GizmoPath* GetCurrentNode() const;
  void SetRigActive(int active);
  void RenderView();
  bool ViewFlag() const { return view_flag_; }

  MovingCameraRig* CameraRig() const { return camera_rig_.Get(); }
  void SetCameraRig(MovingCameraRig* rig) { camera_rig_ = rig; }
  void SetContinueThroughNodes(bool on) { continue_through_nodes_ = on; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<ObservatoryViewRig>& t);

 private:
  // The rig, or null with an error logged.
  MovingCameraRig* Rig(const char* what) const;

  engine::Ref<MovingCameraRig> camera_rig_;
  bool continue_through_nodes_ = false;
  bool view_flag_ = false;
};

}  // namespace cindral
