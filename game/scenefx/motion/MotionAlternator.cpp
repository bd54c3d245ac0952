/*
 * Counts scaled time and, each time the interval is reached, sends the motion to the other of its
 * two targets.
 */
#include "game/scenefx/motion/MotionAlternator.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace cindral {

void MotionAlternator::Update() {
  elapsed_ += engine::Time::DeltaTime();
  if (elapsed_ < interval_) return;
  ThreeStateMotion* motion = motion_.Get();
  if (motion == nullptr) {
    // The branch is reached once per interval while the motion is missing; the flag limits it to
    // one log entry.
    if (!reported_) {
      reported_ = true;
      engine::Log::Error("MotionAlternator: no motion to drive", this);
    }
  } else if (next_is_a_) {
    motion->MoveToTargetA();
  } else {
    motion->MoveToTargetB();
  }
  // The turn passes and the clock restarts even without a motion. Restarting from zero drops any
  // overshoot: with an interval of 0.5 and frames of 0.3, switches come every 0.6 s.
  next_is_a_ = !next_is_a_;
  elapsed_ = 0.0f;
}

void MotionAlternator::RegisterType(engine::TypeBuilder<MotionAlternator>& t) {
  t.Base<engine::Behaviour>()
      .Field("interval", &MotionAlternator::interval_)
      .Field("motion", &MotionAlternator::motion_)
      .Field("nextIsA", &MotionAlternator::next_is_a_);
}

}  // namespace cindral
