#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Orbits the pivot with a pitch range and a heading range about the view's heading.
class CameraLimitsPitchAndYaw : public CameraLimits {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override;
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override {
    LookOrbit(state, camera, speed);
  }
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override {
    DragOrbit(state, touch);
  }
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override {
    EntryFromPosition(position, rotation, engine::Vector3::Up(), false);
  }

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }
  void SetYawRange(float min, float max) {
    yaw_min_ = min;
    yaw_max_ = max;
  }
  // Each end of the heading range on its own (level graphs write them one at a time).
  float YawMin() const { return yaw_min_; }
  float YawMax() const { return yaw_max_; }
  void SetYawMin(float min) { yaw_min_ = min; }
  void SetYawMax(float max) { yaw_max_ = max; }
  void SetAbsolutePitch(bool absolute) { absolute_pitch_ = absolute; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsPitchAndYaw>& t);

 private:
  float pitch_min_ = -90.0f;
  float pitch_max_ = 90.0f;
  float yaw_min_ = -90.0f;
  float yaw_max_ = 90.0f;
  bool absolute_pitch_ = false;
};

}  // namespace cindral
