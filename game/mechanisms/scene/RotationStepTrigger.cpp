/*
 * Compares the watched total angle with a reference each frame and raises Stepped when the
 * difference exceeds the step angle and the interval has passed.
 */
#include "game/mechanisms/scene/RotationStepTrigger.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationStepTrigger::Start() {
  RotationAngleWatcher::Start();
  // The interval counts from the start, so an early step is swallowed.
  last_fired_time_ = engine::Time::CurrentTime();
}

void RotationStepTrigger::Update() {
  PuzzleItemRotatable* rotatable = Watched();
  if (rotatable == nullptr) return;
  float t = rotatable->TotalAngle();
  if (!(std::fabs(last_angle_ - t) > step_angle_)) return;
  float now = engine::Time::CurrentTime();
  if (now - last_fired_time_ > min_interval_) {
    Stepped.Invoke(this);
    last_fired_time_ = now;
  }
  // Moves after a swallowed step too, so that turn is not made up later.
  last_angle_ = t;
}

void RotationStepTrigger::RegisterType(engine::TypeBuilder<RotationStepTrigger>& t) {
  using C = RotationStepTrigger;
  t.Base<engine::Behaviour>()
      .Field("StepAngle", &C::step_angle_)
      .Field("MinInterval", &C::min_interval_);
}

}  // namespace cindral
