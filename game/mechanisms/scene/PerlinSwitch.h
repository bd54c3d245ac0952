#pragma once

#include "engine/base/TypeRegistry.h"

namespace cindral {

// Turns Perlin noise into a flickering on/off value: on while the (optionally contrasted)
// noise is below a threshold. Randomise gives each switch its own stretch of noise and period.
struct PerlinSwitch {
  // The shortest period used; a period of 0 would divide by zero.
  static constexpr float kMinPeriod = 0.0001f;

  float maximum_period = 1.0f;
  float minimum_period = 0.5f;
  float contrast_power = 1.0f;
  float offset_x = 0.0f;
  float offset_y = 0.0f;
  float period = 0.0f;
  bool value = true;
  bool changed = false;

  void Randomise();
  // On the real time since start when unscaled, else on the game time.
  bool Evaluate(bool unscaled, float threshold);
  bool Changed() const { return changed; }
  // The noise after the contrast power, at time t.
  float Sample(float t) const;

  static void RegisterStruct(engine::StructBuilder<PerlinSwitch>& b);
};

}  // namespace cindral
