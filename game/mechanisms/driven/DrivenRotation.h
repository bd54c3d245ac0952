#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Turns its object about one local axis by how far its driver has turned since start. The
// transform is written only when that angle changes. The tracked path slider saves and
// restores it through InitialRotation, StartAngle, LastAngle and Configure.
class DrivenRotation : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  const engine::Quaternion& InitialRotation() const { return initial_rotation_; }
  float StartAngle() const { return start_angle_; }
  float LastAngle() const { return last_angle_; }
  // Restores the pose memory; the next update applies it when the driver's angle differs.
  // A later Start keeps it rather than taking the pose and the driver's angle again.
  void Configure(float x, float y, float z, float start_angle, float last_angle);
  // Poses the object at the last angle now: a restored memory shows without a driver move.
  void ApplyPose();

  void SetDriver(PuzzleItemRotatable* driver);
  PuzzleItemRotatable* Driver() const;
  void SetInvert(bool invert) { invert_ = invert; }
  // 0 = x, 1 = y, 2 = z.
  void SetAxis(int axis) { axis_ = axis; }

  // The unit vector of an axis setting (x for a value outside 0..2).
  static engine::Vector3 AxisVector(int axis);

  static void RegisterType(engine::TypeBuilder<DrivenRotation>& t);

 protected:
  // Poses the object at `angle` degrees about the unit axis when it differs from the last.
  void ApplyAngle(float angle, float axis_sign = 1.0f);
  // The sign of the axis that this kind's updates turn about.
  virtual float PoseSign() const { return invert_ ? -1.0f : 1.0f; }

  engine::Ref<PuzzleItemRotatable> driver_;
  bool invert_ = false;
  int axis_ = 0;

  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
  float start_angle_ = 0.0f;
  float last_angle_ = 0.0f;
  bool configured_ = false;
};

}  // namespace cindral
