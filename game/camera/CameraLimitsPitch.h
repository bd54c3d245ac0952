#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Orbits the pivot with a pitch range (degrees, positive looking down, relative to the view's
// own pitch unless AbsolutePitch).
class CameraLimitsPitch : public CameraLimits {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override;
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override {
    LookOrbit(state, camera, speed);
  }
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override {
    DragOrbit(state, touch);
  }
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override;
  // Turns toward the pose seen from the point, pitch and heading eased separately; arrived
  // once both are within a degree.
  bool StepWithinFace(engine::Transform* camera, const engine::Vector3& target,
                      float speed) override;

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }
  void SetAbsolutePitch(bool absolute) { absolute_pitch_ = absolute; }
  void SetEnterKeepingHeading(bool keep) { enter_keeping_heading_ = keep; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsPitch>& t);

 private:
  float pitch_min_ = -90.0f;
  float pitch_max_ = 90.0f;
  bool absolute_pitch_ = false;
  bool enter_keeping_heading_ = false;
};

}  // namespace cindral
