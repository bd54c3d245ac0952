#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Spins its object about a local axis, speeding up evenly from rest to its target speed over
// the spin-up time once started. Stopping disables it, so the object halts at once.
class SpinUpRotator : public engine::Behaviour {
 public:
  void Update() override;

  // Enables the rotator and starts again from rest.
  void StartSpinning();
  void StopSpinning();

  float CurrentSpeed() const { return current_speed_; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetTargetSpeed(float degrees_per_second) { target_speed_ = degrees_per_second; }
  void SetSpinUpTime(float seconds) { spin_up_time_ = seconds; }

  static void RegisterType(engine::TypeBuilder<SpinUpRotator>& t);

 private:
  engine::Vector3 axis_{0.0f, 1.0f, 0.0f};
  float target_speed_ = 360.0f;
  float spin_up_time_ = 5.0f;
  float current_speed_ = 0.0f;
};

}  // namespace cindral
