/*
 * Stops a segment ring at chosen colliders by casting rays from the hit points of the side it
 * turns towards, then placing the ring just short of the contact. The test runs at two moments:
 * before the base update while the ring is held, and after each settling step. Its result stays in
 * collided_, which blocks snapping until a later test clears it, and in the two stops. The test
 * depends on the current velocity, since its sign picks both the list of points and the direction
 * of the rays.
 */
#include "game/puzzles/families/PuzzleItemCollidingRotateSegments.h"

#include <limits>

#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/RotorSweep.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

bool PuzzleItemCollidingRotateSegments::TestWanted() const {
  return collision_enabled_ && (!positive_hit_points_.empty() || !negative_hit_points_.empty());
}

void PuzzleItemCollidingRotateSegments::Update() {
  if (TestWanted() && IsTouched()) CollisionTest();
  PuzzleItemRotateSegments::Update();
}

void PuzzleItemCollidingRotateSegments::AutoMoveToSegment() {
  PuzzleItemRotateSegments::AutoMoveToSegment();
  // Tested after the base step, so the test reads the velocity and angle that the step leaves.
  if (TestWanted()) CollisionTest();
}

void PuzzleItemCollidingRotateSegments::SnapToNearestSegment() {
  if (collided_) return;
  PuzzleItemRotateSegments::SnapToNearestSegment();
}

void PuzzleItemCollidingRotateSegments::CollisionTest() {
  collided_ = false;
  float velocity = Velocity();
  // The flag is already cleared here, so a ring at rest can be snapped again.
  if (velocity == 0.0f) return;
  bool positive = velocity > 0.0f;
  const std::vector<engine::Ref<engine::Transform>>& points =
      positive ? positive_hit_points_ : negative_hit_points_;
  if (points.empty()) return;
  float sign = positive ? 1.0f : -1.0f;
  engine::Transform* transform = GetTransform();
  engine::Transform* parent = transform->Parent();
  Vector3 tangent_axis =
      (parent != nullptr ? parent->TransformDirection(Axis()) : Axis()).Normalized();
  Vector3 axis = GetWorldAxis();
  Vector3 centre = transform->Position();
  float step = velocity * engine::Time::FixedDeltaTime();
  float nearest = std::numeric_limits<float>::max();
  float contact = 0.0f;
  float radius = 0.0f;
  for (const engine::Ref<engine::Collider>& blocker : blocking_colliders_) {
    const engine::Collider* collider = blocker.Get();
    if (collider == nullptr) continue;
    for (const engine::Ref<engine::Transform>& point : points) {
      const engine::Transform* hit_transform = point.Get();
      if (hit_transform == nullptr) continue;
      Vector3 p = hit_transform->Position();
      Vector3 behind = RotorSweep::Turned(p, centre, axis, -sign * back_off_angle_);
      Vector3 next = RotorSweep::Turned(p, centre, axis, step);
      float length = Vector3::Distance(next, behind);
      Vector3 along = Vector3::Cross(tangent_axis, (behind - centre).Normalized()) * sign;
      Vector3 hit_point;
      if (!RotorSweep::CastNearer(*collider, behind, along, length, nearest, hit_point)) continue;
      // Each nearer hit replaces contact and radius together, since the angle below needs both
      // from the same ray.
      contact = nearest;
      radius = Vector3::Distance(hit_point, centre);
      collided_ = true;
    }
  }
  if (!collided_) {
    lower_stop_ = 0.0f;
    upper_stop_ = 360.0f;
    return;
  }
  float angle = Angle();
  // The ray runs along the tangent, so contact and radius are treated as the short sides of a
  // right triangle, and its angle at the centre is the turn left. With contact 0.1 and radius 1
  // that is about 5.7 degrees: a ring at 80 gets its stop near 85.7 and rests near 85.6.
  float reach = Mathf::Atan2(contact, radius) * Mathf::Rad2Deg;
  float target = 0.0f;
  if (positive) {
    upper_stop_ = MathUtil::ClampAngle360(angle + reach);
    target = upper_stop_ - 0.1f;
  } else {
    lower_stop_ = MathUtil::ClampAngle360(angle - reach);
    target = lower_stop_ + 0.1f;
  }
  // Turned by the difference, as the snap does, so the ring's turns and offset stay its own.
  ApplyRotation(target - RawAngle());
  SetRawAngle(target);
  Velocity() = 0.0f;
  // The sound needs a last step other than 0, while the event is raised either way.
  if (LastStep() != 0.0f && collision_sound_.IsValid())
    collision_sound_.PlayAt({}, transform->Position());
  OnCollision.Invoke(this);
}

void PuzzleItemCollidingRotateSegments::RegisterType(
    engine::TypeBuilder<PuzzleItemCollidingRotateSegments>& t) {
  using T = PuzzleItemCollidingRotateSegments;
  t.Base<PuzzleItemRotateSegments>()
      .Description(
          "Rotate endlessly, but auto move to nearest segment when released. Solved when correct "
          "segment is reached. Fires uScript events on hitting and leaving limits.  Collides "
          "with objects based on manually configured hit points.")
      .Field("CollisionEnabled", &T::collision_enabled_)
      .Field("PositiveHitPoints", &T::positive_hit_points_)
      .Field("NegativeHitPoints", &T::negative_hit_points_)
      .Field("BlockingColliders", &T::blocking_colliders_)
      .Field("BackOffAngle", &T::back_off_angle_)
      .Field("CollisionSound", &T::collision_sound_);
}

}  // namespace cindral
