/*
 * Start records the driver's position and the object's own rotation, and Update turns the distance
 * moved since then into an angle for a rotatable item or, without one, for the object itself.
 * Distance has no sign, so moving the driver either way turns the same way.
 */
#include "game/mechanisms/driven/TranslationDrivenRotation.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void TranslationDrivenRotation::Start() {
  start_position_ = DriverPosition();
  initial_rotation_ = GetTransform()->LocalRotation();
  // Comes last, so the start values are already recorded when something enables the component
  // later.
  if (disable_at_start_) SetEnabled(false);
}

engine::Vector3 TranslationDrivenRotation::DriverPosition() const {
  engine::Transform* driver = driver_.Get();
  if (driver == nullptr) return engine::Vector3::Zero();
  return use_local_position_ ? driver->LocalPosition() : driver->Position();
}

float TranslationDrivenRotation::AngleFor(float distance) const {
  float angle = distance * degrees_per_unit_ + angle_offset_;
  if (target_rotatable_.Get() == nullptr) return angle;
  // At 4 degrees per unit and no offset, a distance of 100 gives 400: a rotatable gets 360 with
  // the default range, the object itself the full 400.
  return engine::Mathf::Clamp(angle, angle_range_.x, angle_range_.y);
}

void TranslationDrivenRotation::Update() {
  if (driver_.Get() == nullptr) return;
  float angle = AngleFor((DriverPosition() - start_position_).Magnitude());
  if (!std::isfinite(angle)) return;
  if (PuzzleItemRotatable* target = target_rotatable_.Get()) {
    target->SetAngle(angle);
    return;
  }
  engine::Transform* t = GetTransform();
  // Rotate adds to the present rotation, so without this reset the angle would pile up frame after
  // frame.
  t->SetLocalRotation(initial_rotation_);
  t->Rotate(axis_, angle, engine::Space::kSelf);
}

void TranslationDrivenRotation::SetTargetRotatable(PuzzleItemRotatable* target) {
  target_rotatable_ = target;
}

void TranslationDrivenRotation::RegisterType(engine::TypeBuilder<TranslationDrivenRotation>& t) {
  using C = TranslationDrivenRotation;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("Axis", &C::axis_)
      .Field("DegreesPerUnit", &C::degrees_per_unit_)
      .Field("UseLocalPosition", &C::use_local_position_)
      .Field("AngleOffset", &C::angle_offset_)
      .Field("TargetRotatable", &C::target_rotatable_)
      .Field("AngleRange", &C::angle_range_)
      .Field("DisableAtStart", &C::disable_at_start_);
}

}  // namespace cindral
