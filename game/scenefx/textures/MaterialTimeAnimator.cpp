/*
 * Adds speed times frame time to a running offset and writes it to one texture property of the
 * material that Init caches; until Init has found one, Update does nothing.
 */
#include "game/scenefx/textures/MaterialTimeAnimator.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace cindral {

void MaterialTimeAnimator::Init() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  material_ = renderer->Material();
  Update();
}

void MaterialTimeAnimator::Update() {
  engine::Material* material = material_.Get();
  if (material == nullptr) return;
  float dt = engine::Time::DeltaTime();
  offset_.x += SpeedX() * dt;
  offset_.y += SpeedY() * dt;
  // At exactly 1 the offset stays: with steps of 0.5 it runs 0.5, 1.0, then 1.5 becomes 0.5.
  if (offset_.x > 1.0f) offset_.x -= 1.0f;
  if (offset_.y > 1.0f) offset_.y -= 1.0f;
  material->SetTextureOffset(property_name_, offset_);
}

void MaterialTimeAnimator::RegisterType(engine::TypeBuilder<MaterialTimeAnimator>& t) {
  t.Base<engine::Behaviour>()
      .Field("PropertyName", &MaterialTimeAnimator::property_name_)
      .Field("SpeedX", &MaterialTimeAnimator::speed_x_)
      .Field("SpeedY", &MaterialTimeAnimator::speed_y_);
}

}  // namespace cindral
