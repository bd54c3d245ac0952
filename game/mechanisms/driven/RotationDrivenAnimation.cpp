/*
 * Turns the driver's angle into a clip time on each update and poses the clip there, then tells
 * listeners. The state stays enabled between updates and follows the component's own enabling and
 * disabling.
 */
#include "game/mechanisms/driven/RotationDrivenAnimation.h"

#include "game/core/MathUtil.h"
#include "game/mechanisms/driven/DriverAngle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationDrivenAnimation::OnEnable() {
  // The state is set up in Start, so the check covers an enable that comes earlier.
  if (engine::AnimationState* state = state_.Get()) state->SetEnabled(true);
}

void RotationDrivenAnimation::OnDisable() {
  if (engine::AnimationState* state = state_.Get()) state->SetEnabled(false);
}

void RotationDrivenAnimation::Update() {
  PuzzleItemRotatable* driver = driver_.Get();
  engine::AnimationState* state = state_.Get();
  engine::Animation* animation = animation_.Get();
  if (driver == nullptr || state == nullptr || animation == nullptr) return;
  std::optional<float> t =
      DriverAngle::ClipTime(DriverAngle::Read(*driver, use_wrapped_angle_), angle_offset_,
                            use_absolute_value_, degrees_per_second_, invert_);
  // A state that was disabled elsewhere is posed again even if its time still matches within
  // 0.001.
  if (t && !(MathUtil::ApproxEqual(state->Time(), *t, 0.001f) && state->Enabled())) {
    state->SetTime(*t);
    state->SetEnabled(true);
    state->SetWeight(1.0f);
    // Sampled before Changed is raised, so listeners see the new pose.
    animation->Sample();
  }
  Changed.Invoke(this);
}

void RotationDrivenAnimation::RegisterType(engine::TypeBuilder<RotationDrivenAnimation>& t) {
  using C = RotationDrivenAnimation;
  t.Base<engine::Behaviour>();
  RegisterSettings(t)
      .Field("Invert", &C::invert_)
      .Field("UseWrappedAngle", &C::use_wrapped_angle_);
}

}  // namespace cindral
