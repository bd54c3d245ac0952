#pragma once

#include "game/camera/CameraLimitsOutward.h"

namespace cindral {

// Holds the camera on the pivot's sphere looking away from it, with an absolute pitch range
// (degrees, positive looking up).
class CameraLimitsOutwardPitch : public CameraLimitsOutward {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override {
    return ClampOutwardPitch(rotation, /*absolute=*/true, pitch_min_, pitch_max_);
  }

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }

  static void RegisterType(engine::TypeBuilder<CameraLimitsOutwardPitch>& t);

 private:
  float pitch_min_ = -45.0f;
  float pitch_max_ = 45.0f;
};

}  // namespace cindral
