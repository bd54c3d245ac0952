/*
 * Places an object on a line through its starting local position, at a distance given by the
 * driver's angle. Start records the origin and direction that GetTargetPosition builds on. Update
 * follows that target directly, while AutoMove glides to a target fixed when it was started;
 * auto_moving_ keeps the two from writing the position at the same time.
 */
#include "game/mechanisms/driven/RotationDrivenTranslation.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationDrivenTranslation::Start() {
  engine::Transform* t = GetTransform();
  initial_position_ = t->LocalPosition();
  // The rotation is read once, so turning the object later does not bend its path. The axis is not
  // normalized: its length scales the travel.
  direction_ = t->LocalRotation() * axis_;
  last_applied_ = initial_position_;
  if (disable_at_start_) SetEnabled(false);
}

engine::Vector3 RotationDrivenTranslation::GetTargetPosition() const {
  PuzzleItemRotatable* driver = driver_.Get();
  // Without a driver, or over an empty range, the object stays at rest.
  if (driver == nullptr || angle_range_ == 0.0f || !std::isfinite(angle_range_)) {
    return initial_position_;
  }
  float a = driver->TotalAngle();
  if (use_absolute_value_) a = std::fabs(a);
  // The sign of the distance is set aside so that the clamp's bounds stay in order, and is put
  // back below. With start 90, range 180 and distance -2, an angle of 180 gives 2 * 90 / 180 = 1,
  // then -1.
  float full = std::fabs(distance_);
  float s = engine::Mathf::Clamp(full * (a - start_angle_) / angle_range_, 0.0f, full);
  if (!std::isfinite(s)) return initial_position_;
  float d = s * (distance_ < 0.0f ? -1.0f : 1.0f);
  return initial_position_ + direction_ * d;
}

void RotationDrivenTranslation::Update() {
  if (auto_moving_ || driver_.Get() == nullptr) return;
  engine::Vector3 target = GetTargetPosition();
  // Compared with the last target written here, not with the transform, so a resting driver causes
  // no writes.
  if (target != last_applied_) {
    GetTransform()->SetLocalPosition(target);
    last_applied_ = target;
  }
}

void RotationDrivenTranslation::StartAutoMove() { StartCoroutine(AutoMove(GetTargetPosition())); }

void RotationDrivenTranslation::StopAutoMove() {
  StopAllCoroutines();
  // A stopped coroutine does not reach its own reset; with the flag left set, Update would stay
  // blocked and a new AutoMove would return at once.
  auto_moving_ = false;
}

engine::Coroutine RotationDrivenTranslation::AutoMove(engine::Vector3 target) {
  if (auto_moving_) co_return;
  auto_moving_ = true;
  engine::Transform* t = GetTransform();
  // The move ends within 0.01 of the target and does not snap onto it.
  while (!MathUtil::ApproxEqualVector3(t->LocalPosition(), target, 0.01f)) {
    t->SetLocalPosition(engine::Vector3::MoveTowards(
        t->LocalPosition(), target, auto_move_speed_ * engine::Time::DeltaTime()));
    co_await engine::NextFrame{};
  }
  auto_moving_ = false;
}

void RotationDrivenTranslation::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }

void RotationDrivenTranslation::RegisterType(engine::TypeBuilder<RotationDrivenTranslation>& t) {
  using C = RotationDrivenTranslation;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("Axis", &C::axis_)
      .Field("StartAngle", &C::start_angle_)
      .Field("AngleRange", &C::angle_range_)
      .Field("Distance", &C::distance_)
      .Field("UseAbsoluteValue", &C::use_absolute_value_)
      .Field("DisableAtStart", &C::disable_at_start_)
      .Field("AutoMoveSpeed", &C::auto_move_speed_);
}

}  // namespace cindral
