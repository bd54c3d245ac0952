/*
 * Adds the real time since the last update, divided by the span, to a progress value from 0 to 1,
 * and uses that as the blend from the current position to the target. Resetting sets progress to 0
 * and restarts the clock together, so time before the reset is not counted.
 */
#include "game/playeraids/RealTimeMover.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Time.h"

namespace cindral {

void RealTimeMover::Start() { ResetProgress(); }

void RealTimeMover::ResetProgress() {
  progress_ = 0.0f;
  last_real_time_ = engine::Time::RealtimeSinceStartup();
}

void RealTimeMover::set_TimeScale(float scale) {
  // NaN compares false with 0, so it needs the finite test.
  if (!std::isfinite(scale) || scale < 0.0f) {
    engine::Log::Error(engine::Str("RealTimeMover: time scale ", scale,
                                   " is not 0 or more; keeping ", time_scale_),
                       this);
    return;
  }
  time_scale_ = scale;
}

void RealTimeMover::Update() {
  engine::Transform* target = target_.Get();
  if (target == nullptr) return;
  float now = engine::Time::RealtimeSinceStartup();
  float elapsed = now - last_real_time_;
  last_real_time_ = now;
  float span = duration_ * time_scale_;
  // No span (or a broken one) arrives at once rather than dividing by zero.
  if (!(span > 0.0f) || !std::isfinite(span)) {
    progress_ = 1.0f;
  } else {
    progress_ = std::clamp(progress_ + elapsed / span, 0.0f, 1.0f);
  }
  engine::Transform* own = GetTransform();
  // Blends from where the object is now, not from its starting point: from 0 towards 10, progress
  // 0.1 gives 1, then 0.2 gives 1 + 0.2 x 9 = 2.8.
  own->SetPosition(engine::Vector3::Lerp(own->Position(), target->Position(), progress_));
}

void RealTimeMover::RegisterType(engine::TypeBuilder<RealTimeMover>& t) {
  t.Base<engine::Behaviour>()
      .Field("target", &RealTimeMover::target_)
      .Field("duration", &RealTimeMover::duration_)
      .Field("timeScale", &RealTimeMover::time_scale_)
      .Message("ResetProgress", &RealTimeMover::ResetProgress)
      .Message("set_TimeScale", &RealTimeMover::set_TimeScale);
}

}  // namespace cindral
