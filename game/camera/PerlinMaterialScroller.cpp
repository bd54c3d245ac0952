/*
 * Multiplies the base class's scroll speeds by signed Perlin noise of the current time, so the
 * texture can slow down, stop and reverse. Nothing is stored between calls.
 */
#include "game/camera/PerlinMaterialScroller.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

float PerlinMaterialScroller::SpeedX() const {
  float time = engine::Time::CurrentTime();
  // Noise of 0.25 gives half the base speed backwards: 2 * 0.25 - 1 = -0.5.
  return MaterialTimeAnimator::SpeedX() *
         (2.0f * Mathf::PerlinNoise(frequency_x_ * time + phase_x_, 0.0f) - 1.0f);
}

float PerlinMaterialScroller::SpeedY() const {
  float time = engine::Time::CurrentTime();
  return MaterialTimeAnimator::SpeedY() *
         (2.0f * Mathf::PerlinNoise(0.0f, frequency_y_ * time) - 1.0f);
}

void PerlinMaterialScroller::RegisterType(engine::TypeBuilder<PerlinMaterialScroller>& t) {
  t.Base<MaterialTimeAnimator>()
      .Field("FrequencyX", &PerlinMaterialScroller::frequency_x_)
      .Field("FrequencyY", &PerlinMaterialScroller::frequency_y_)
      .Field("PhaseX", &PerlinMaterialScroller::phase_x_);
}

}  // namespace cindral
