/*
 * A small state machine stepped by Update: Begin enters waiting, UpdateWaiting opens a run once
 * the delay is over, and UpdateRunning toggles the motion until the run length is reached and then
 * returns to waiting. This repeats until End is called. The two timers are separate: state_timer_
 * measures the delay or the run, and toggle_timer_ the time since the last toggle. Without a
 * motion the states and draws go on, and only the moves are left out.
 */
#include "game/mechanisms/scene/RandomToggler.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Random;

ThreeStateMotion* RandomToggler::RequireMotion() {
  ThreeStateMotion* motion = motion_.Get();
  if (motion == nullptr) engine::Log::Error("The random toggler has no motion to drive", this);
  return motion;
}

void RandomToggler::Begin() {
  state_timer_ = 0.0f;
  SetEnabled(true);
  state_ = kWaiting;
  start_delay_ = Random::Range(start_delay_min_, start_delay_max_);
}

void RandomToggler::End() {
  state_timer_ = 0.0f;
  // The component stays enabled for now; the next Update finds kStopped and switches it off.
  state_ = kStopped;
  if (ThreeStateMotion* motion = RequireMotion()) motion->MoveToTargetB();
}

void RandomToggler::Update() {
  float dt = engine::Time::DeltaTime();
  switch (state_) {
    case kWaiting:
      UpdateWaiting(dt);
      break;
    case kRunning:
      UpdateRunning(dt);
      break;
    default:
      SetEnabled(false);
      break;
  }
}

void RandomToggler::UpdateWaiting(float dt) {
  state_timer_ += dt;
  if (state_timer_ < start_delay_) return;
  state_timer_ = 0.0f;
  state_ = kRunning;
  toggle_interval_ = Random::Range(toggle_min_, toggle_max_);
  run_length_ = Random::Range(run_min_, run_max_);
  // The run opens at A, so its first toggle has to go to B.
  phase_ = 0;
  if (ThreeStateMotion* motion = RequireMotion()) motion->MoveToTargetA();
  // Raised last, so a handler sees a run that is fully set up, and an End called from it is not
  // overwritten.
  RunStarted.Invoke(this);
}

void RandomToggler::UpdateRunning(float dt) {
  state_timer_ += dt;
  if (state_timer_ >= run_length_) {
    // The run ends: a toggle follows in this frame, and with phase 0 it goes to B.
    state_timer_ = 0.0f;
    // A full toggle timer forces the toggle below whatever time had passed. With a run of 1 s and
    // toggles every 0.375 s, B comes at 0.375 and A at 0.75; at 1 s only 0.25 has been counted,
    // yet the motion goes to B.
    toggle_timer_ = toggle_interval_;
    start_delay_ = Random::Range(start_delay_min_, start_delay_max_);
    state_ = kWaiting;
    phase_ = 0;
  }
  toggle_timer_ += dt;
  if (toggle_timer_ < toggle_interval_) return;
  toggle_timer_ = 0.0f;
  ThreeStateMotion* motion = RequireMotion();
  if (phase_ == 1) {
    // Drawn even without a motion, so the sequence of random numbers does not depend on whether
    // one is set.
    float factor = Random::Range(factor_min_, factor_max_);
    if (motion != nullptr) {
      motion->SetTargetA(factor);
      motion->MoveToTargetA();
    }
    phase_ = 0;
  } else {
    if (motion != nullptr) motion->MoveToTargetB();
    phase_ = 1;
  }
  // After the closing toggle of a run this value goes unused, as the next run draws its own.
  toggle_interval_ = Random::Range(toggle_min_, toggle_max_);
}

void RandomToggler::RegisterType(engine::TypeBuilder<RandomToggler>& t) {
  using C = RandomToggler;
  t.Base<engine::Behaviour>()
      .Field("Motion", &C::motion_)
      .Field("StartDelayMin", &C::start_delay_min_)
      .Field("StartDelayMax", &C::start_delay_max_)
      .Field("ToggleIntervalMin", &C::toggle_min_)
      .Field("ToggleIntervalMax", &C::toggle_max_)
      .Field("RunLengthMin", &C::run_min_)
      .Field("RunLengthMax", &C::run_max_)
      .Field("TargetAFactorMin", &C::factor_min_)
      .Field("TargetAFactorMax", &C::factor_max_)
      .Message("Begin", &C::Begin)
      .Message("End", &C::End);
}

}  // namespace cindral
