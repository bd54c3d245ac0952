#pragma once

#include "game/mechanisms/driven/DrivenRotation.h"

namespace cindral {

// A driven rotation by the driver's total angle times a scale, its absolute value when asked,
// plus an offset after it. Ignores invert and the start angle.
class DrivenRotationScaled : public DrivenRotation {
 public:
  void Update() override;

  void SetScale(float scale) { scale_ = scale; }
  void SetOffset(float offset) { offset_ = offset; }
  void SetAbsolute(bool absolute) { absolute_ = absolute; }

  float PoseSign() const override { return 1.0f; }

  static void RegisterType(engine::TypeBuilder<DrivenRotationScaled>& t);

 private:
  float scale_ = 1.0f;
  float offset_ = 0.0f;
  bool absolute_ = false;
};

}  // namespace cindral
