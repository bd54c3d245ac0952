/*
 * Waits for a positive frame time, copies it into the global time settings once, then disables
 * itself.
 */
#include "game/scenefx/scene/FrameTimeSettings.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace cindral {

void FrameTimeSettings::Update() {
  if (applied_) return;
  float frame = engine::Time::DeltaTime();
  // The negated comparison turns away NaN as well as zero.
  if (!(frame > 0.0f)) return;
  engine::Time::SetMaximumDeltaTime(std::min(engine::Time::MaximumDeltaTime(), frame));
  engine::Time::SetFixedDeltaTime(frame);
  applied_ = true;
  SetEnabled(false);
}

}  // namespace cindral
