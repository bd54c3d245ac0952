/*
 * Samples the clip when the driver's angle moves its time by more than the tolerance, or once
 * after an enable. The state is enabled just for the sample.
 */
#include "game/mechanisms/driven/RotationDrivenAnimationOnChange.h"

#include "game/core/MathUtil.h"
#include "game/mechanisms/driven/DriverAngle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationDrivenAnimationOnChange::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  engine::AnimationState* state = state_.Get();
  engine::Animation* animation = animation_.Get();
  if (driver == nullptr || state == nullptr || animation == nullptr) return;
  std::optional<float> t = DriverAngle::ClipTime(driver->TotalAngle(), angle_offset_,
                                                 use_absolute_value_, degrees_per_second_, false);
  // With no time to show, the resample request is kept for a later update.
  if (!t || (MathUtil::ApproxEqual(state->Time(), *t, 0.001f) && !resample_)) return;
  state->SetTime(*t);
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  animation->Sample();
  // Must follow the sample, which needs the state enabled and at full weight to pose the object.
  state->SetEnabled(false);
  resample_ = false;
}

void RotationDrivenAnimationOnChange::RegisterType(
    engine::TypeBuilder<RotationDrivenAnimationOnChange>& t) {
  t.Base<engine::Behaviour>();
  RegisterSettings(t);
}

}  // namespace cindral
