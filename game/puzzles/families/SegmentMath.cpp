/*
 * Picks the resting segment nearest a position and works out the motion that reaches it. The ring
 * and bounded variants share the rounding in NearestStep and only wrap or cap its result. Snap and
 * Momentum return a velocity for the signed gap; on arrival it is gap / delta_time, so it must be
 * applied for that same delta_time.
 */
#include "game/puzzles/families/SegmentMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace cindral {

using engine::Mathf;

namespace {

int TruncatedToInt(float value) {
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  // Casting a float outside int's range is undefined, so huge quotients saturate first.
  if (value >= kMax) return std::numeric_limits<int>::max();
  if (value <= -kMax) return std::numeric_limits<int>::min() + 1;
  return static_cast<int>(value);
}

}  // namespace

int SegmentMath::NearestStep(float offset, float spacing) {
  if (!(spacing > 0.0f) || !std::isfinite(offset)) return 0;
  int n = TruncatedToInt(offset / spacing);
  // fmod keeps the sign of offset, so only positive offsets round up: 108.1 over 72 leaves 36.1
  // and gives 2, while -50 truncates to 0 and stays there.
  if (std::fmod(offset, spacing) > spacing * 0.5f && n < std::numeric_limits<int>::max()) ++n;
  return n;
}

int SegmentMath::NearestRingSegment(float angle, float angle_offset, float segment_angle,
                                    int count) {
  if (count <= 0) return 0;
  return NearestStep(angle - angle_offset, segment_angle) % count;
}

int SegmentMath::NearestBoundedSegment(float total, float min, float segment_angle, int count) {
  return std::min(NearestStep(total - min, segment_angle), count);
}

SegmentMath::Settle SegmentMath::Snap(float gap, float speed, float delta_time) {
  Settle s;
  s.velocity = Mathf::Sign(gap) * speed;
  if (delta_time > 0.0f && std::fabs(s.velocity) * delta_time > std::fabs(gap)) {
    s.velocity = gap / delta_time;
    s.arrived = true;
  }
  return s;
}

SegmentMath::Settle SegmentMath::Momentum(float gap, float velocity, float acceleration,
                                          float max_speed, float delta_time) {
  Settle s;
  s.velocity = velocity + Mathf::Sign(gap) * acceleration * delta_time;
  s.velocity = Mathf::Clamp(s.velocity, -max_speed, max_speed);
  bool moving_away = std::fabs(gap) > 0.1f && Mathf::Sign(s.velocity) != Mathf::Sign(gap);
  bool at_full_speed = std::fabs(s.velocity) >= max_speed;
  bool falls_short = std::fabs(s.velocity) * delta_time <= std::fabs(gap);
  if (moving_away || at_full_speed || falls_short || !(delta_time > 0.0f)) return s;
  // Here delta_time is positive. A gap of 0.5 with velocity 9 over 0.1 s would cover 0.9, so the
  // velocity becomes 5.
  s.velocity = gap / delta_time;
  s.arrived = true;
  return s;
}

SegmentMath::Approach SegmentMath::Toward(float current, float target, float max_step) {
  if (!std::isfinite(target)) return {current, false};
  float gap = target - current;
  // The gap == 0 test matters for a negative max_step, which the <= comparison would reject even
  // on the target.
  if (std::isnan(max_step) || std::isinf(max_step) || std::fabs(gap) <= max_step || gap == 0.0f) {
    return {target, true};
  }
  if (!(max_step > 0.0f)) return {current, false};
  return {current + Mathf::Sign(gap) * max_step, false};
}

}  // namespace cindral
