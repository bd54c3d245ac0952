#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

// Drives a two-target motion in randomly timed runs: after a random start delay a run begins
// at A (RunStarted), alternates B and A (each A with a fresh random factor) every random
// interval, and after a random run length ends at B and waits again. Begin and End are called
// by name from the scene.
class RandomToggler : public engine::Behaviour {
 public:
  static constexpr int kStopped = 0;
  static constexpr int kWaiting = 1;
  static constexpr int kRunning = 2;

  engine::Event<engine::EventArgs> RunStarted;

  void Update() override;

  void Begin();
  void End();
  bool IsRunning() const { return Enabled(); }
  int State() const { return state_; }
  // 0: the next toggle goes to B; 1: to A.
  int Phase() const { return phase_; }
  float StartDelay() const { return start_delay_; }
  float ToggleInterval() const { return toggle_interval_; }
  float RunLength() const { return run_length_; }

  void SetMotion(ThreeStateMotion* motion) { motion_ = motion; }
  void SetStartDelayRange(float min, float max) {
    start_delay_min_ = min;
    start_delay_max_ = max;
  }
  void SetToggleIntervalRange(float min, float max) {
    toggle_min_ = min;
    toggle_max_ = max;
  }
  void SetRunLengthRange(float min, float max) {
    run_min_ = min;
    run_max_ = max;
  }
  void SetTargetAFactorRange(float min, float max) {
    factor_min_ = min;
    factor_max_ = max;
  }

  static void DescribeSockets(engine::NodeAdapter<RandomToggler>& a) {
    a.Raises("RunStarted", &RandomToggler::RunStarted);
  }

  static void RegisterType(engine::TypeBuilder<RandomToggler>& t);

 private:
  void UpdateWaiting(float dt);
  void UpdateRunning(float dt);
  // The motion; null (logged) when it is missing.
  ThreeStateMotion* RequireMotion();

  engine::Ref<ThreeStateMotion> motion_;
  float start_delay_min_ = 0.0f;
  float start_delay_max_ = 0.0f;
  float toggle_min_ = 0.0f;
  float toggle_max_ = 0.0f;
  float run_min_ = 0.0f;
  float run_max_ = 0.0f;
  float factor_min_ = 1.0f;
  float factor_max_ = 1.0f;

  int state_ = kStopped;
  int phase_ = 1;
  float state_timer_ = 0.0f;
  float toggle_timer_ = 0.0f;
  float start_delay_ = 0.0f;
  float toggle_interval_ = 0.0f;
  float run_length_ = 0.0f;
};

}  // namespace cindral
