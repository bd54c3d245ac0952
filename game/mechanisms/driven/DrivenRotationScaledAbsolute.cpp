/*
 * Follows the driver only inside a range and holds still while it turns beyond either end.
 */
#include "game/mechanisms/driven/DrivenRotationScaledAbsolute.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void DrivenRotationScaledAbsolute::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  if (driver == nullptr) return;
  float c = engine::Mathf::Clamp(driver->TotalAngle(), driver_range_.x, driver_range_.y);
  float v = c * scale_;
  if (absolute_) v = std::fabs(v);
  // For a range of 30 to 90 and scale 2, a driver at 120 is clamped to 90 and gives 180 - 60 =
  // 120, while one at 30 gives 0.
  ApplyAngle(v - driver_range_.x * scale_);
}

void DrivenRotationScaledAbsolute::RegisterType(
    engine::TypeBuilder<DrivenRotationScaledAbsolute>& t) {
  using C = DrivenRotationScaledAbsolute;
  t.Base<DrivenRotation>()
      .Field("Scale", &C::scale_)
      .Field("Absolute", &C::absolute_)
      .Field("DriverRange", &C::driver_range_);
}

}  // namespace cindral
