#pragma once

namespace cindral {

// The segment rules shared by the rotating items that come to rest on evenly spaced positions:
// one nearest-segment rule and one settle step.
class SegmentMath {
 public:
  // The nearest step of `spacing` to `offset`: the integer part of offset / spacing (toward
  // zero) plus 1 when the remainder (sign of offset) is more than half a step. Exactly half a
  // step rounds down. 0 for a spacing that is not positive or an offset that is not finite.
  static int NearestStep(float offset, float spacing);

  // Endless ring: NearestStep(angle - angle_offset, segment_angle) modulo count, the remainder
  // taking the sign of the step (so a full turn wraps to 0). count must be positive.
  static int NearestRingSegment(float angle, float angle_offset, float segment_angle, int count);

  // Range between limits: NearestStep(total - min, segment_angle), at most count.
  static int NearestBoundedSegment(float total, float min, float segment_angle, int count);

  // One settling update toward a segment `gap` degrees away (target minus current).
  struct Settle {
    float velocity = 0.0f;
    bool arrived = false;  // the velocity lands exactly on the segment in this update
  };

  // Constant speed toward the segment (sign of a zero gap is +1); arrives when the next step
  // would reach it, with the velocity that lands exactly.
  static Settle Snap(float gap, float speed, float delta_time);

  // Accelerates toward the segment, at most max_speed. Does not arrive while still moving away
  // from a segment more than 0.1 degrees off, at full speed (it carries on past), or when the
  // step would fall short.
  static Settle Momentum(float gap, float velocity, float acceleration, float max_speed,
                         float delta_time);

  // One step of a value toward a target: at most max_step, landing on the target (and
  // arriving) when the step reaches or would pass it. An infinite or NaN step lands at once;
  // a step of 0 or less stays put (arriving only when already there). A target that
  // is not finite is never approached.
  struct Approach {
    float value = 0.0f;
    bool arrived = false;
  };
  static Approach Toward(float current, float target, float max_step);
};

}  // namespace cindral
