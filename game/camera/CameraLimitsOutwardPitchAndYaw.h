#pragma once

#include "game/camera/CameraLimitsOutward.h"

namespace cindral {

// Holds the camera on the pivot's sphere looking away from it, with pitch (positive up) and
// heading ranges relative to the view.
class CameraLimitsOutwardPitchAndYaw : public CameraLimitsOutward {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override;

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }
  void SetYawRange(float min, float max) {
    yaw_min_ = min;
    yaw_max_ = max;
  }
  void SetAbsolutePitch(bool absolute) { absolute_pitch_ = absolute; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsOutwardPitchAndYaw>& t);

 private:
  float pitch_min_ = -90.0f;
  float pitch_max_ = 90.0f;
  float yaw_min_ = -90.0f;
  float yaw_max_ = 90.0f;
  bool absolute_pitch_ = false;
};

}  // namespace cindral
