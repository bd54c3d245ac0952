/*
 * Compares noise sampled over time with a threshold to give an on/off value, and notes whether
 * that value has just flipped. The offsets choose the stretch of noise and the period how fast it
 * is run through; both are plain data that can be drawn at random or set directly.
 */
#include "game/mechanisms/scene/PerlinSwitch.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

void PerlinSwitch::Randomise() {
  offset_x = engine::Random::Range(0.0f, 1.0f);
  offset_y = engine::Random::Range(0.0f, 1.0f);
  period = engine::Random::Range(minimum_period, maximum_period);
}

float PerlinSwitch::Sample(float t) const {
  float p = period > kMinPeriod ? period : kMinPeriod;
  float n = Mathf::PerlinNoise(t / p + offset_x, offset_y);
  if (contrast_power == 1.0f) return n;
  // Centring on 0 lets the power act evenly on both sides of 0.5: noise of 0.75 with power 2
  // becomes 0.5, then 0.25, then 0.625.
  float a = (n - 0.5f) * 2.0f;
  return (Mathf::Sign(a) * std::pow(std::fabs(a), contrast_power) + 1.0f) * 0.5f;
}

bool PerlinSwitch::Evaluate(bool unscaled, float threshold) {
  float t = unscaled ? engine::Time::RealtimeSinceStartup() : engine::Time::CurrentTime();
  bool previous = value;
  value = Sample(t) < threshold;
  changed = value != previous;
  return value;
}

void PerlinSwitch::RegisterStruct(engine::StructBuilder<PerlinSwitch>& b) {
  b.Field("MaximumPeriod", &PerlinSwitch::maximum_period)
      .Field("MinimumPeriod", &PerlinSwitch::minimum_period)
      .Field("ContrastPower", &PerlinSwitch::contrast_power)
      .Field("NoiseOffsetX", &PerlinSwitch::offset_x)
      .Field("NoiseOffsetY", &PerlinSwitch::offset_y)
      .Field("Period", &PerlinSwitch::period);
}

}  // namespace cindral
