/*
 * Drives a float towards one of two end values, using the component's enabled flag to run Update
 * only while needed. A move request sets the mode and enables the component, Update steps the
 * value, and CheckArrival returns to idle, disables the component and raises the matching event.
 * SetValue goes through the same arrival check, so a jump can also finish a move.
 */
#include "game/scenefx/ThreeStateMotion.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

void ThreeStateMotion::Awake() { SetEnabled(false); }

void ThreeStateMotion::MoveToTargetA() {
  // Already being there raises no event. If a move was running, the component stays enabled until
  // the next Update sees the idle mode and disables it.
  if (MathUtil::ApproxEqualDefault(value_, ValueA())) {
    mode_ = kIdle;
    return;
  }
  mode_ = kToA;
  SetEnabled(true);
}

void ThreeStateMotion::MoveToTargetB() {
  if (MathUtil::ApproxEqualDefault(value_, ValueB())) {
    mode_ = kIdle;
    return;
  }
  mode_ = kToB;
  SetEnabled(true);
}

void ThreeStateMotion::SetValue(float value) {
  value_ = value;
  CheckArrival();
}

void ThreeStateMotion::Update() {
  float step = speed_ * factor_ * engine::Time::DeltaTime();
  if (mode_ == kToA) {
    // The clamp prevents overshoot: from 0.95 with a step of 0.1 and A at 1, the value becomes 1,
    // not 1.05. A is approached only upwards and B only downwards, so A has to be the higher end
    // value.
    value_ = std::min(value_ + step, ValueA());
  } else if (mode_ == kToB) {
    value_ = std::max(value_ - step, ValueB());
  }
  if (mode_ == kIdle) {
    SetEnabled(false);
    return;
  }
  CheckArrival();
}

void ThreeStateMotion::CheckArrival() {
  if (mode_ == kToA && MathUtil::ApproxEqualDefault(value_, ValueA())) {
    // Mode and enabled flag are settled before the event is raised, so a handler can start the
    // next move at once without it being cancelled here.
    mode_ = kIdle;
    SetEnabled(false);
    ReachedA.Invoke(this, {});
  } else if (mode_ == kToB && MathUtil::ApproxEqualDefault(value_, ValueB())) {
    mode_ = kIdle;
    SetEnabled(false);
    ReachedB.Invoke(this, {});
  }
}

void ThreeStateMotion::RegisterType(engine::TypeBuilder<ThreeStateMotion>& t) {
  t.Base<engine::Behaviour>()
      .Field("Scale", &ThreeStateMotion::scale_)
      .Field("Offset", &ThreeStateMotion::offset_)
      .Field("TargetA", &ThreeStateMotion::target_a_)
      .Field("TargetB", &ThreeStateMotion::target_b_)
      .Field("Speed", &ThreeStateMotion::speed_)
      .Field("Value", &ThreeStateMotion::value_);
}

}  // namespace cindral
