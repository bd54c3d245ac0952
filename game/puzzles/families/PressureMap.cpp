/*
 * Turns a steam pressure into a value along three straight stretches, and a value into a level.
 */
#include "game/puzzles/families/PressureMap.h"

#include "engine/math/Mathf.h"

namespace cindral {

using engine::Mathf;

float PressureMap::Evaluate(float pressure) const {
  float p = Mathf::Clamp(pressure, 0.0f, 3.0f);
  if (p <= 1.0f) return Mathf::Lerp(0.0f, at_one, p);
  if (p <= 2.0f) return Mathf::Lerp(at_one, at_two, p - 1.0f);
  // With 10, 40 and 100, a pressure of 2.5 gives 40 + 60 * 0.5 = 70.
  return Mathf::Lerp(at_two, at_three, p - 2.0f);
}

// Not clamped: a value above max gives more than 1.
float PressureMap::Level(float value) const { return max == 0.0f ? 0.0f : value / max; }

void PressureMap::RegisterStruct(engine::StructBuilder<PressureMap>& b) {
  b.Field("atOne", &PressureMap::at_one)
      .Field("atTwo", &PressureMap::at_two)
      .Field("atThree", &PressureMap::at_three)
      .Field("max", &PressureMap::max);
}

}  // namespace cindral
