/*
 * Steps a float towards a chosen end value, frame by frame, and raises an event when it gets
 * there. The move calls pick a mode and enable the component; Update then steps, writes and, on
 * arrival, raises the event and returns to idle and disabled. Reads and writes go through
 * CurrentValue and Write, which use the float target found in Awake or else the number held here.
 * SetValue is the second way to arrive: it skips the stepping and checks the running mode itself.
 */
#include "game/scenefx/motion/ThreeStateMotion.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

namespace {

// Step up clamped by the smaller of value and target, or step down clamped by the larger.
float StepTowards(float current, float amount, float target, bool rising) {
  // The clamp ignores which side current is on: rising from 2 towards 1 with a step of 0.25 gives
  // min(2.25, 1) = 1, so a value already past its target snaps to it in one step.
  return rising ? std::min(current + amount, target) : std::max(current - amount, target);
}

}  // namespace

void ThreeStateMotion::Awake() {
  target_ = GetComponent<MaterialAnimatorBase>();
  float value = CurrentValue();
  // Must precede the write of B, which multiplies by this scale.
  if (read_scale_on_awake_) scale_ = value;
  // The offset is left out here, as the scenes were authored against.
  if (set_b_on_awake_) Write(scale_ * target_b_);
  SetEnabled(false);
}

float ThreeStateMotion::CurrentValue() {
  MaterialAnimatorBase* target = target_.Get();
  return target != nullptr ? target->GetValue() : held_value_;
}

void ThreeStateMotion::Write(float value) {
  if (MaterialAnimatorBase* target = target_.Get()) {
    target->SetValue(value);
  } else {
    held_value_ = value;
  }
}

void ThreeStateMotion::MoveToTargetA() {
  if (MathUtil::ApproxEqualDefault(CurrentValue(), ValueA())) {
    // A component still enabled by an earlier move gets one more Update, which writes the value
    // back, raises nothing and disables it.
    mode_ = kIdle;
    return;
  }
  mode_ = kToA;
  SetEnabled(true);
}

void ThreeStateMotion::MoveToTargetB() {
  if (MathUtil::ApproxEqualDefault(CurrentValue(), ValueB())) {
    mode_ = kIdle;
    return;
  }
  mode_ = kToB;
  SetEnabled(true);
}

void ThreeStateMotion::MoveToValue(float value) {
  float current = CurrentValue();
  run_time_target_ = value;
  // The direction is fixed here for the whole move; Update does not work it out again.
  run_time_rising_ = value - current >= 0.0f;
  if (MathUtil::ApproxEqualDefault(current, value)) {
    mode_ = kIdle;
    return;
  }
  mode_ = kToValue;
  SetEnabled(true);
}

void ThreeStateMotion::SetValue(float value) {
  Write(value);
  CheckArrival(value);
}

void ThreeStateMotion::Update() {
  float current = CurrentValue();
  float step = speed_ * factor_ * engine::Time::DeltaTime();
  float next = current;
  if (mode_ == kToA) {
    next = StepTowards(current, step, ValueA(), /*rising=*/true);
    if (MathUtil::ApproxEqualDefault(next, ValueA())) mode_ = kAtA;
  } else if (mode_ == kToB) {
    next = StepTowards(current, step, ValueB(), /*rising=*/false);
    if (MathUtil::ApproxEqualDefault(next, ValueB())) mode_ = kAtB;
  } else if (mode_ == kToValue) {
    next = StepTowards(current, step, run_time_target_, run_time_rising_);
    if (MathUtil::ApproxEqualDefault(next, run_time_target_)) mode_ = kAtValue;
  }
  // Written before the event, so a handler that reads the value sees the end value.
  Write(next);

  engine::Event<engine::EventArgs>* arrived = nullptr;
  if (mode_ == kAtA) arrived = &ReachedA;
  if (mode_ == kAtB) arrived = &ReachedB;
  if (mode_ == kAtValue) arrived = &ReachedTarget;
  if (arrived != nullptr) arrived->Invoke(this, {});
  // Reset after the event, so a move a handler starts here is cancelled, as scenes expect.
  if (mode_ == kIdle || arrived != nullptr) {
    mode_ = kIdle;
    SetEnabled(false);
  }
}

void ThreeStateMotion::CheckArrival(float value) {
  engine::Event<engine::EventArgs>* arrived = nullptr;
  if (mode_ == kToA && MathUtil::ApproxEqualDefault(value, ValueA())) arrived = &ReachedA;
  if (mode_ == kToB && MathUtil::ApproxEqualDefault(value, ValueB())) arrived = &ReachedB;
  if (mode_ == kToValue && MathUtil::ApproxEqualDefault(value, run_time_target_))
    arrived = &ReachedTarget;
  if (arrived == nullptr) return;
  // Unlike in Update, the reset comes before the event, so a move that a handler starts from here
  // keeps running.
  mode_ = kIdle;
  SetEnabled(false);
  arrived->Invoke(this, {});
}

void ThreeStateMotion::RegisterType(engine::TypeBuilder<ThreeStateMotion>& t) {
  t.Base<engine::Behaviour>()
      .Field("readScaleOnAwake", &ThreeStateMotion::read_scale_on_awake_)
      .Field("scale", &ThreeStateMotion::scale_)
      .Field("offset", &ThreeStateMotion::offset_)
      .Field("targetA", &ThreeStateMotion::target_a_)
      .Field("targetB", &ThreeStateMotion::target_b_)
      .Field("setBOnAwake", &ThreeStateMotion::set_b_on_awake_)
      .Field("speed", &ThreeStateMotion::speed_)
      .Message("MoveToTargetA", &ThreeStateMotion::MoveToTargetA)
      .Message("MoveToTargetB", &ThreeStateMotion::MoveToTargetB)
      .Message("MoveToValue", &ThreeStateMotion::MoveToValue);
}

}  // namespace cindral
