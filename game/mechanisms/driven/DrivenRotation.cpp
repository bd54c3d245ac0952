/*
 * Turns the object by the driver's change in total angle since Start, always composed from the
 * initial rotation so that errors do not build up over frames. Start, or Configure on a restore,
 * sets the baseline that Update measures from.
 */
#include "game/mechanisms/driven/DrivenRotation.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

engine::Vector3 DrivenRotation::AxisVector(int axis) {
  switch (axis) {
    case 1:
      return engine::Vector3::Up();
    case 2:
      return engine::Vector3::Forward();
    default:
      return engine::Vector3::Right();
  }
}

void DrivenRotation::Start() {
  // A restore before the first frame already set the memory.
  if (configured_) return;
  initial_rotation_ = GetTransform()->LocalRotation();
  if (PuzzleItemRotatable* driver = driver_.Get()) start_angle_ = driver->TotalAngle();
}

void DrivenRotation::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  if (driver == nullptr) return;
  // A driver that stood at 30 degrees at the start and is now at 75 gives 45.
  ApplyAngle(driver->TotalAngle() - start_angle_, PoseSign());
}

void DrivenRotation::ApplyAngle(float angle, float axis_sign) {
  // The last angle begins at 0, so an unmoved driver leaves the transform untouched.
  if (angle == last_angle_) return;
  GetTransform()->SetLocalRotation(
      initial_rotation_ * engine::Quaternion::AngleAxis(angle, AxisVector(axis_) * axis_sign));
  last_angle_ = angle;
}

void DrivenRotation::Configure(float x, float y, float z, float start_angle, float last_angle) {
  initial_rotation_ = engine::Quaternion::Euler(x, y, z);
  start_angle_ = start_angle;
  last_angle_ = last_angle;
  configured_ = true;
}

// Writes without comparing: after Configure the last angle may already equal the driver's, and
// ApplyAngle would then skip the pose.
void DrivenRotation::ApplyPose() {
  GetTransform()->SetLocalRotation(
      initial_rotation_ *
      engine::Quaternion::AngleAxis(last_angle_, AxisVector(axis_) * PoseSign()));
}

void DrivenRotation::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }
PuzzleItemRotatable* DrivenRotation::Driver() const { return driver_.Get(); }

void DrivenRotation::RegisterType(engine::TypeBuilder<DrivenRotation>& t) {
  using C = DrivenRotation;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("Invert", &C::invert_)
      .Field("Axis", &C::axis_);
}

}  // namespace cindral
