/*
 * Passes platform touches to the base class by phase, then stores one accelerometer reading per
 * poll in a ring of ten, from which AverageAcceleration works out the mean on demand.
 */
#include "game/core/ControlManagerIOS.h"

#include "engine/input/Input.h"

namespace cindral {

void ControlManagerIOS::PollInput() {
  // The list is read again at each step: handlers may not change it, but stay safe.
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    engine::Touch touch = engine::Input::GetTouch(i);
    switch (touch.Phase()) {
      case engine::TouchPhase::kBegan:
        TouchBegan(touch.FingerId(), touch.Position().x, touch.Position().y);
        break;
      case engine::TouchPhase::kMoved:
        TouchMoved(touch.FingerId(), touch.Position().x, touch.Position().y);
        break;
      case engine::TouchPhase::kEnded:
      case engine::TouchPhase::kCanceled:
        TouchEnded(touch.FingerId());
        break;
      // No call is needed: Update clears the velocity once the last sample is old enough.
      case engine::TouchPhase::kStationary:
        break;
    }
  }
  acceleration_[next_sample_] = engine::Input::Acceleration();
  // Wraps from 9 back to 0, so the next write replaces the oldest sample.
  next_sample_ = (next_sample_ + 1) % kAccelerationSamples;
  cached_ = false;
}

Vector3 ControlManagerIOS::AverageAcceleration() {
  if (cached_) return cached_average_;
  Vector3 sum = Vector3::Zero();
  for (const Vector3& sample : acceleration_) sum = sum + sample;
  // Divides by ten from the first poll on, so slots not yet written count too.
  cached_average_ = sum / static_cast<float>(kAccelerationSamples);
  cached_ = true;
  return cached_average_;
}

void ControlManagerIOS::RegisterType(engine::TypeBuilder<ControlManagerIOS>& t) {
  t.Base<ControlManagerBase>();
}

}  // namespace cindral
