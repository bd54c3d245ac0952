/*
 * Turns the object by its current speed each frame while that speed climbs evenly to the target.
 * The enabled state is the on/off switch: StartSpinning enables and StopSpinning disables.
 */
#include "game/scenefx/motion/SpinUpRotator.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void SpinUpRotator::StartSpinning() {
  SetEnabled(true);
  // StopSpinning leaves the old speed in place, so it is cleared here. Calling this during a spin
  // also drops the speed to zero.
  current_speed_ = 0.0f;
}

void SpinUpRotator::StopSpinning() { SetEnabled(false); }

void SpinUpRotator::Update() {
  float dt = engine::Time::DeltaTime();
  if (current_speed_ < target_speed_) {
    // No spin-up time means full speed at once rather than a division by zero.
    current_speed_ =
        spin_up_time_ > 0.0f
            ? std::min(current_speed_ + target_speed_ * dt / spin_up_time_, target_speed_)
            : target_speed_;
  }
  GetTransform()->Rotate(axis_, current_speed_ * dt, engine::Space::kSelf);
}

void SpinUpRotator::RegisterType(engine::TypeBuilder<SpinUpRotator>& t) {
  t.Base<engine::Behaviour>()
      .Field("axis", &SpinUpRotator::axis_)
      .Field("targetSpeed", &SpinUpRotator::target_speed_)
      .Field("spinUpTime", &SpinUpRotator::spin_up_time_)
      .Field("currentSpeed", &SpinUpRotator::current_speed_)
      .Message("StartSpinning", &SpinUpRotator::StartSpinning)
      .Message("StopSpinning", &SpinUpRotator::StopSpinning);
}

}  // namespace cindral
