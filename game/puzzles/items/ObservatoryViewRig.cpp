/*
 * Passes moves, turns, rendering and mode switches on to a referenced camera rig, which itself
 * holds the current node and heading. Requests fetch the rig through one helper that logs an error
 * when the reference is empty, while queries and saving read the reference directly and stay
 * quiet. Saving writes the node's object name and the heading, and loading looks for that name
 * again among the nodes below this object.
 */
#include "game/puzzles/items/ObservatoryViewRig.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

MovingCameraRig* ObservatoryViewRig::Rig(const char* what) const {
  MovingCameraRig* rig = camera_rig_.Get();
  if (rig == nullptr)
    engine::Log::Error(engine::Str("The observatory view ", GetGameObject()->Name(),
                                   " has no camera rig; ", what, " is ignored"),
                       this);
  return rig;
}

// The rig's own forward direction picks the node, so an earlier turn decides where this leads.
// With no current node, or none in that direction, the request ends without a log.
void ObservatoryViewRig::MoveForward() {
  MovingCameraRig* rig = Rig("the move");
  if (rig == nullptr) return;
  GizmoPath* node = rig->Target();
  if (node == nullptr) return;
  engine::Vector3 forward = rig->GetTransform()->Forward();
  // With nodes A, B and C linked in a line and the rig at A, the move ends at B when the flag is
  // off and at C when it is on.
  GizmoPath* target = continue_through_nodes_ ? node->FindStopInDirection(forward)
                                              : node->FindLinkInDirection(forward);
  if (target != nullptr) rig->MoveToNode(target);
}

void ObservatoryViewRig::TurnRight() {
  if (MovingCameraRig* rig = Rig("the turn")) rig->TurnRight();
}

void ObservatoryViewRig::TurnLeft() {
  if (MovingCameraRig* rig = Rig("the turn")) rig->TurnLeft();
}

GizmoPath* ObservatoryViewRig::GetCurrentNode() const {
  MovingCameraRig* rig = camera_rig_.Get();
  return rig != nullptr ? rig->Target() : nullptr;
}

void ObservatoryViewRig::SetRigActive(int active) {
  if (MovingCameraRig* rig = Rig("switching it")) rig->SetModeActive(active != 0);
}

void ObservatoryViewRig::RenderView() {
  if (MovingCameraRig* rig = Rig("rendering")) rig->RenderCamera();
}

std::unique_ptr<SavedState> ObservatoryViewRig::CreateSavedState() {
  return std::make_unique<ObservatoryViewRigState>();
}

void ObservatoryViewRig::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* record = dynamic_cast<ObservatoryViewRigState*>(&state);
  MovingCameraRig* rig = camera_rig_.Get();
  // Returning here leaves the record at its defaults, an empty name and facing 0, which LoadState
  // treats as nothing to restore.
  if (record == nullptr || rig == nullptr) return;
  GizmoPath* node = rig->Target();
  record->node = node != nullptr ? node->GetGameObject()->Name() : std::string();
  record->facing = rig->Heading();
}

void ObservatoryViewRig::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const ObservatoryViewRigState*>(&state);
  MovingCameraRig* rig = camera_rig_.Get();
  if (record == nullptr || rig == nullptr || record->node.empty()) return;
  int facing = record->facing;
  // A stored 4 or -1 becomes 0, and the node is still restored.
  if (facing < 0 || facing > 3) {
    engine::Log::Warning(engine::Str("The observatory view ", GetGameObject()->Name(),
                                     " was saved facing ", facing, "; it faces 0"),
                         this);
    facing = 0;
  }
  // The first node with the saved name wins, so names need to be unique below this object. Without
  // a match the rig stays as it is.
  for (GizmoPath* node : GetGameObject()->GetComponentsInChildren<GizmoPath>(true)) {
    if (node->GetGameObject()->Name() != record->node) continue;
    rig->Begin(node, facing);
    return;
  }
}

void ObservatoryViewRig::RegisterType(engine::TypeBuilder<ObservatoryViewRig>& t) {
  t.Base<SaveableBehaviour>()
      .Field("CameraRig", &ObservatoryViewRig::camera_rig_)
      .Field("ContinueThroughNodes", &ObservatoryViewRig::continue_through_nodes_)
      .Field("ViewFlag", &ObservatoryViewRig::view_flag_)
      .Message("MoveForward", &ObservatoryViewRig::MoveForward)
      .Message("TurnRight", &ObservatoryViewRig::TurnRight)
      .Message("TurnLeft", &ObservatoryViewRig::TurnLeft)
      .Message("RenderView", &ObservatoryViewRig::RenderView);
}

}  // namespace cindral
