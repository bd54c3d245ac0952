#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// A value by steam pressure 0..3: linear between 0 at pressure 0 and the values at 1, 2 and
// 3. Max normalises the value into a level and stands for full pressure while a machine is
// locked at full.
struct PressureMap {
  float at_one = 0.0f;
  float at_two = 0.0f;
  float at_three = 0.0f;
  float max = 0.0f;

  // Pressure clamped to 0..3.
  float Evaluate(float pressure) const;
  // value / max; 0 for a max of 0, which would divide by zero.
  float Level(float value) const;

  static void RegisterStruct(engine::StructBuilder<PressureMap>& b);
};

}  // namespace cindral
