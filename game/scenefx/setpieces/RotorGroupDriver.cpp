/*
 * Turns a group of wheels by one shared travel. Awake gathers the wheels and switches updating
 * off, StartRotors and StopRotors change the running flag and the enabled state together, and
 * Update raises the ramp and advances the wheels by speed, time and ramp.
 */
#include "game/scenefx/setpieces/RotorGroupDriver.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void RotorGroupDriver::Awake() {
  SaveableBehaviour::Awake();
  SetEnabled(false);
  rotors_.clear();
  for (RotorWheel* wheel : GetGameObject()->GetComponentsInChildren<RotorWheel>()) {
    // A wheel whose object has a driver of its own belongs to that driver.
    bool owned_elsewhere = false;
    // Looks only at the wheel's own object, not at objects between it and this driver.
    for (RotorGroupDriver* driver : wheel->GetGameObject()->GetComponents<RotorGroupDriver>())
      if (driver != this) owned_elsewhere = true;
    if (!owned_elsewhere) rotors_.emplace_back(wheel);
  }
}

void RotorGroupDriver::StartRotors() {
  SetEnabled(true);
  running_ = true;
}

void RotorGroupDriver::StopRotors() {
  running_ = false;
  SetEnabled(false);
}

void RotorGroupDriver::Update() {
  if (!running_) {
    SetEnabled(false);
    return;
  }
  float dt = engine::Time::DeltaTime();
  // No ramp time means full speed at once rather than a division by zero.
  ramp_ = ramp_time_ > 0.0f ? engine::Mathf::Clamp(ramp_ + dt / ramp_time_, 0.0f, 1.0f) : 1.0f;
  // The ramp has already been raised for this frame: with speed 0.25, a 0.1 s frame and a 1 s
  // ramp, the first travel is 0.25 x 0.1 x 0.1 = 0.0025.
  float travel = speed_ * dt * ramp_;
  for (const engine::Ref<RotorWheel>& ref : rotors_)
    if (RotorWheel* wheel = ref.Get()) wheel->Advance(travel);
}

void RotorGroupDriver::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  // Awake switched updating off, so a group restored as running has to be enabled again.
  SetEnabled(running_);
  if (running_) ramp_ = 1.0f;
}

void RotorGroupDriver::RegisterType(engine::TypeBuilder<RotorGroupDriver>& t) {
  t.Base<SaveableBehaviour>()
      .Field("rampTime", &RotorGroupDriver::ramp_time_)
      .Field("speed", &RotorGroupDriver::speed_)
      .Field("running", &RotorGroupDriver::running_, engine::kSerialized | engine::kSaved)
      .Field("ramp", &RotorGroupDriver::ramp_)
      .Message("StartRotors", &RotorGroupDriver::StartRotors)
      .Message("StopRotors", &RotorGroupDriver::StopRotors);
}

}  // namespace cindral
