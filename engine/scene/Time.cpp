/*
 * Forwards static reads and settings to the clock of whichever World is current at the time of the
 * call. Without a World, reads come from a default TimeState and settings are ignored.
 */
#include "engine/scene/Time.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
const TimeState& Clock() {
  // The defaults are not all zero: without a World the time scale reads 1 and the fixed step 0.02.
  static const TimeState kNone{};
  World* world = World::Current();
  return world != nullptr ? world->Clock() : kNone;
}
TimeState* MutableClock() {
  World* world = World::Current();
  return world != nullptr ? &world->Clock() : nullptr;
}
}  // namespace

float Time::DeltaTime() { return Clock().delta_time; }
float Time::UnscaledDeltaTime() { return Clock().unscaled_delta_time; }
float Time::SmoothDeltaTime() { return Clock().smooth_delta_time; }
// Narrowing to float costs precision as time grows: near 100000 seconds neighbouring floats are
// about 0.008 apart. TimeAsDouble keeps the full value.
float Time::CurrentTime() { return static_cast<float>(Clock().time); }
double Time::TimeAsDouble() { return Clock().time; }
float Time::UnscaledTime() { return static_cast<float>(Clock().unscaled_time); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Clock().realtime_since_startup); }
float Time::TimeSinceLevelLoad() { return static_cast<float>(Clock().time_since_level_load); }
int Time::FrameCount() { return Clock().frame_count; }
float Time::TimeScale() { return Clock().time_scale; }
float Time::FixedDeltaTime() { return Clock().fixed_delta_time; }
float Time::FixedTime() { return static_cast<float>(Clock().fixed_time); }
float Time::MaximumDeltaTime() { return Clock().maximum_delta_time; }
bool Time::InFixedTimeStep() { return Clock().in_fixed_time_step; }

void Time::SetTimeScale(float scale) {
  // The finite check is needed for NaN, which compares false with everything and would pass the
  // range test. Zero is accepted.
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Error(Str("Time scale must be a finite value of at least 0, not ", scale));
    return;
  }
  if (TimeState* clock = MutableClock()) clock->time_scale = scale;
}

void Time::SetFixedDeltaTime(float step) {
  // Unlike the time scale, a step of zero is refused. A refused value leaves the former one in
  // place.
  if (!std::isfinite(step) || step <= 0.0f) {
    Log::Error(Str("Fixed delta time must be positive, not ", step));
    return;
  }
  if (TimeState* clock = MutableClock()) clock->fixed_delta_time = step;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error(Str("Maximum delta time must be positive, not ", seconds));
    return;
  }
  if (TimeState* clock = MutableClock()) clock->maximum_delta_time = seconds;
}

}  // namespace engine
