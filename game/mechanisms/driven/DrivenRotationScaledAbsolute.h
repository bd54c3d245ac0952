#pragma once

#include "engine/math/Vector2.h"
#include "game/mechanisms/driven/DrivenRotation.h"

namespace cindral {

// A driven rotation by the driver's total angle clamped to a range, times a scale (its
// absolute value when asked), measured from the range's lower end. Ignores invert and the
// start angle.
class DrivenRotationScaledAbsolute : public DrivenRotation {
 public:
  void Update() override;

  void SetScale(float scale) { scale_ = scale; }
  void SetAbsolute(bool absolute) { absolute_ = absolute; }
  void SetDriverRange(float lower, float upper) { driver_range_ = {lower, upper}; }

  float PoseSign() const override { return 1.0f; }

  static void RegisterType(engine::TypeBuilder<DrivenRotationScaledAbsolute>& t);

 private:
  float scale_ = 1.0f;
  bool absolute_ = false;
  engine::Vector2 driver_range_{0.0f, 360.0f};
};

}  // namespace cindral
