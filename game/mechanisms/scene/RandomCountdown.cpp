/*
 * Draws a random interval and counts it down, reporting its end once by leaving the timer
 * negative.
 */
#include "game/mechanisms/scene/RandomCountdown.h"

#include "engine/math/Random.h"

namespace cindral {

void RandomCountdown::Draw(float min, float max) { timer_ = engine::Random::Range(min, max); }

bool RandomCountdown::Tick(float dt) {
  if (timer_ < 0.0f) return false;
  if (timer_ == 0.0f) {
    // Left at 0, the timer would be due again on every Tick.
    timer_ = -1.0f;
    return true;
  }
  timer_ -= dt;
  return timer_ < 0.0f;
}

}  // namespace cindral
