/*
 * Advances a two-axis offset by speed times frame time and wraps each axis separately.
 */
#include "game/scenefx/MaterialTimeAnimator.h"

#include "engine/scene/Time.h"

namespace cindral {

void MaterialTimeAnimator::Update() {
  float dt = engine::Time::DeltaTime();
  offset_.x += SpeedX() * dt;
  offset_.y += SpeedY() * dt;
  // Takes off one unit per frame: 1.02 becomes about 0.02, while exactly 1 stays.
  if (offset_.x > 1.0f) offset_.x -= 1.0f;
  if (offset_.y > 1.0f) offset_.y -= 1.0f;
}

void MaterialTimeAnimator::RegisterType(engine::TypeBuilder<MaterialTimeAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("PropertyName", &MaterialTimeAnimator::property_name_)
      .Field("SpeedX", &MaterialTimeAnimator::speed_x_)
      .Field("SpeedY", &MaterialTimeAnimator::speed_y_);
}

}  // namespace cindral
