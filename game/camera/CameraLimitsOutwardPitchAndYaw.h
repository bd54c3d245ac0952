#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Holds the camera on the pivot's sphere looking away from it, with pitch (positive up) and
// heading ranges relative to the view.
class CameraLimitsOutwardPitchAndYaw : public CameraLimits {
 public:
  void Awake() override;
  bool ConstrainRotation(engine::Quaternion& rotation) override;
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override {
    LookOutward(state, camera, speed);
  }
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override {
    DragOutward(state, touch);
  }
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override;
  void GetEntryPoseKeepingHeading(engine::Vector3& position, engine::Quaternion& rotation,
                                  bool use_default_look) override;

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }
  void SetYawRange(float min, float max) {
    yaw_min_ = min;
    yaw_max_ = max;
  }
  void SetAbsolutePitch(bool absolute) { absolute_pitch_ = absolute; }
  void SetLookAtPointOnEntry(bool look) { look_at_point_on_entry_ = look; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsOutwardPitchAndYaw>& t);

 private:
  float pitch_min_ = -90.0f;
  float pitch_max_ = 90.0f;
  float yaw_min_ = -90.0f;
  float yaw_max_ = 90.0f;
  bool absolute_pitch_ = false;
  bool look_at_point_on_entry_ = true;
  engine::Vector3 look_point_;
};

}  // namespace cindral
