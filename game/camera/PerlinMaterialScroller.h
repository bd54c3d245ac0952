#pragma once

#include "game/scenefx/textures/MaterialTimeAnimator.h"

namespace cindral {

// A texture scroller whose two speeds drift with Perlin noise over time.
class PerlinMaterialScroller : public MaterialTimeAnimator {
 public:
  float SpeedX() const override;
  float SpeedY() const override;

  void SetNoise(float frequency_x, float frequency_y, float phase_x) {
    frequency_x_ = frequency_x;
    frequency_y_ = frequency_y;
    phase_x_ = phase_x;
  }

  static void RegisterType(engine::TypeBuilder<PerlinMaterialScroller>& t);

 private:
  float frequency_x_ = 1.0f;
  float frequency_y_ = 1.0f;
  float phase_x_ = 0.0f;
};

}  // namespace cindral
