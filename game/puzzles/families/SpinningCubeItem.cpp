/*
 * Turns a cube relative to a stored base rotation. FollowTurn shows a turn without changing the
 * base, CommitTurn makes the result the new base, and a reset or restore replaces the base and
 * moves the cube with it.
 */
#include "game/puzzles/families/SpinningCubeItem.h"

#include "engine/base/Log.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void SpinningCubeItem::Start() {
  PuzzleItem::Start();
  if (engine::Transform* cube = cube_.Get()) {
    cube_initial_rotation_ = cube->LocalRotation();
    // A restore that came first has placed the cube already.
    if (!IsRestored()) cube_base_rotation_ = cube_initial_rotation_;
  } else {
    engine::Log::Error(TypeName() + ": there is no cube to turn", this);
  }
}

bool SpinningCubeItem::EyepieceOn() {
  GogglesController* goggles = GogglesController::Instance();
  return goggles != nullptr && goggles->IsActive();
}

void SpinningCubeItem::FollowTurn(float delta, const engine::Vector3& axis) {
  // delta is the whole turn since the base, not a per-call increment: calls with 10 and then 20
  // about one axis leave the cube at 20. Multiplying on the left keeps the axis in the parent's
  // space.
  PlaceCube(engine::Quaternion::AngleAxis(delta, axis) * cube_base_rotation_);
}

void SpinningCubeItem::CommitTurn(float delta, const engine::Vector3& axis) {
  FollowTurn(delta, axis);
  if (engine::Transform* cube = cube_.Get()) cube_base_rotation_ = cube->LocalRotation();
}

void SpinningCubeItem::PlaceCube(const engine::Quaternion& rotation) {
  if (engine::Transform* cube = cube_.Get()) cube->SetLocalRotation(rotation);
}

void SpinningCubeItem::RestoreBase(const engine::Quaternion& base) {
  cube_base_rotation_ = base;
  PlaceCube(base);
}

void SpinningCubeItem::ResetCube() {
  // Until Start has read the cube, this rotation is identity.
  RestoreBase(cube_initial_rotation_);
}

void SpinningCubeItem::RegisterType(engine::TypeBuilder<SpinningCubeItem>& t) {
  t.Base<PuzzleItem>()
      .Field("Cube", &SpinningCubeItem::cube_)
      .Field("AxisB", &SpinningCubeItem::axis_b_)
      .Field("AxisA", &SpinningCubeItem::axis_a_)
      .Message("ResetCube", &SpinningCubeItem::ResetCube);
}

}  // namespace cindral
