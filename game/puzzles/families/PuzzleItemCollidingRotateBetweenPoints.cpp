/*
 * Casts short rays from the hit points of a turning item against chosen colliders, and reverses or
 * stops the turn before the base class takes its step. Update runs the test first, because the
 * base update then works with the velocity that the test leaves behind. The test goes through the
 * colliders and points, sharing nearest_hit_ and collided_ between its casts, and responds once at
 * the end however many rays hit.
 */
#include "game/puzzles/families/PuzzleItemCollidingRotateBetweenPoints.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/RotorSweep.h"

namespace cindral {

using engine::Vector3;

void PuzzleItemCollidingRotateBetweenPoints::Update() {
  if (collision_enabled_ && !rotate_hit_points_.empty()) CollisionTest();
  PuzzleItemRotateBetweenPoints::Update();
}

void PuzzleItemCollidingRotateBetweenPoints::CollisionTest() {
  // Cleared before the early return, so an item at rest reports no collision.
  collided_ = false;
  nearest_hit_ = std::numeric_limits<float>::max();
  float velocity = Velocity();
  if (velocity == 0.0f) return;
  float sign = velocity > 0.0f ? 1.0f : -1.0f;
  engine::Transform* transform = GetTransform();
  engine::Transform* parent = transform->Parent();
  Vector3 tangent_axis = parent != nullptr ? parent->TransformDirection(Axis()) : Axis();
  Vector3 axis = GetWorldAxis();
  Vector3 centre = transform->Position();
  float step = velocity * engine::Time::FixedDeltaTime();
  Vector3 hit_point;
  for (const engine::Ref<engine::Collider>& blocker : blocking_colliders_) {
    const engine::Collider* collider = blocker.Get();
    if (collider == nullptr) continue;
    for (const engine::Ref<engine::Transform>& point : rotate_hit_points_) {
      const engine::Transform* hit_transform = point.Get();
      if (hit_transform == nullptr) continue;
      Vector3 p = hit_transform->Position();
      Vector3 tangent = Vector3::Cross(tangent_axis, p - centre);
      // The ray starts one degree behind the point, so a surface already touching the point still
      // lies ahead of the origin. At velocity 90 with a fixed step of 0.02, step is 1.8 and the
      // chord spans 2.8 degrees.
      Vector3 behind = RotorSweep::Turned(p, centre, axis, -sign);
      Vector3 next = RotorSweep::Turned(p, centre, axis, step);
      float length = Vector3::Distance(next, behind);
      if (RotorSweep::CastNearer(*collider, behind, next - behind, length, nearest_hit_,
                                 hit_point))
        collided_ = true;
      if (RotorSweep::CastNearer(*collider, p, tangent * sign, length, nearest_hit_, hit_point))
        collided_ = true;
    }
  }
  if (!collided_) return;
  if (IsTouched()) {
    Velocity() = 0.0f;
  } else {
    // With velocity 90 and bounce 0.5 the item leaves at -45.
    Velocity() = -velocity * collision_bounce_;
    if (collision_sound_.IsValid()) collision_sound_.PlayAt({}, transform->Position());
  }
  OnCollision.Invoke(this);
}

void PuzzleItemCollidingRotateBetweenPoints::RegisterType(
    engine::TypeBuilder<PuzzleItemCollidingRotateBetweenPoints>& t) {
  using T = PuzzleItemCollidingRotateBetweenPoints;
  t.Base<PuzzleItemRotateBetweenPoints>()
      .Description(
          "Rotate between MinAngle and MaxAngle. Fires uScript events on hitting and leaving "
          "limits. Collides with objects based on manually configured hit points.")
      .Field("CollisionEnabled", &T::collision_enabled_)
      .Field("RotateHitPoints", &T::rotate_hit_points_)
      .Field("BlockingColliders", &T::blocking_colliders_)
      .Field("CollisionBounce", &T::collision_bounce_)
      .Field("CollisionSound", &T::collision_sound_);
}

}  // namespace cindral
