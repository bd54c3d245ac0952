/*
 * Converts the distance a driver has moved since start into an offset along a direction fixed at
 * start. Start resolves the driver, applies the start offset and records the reference pose that
 * Update measures against. Update then removes the previous frame's offset and adds the new one.
 */
#include "game/mechanisms/driven/TranslationDrivenTranslation.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

namespace {
constexpr float kMoveTolerance = 0.000001f;
}  // namespace

void TranslationDrivenTranslation::Start() {
  if (driver_object_.Get() == nullptr) {
    if (engine::Transform* t = driver_transform_.Get()) driver_object_ = t->GetGameObject();
  }
  engine::Transform* t = GetTransform();
  t->SetLocalPosition(t->LocalPosition() + start_offset_);
  if (engine::GameObject* driver = driver_object_.Get()) {
    driver_start_ = Measure(driver->GetTransform()->LocalPosition());
  }
  // Turned once into the parent's space, so later rotation of the object does not bend its path.
  parent_direction_ = t->LocalRotation() * direction_;
  last_displacement_ = 0.0f;
}

void TranslationDrivenTranslation::Update() {
  engine::GameObject* driver = driver_object_.Get();
  if (driver == nullptr) return;
  engine::Transform* t = GetTransform();
  engine::Vector3 base = t->LocalPosition() - parent_direction_ * last_displacement_;
  float x =
      (Measure(driver->GetTransform()->LocalPosition()) - driver_start_).Magnitude() * factor_;
  // Leaving before anything is stored keeps a NaN or infinite reading out of both the position and
  // last_displacement_, which the next frame subtracts.
  if (!std::isfinite(x)) return;
  engine::Vector3 moved = base + parent_direction_ * x;
  if (!MathUtil::ApproxEqualVector3(moved, t->LocalPosition(), kMoveTolerance)) {
    t->SetLocalPosition(moved);
  }
  last_displacement_ = x;
}

void TranslationDrivenTranslation::RegisterType(
    engine::TypeBuilder<TranslationDrivenTranslation>& t) {
  using C = TranslationDrivenTranslation;
  t.Base<engine::Behaviour>()
      .Field("DriverTransform", &C::driver_transform_)
      .Field("DriverGameObject", &C::driver_object_)
      .Field("Direction", &C::direction_)
      .Field("Factor", &C::factor_)
      .Field("StartOffset", &C::start_offset_);
}

}  // namespace cindral
