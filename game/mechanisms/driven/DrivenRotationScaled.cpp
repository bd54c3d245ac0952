/*
 * Derives the pose from the driver's total angle itself, so a driver already turned at the start
 * shows at once.
 */
#include "game/mechanisms/driven/DrivenRotationScaled.h"

#include <cmath>

#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void DrivenRotationScaled::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  if (driver == nullptr) return;
  float v = driver->TotalAngle() * scale_;
  if (absolute_) v = std::fabs(v);
  // With scale 0.5, offset 10 and absolute on, -90 gives -45, then 45, then 55.
  ApplyAngle(v + offset_);
}

void DrivenRotationScaled::RegisterType(engine::TypeBuilder<DrivenRotationScaled>& t) {
  using C = DrivenRotationScaled;
  t.Base<DrivenRotation>()
      .Field("Scale", &C::scale_)
      .Field("Offset", &C::offset_)
      .Field("Absolute", &C::absolute_);
}

}  // namespace cindral
