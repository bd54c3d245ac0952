/*
 * Works out the angular velocity to add so that a frame's step lands on a limit instead of passing
 * it. The two functions mirror each other and keep no state.
 */
#include "game/puzzles/families/AngleLimits.h"

namespace cindral {

AngleLimits::Correction AngleLimits::ClampToMin(float min, float total, float velocity,
                                                float last_step, float delta_time) {
  // Written as a negation so that a NaN time also corrects nothing.
  if (!(delta_time > 0.0f)) return {};
  float predicted = total + velocity * delta_time;
  if (!(min > predicted)) return {};
  // With min 0, total 3, velocity -100 and a 0.1 s frame, the prediction is -7 and the correction
  // +70; the remaining -30 moves exactly -3.
  return {(min - predicted) / delta_time, last_step < -0.01f};
}

AngleLimits::Correction AngleLimits::ClampToMax(float max, float total, float velocity,
                                                float last_step, float delta_time) {
  if (!(delta_time > 0.0f)) return {};
  float predicted = total + velocity * delta_time;
  if (!(max < predicted)) return {};
  return {(max - predicted) / delta_time, last_step > 0.01f};
}

}  // namespace cindral
