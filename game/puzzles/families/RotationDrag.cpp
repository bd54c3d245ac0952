/*
 * Turns finger movement into signed degrees per second by plain vector geometry, with no state
 * between calls. A caller picks the plane with ChooseDragMode and then asks the velocity function
 * of that plane. The world axis is used in projections without being normalised, so it must have
 * unit length.
 */
#include "game/puzzles/families/RotationDrag.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace cindral {

using engine::Mathf;

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
// Below this a radius or a direction carries no usable angle.
constexpr float kDegenerate = 1e-5f;

}  // namespace

int RotationDrag::ChooseDragMode(int plane_mode, int previous, bool plane_collider_missed,
                                 float ray_dot_axis, float threshold) {
  switch (plane_mode) {
    case 0:
      if (plane_collider_missed) return kViewPlane;
      return std::fabs(ray_dot_axis) < threshold ? kViewPlane : kAxisPlane;
    case 1:
      return kAxisPlane;
    case 2:
      return kViewPlane;
    default:
      return previous;
  }
}

Vector3 RotationDrag::AxisPointLevelWith(const Vector3& grabbed, const Vector3& pivot,
                                         const Vector3& axis) {
  return pivot + axis * Vector3::Dot(axis, grabbed - pivot);
}

float RotationDrag::RadiusOf(const Vector3& grabbed, const Vector3& pivot, const Vector3& axis) {
  Vector3 r = grabbed - pivot;
  return (r - axis * Vector3::Dot(r, axis)).Magnitude();
}

float RotationDrag::ViewPlaneVelocity(const Vector3& current_hit, const Vector3& previous_hit,
                                      const Vector3& current_ray_direction,
                                      const Vector3& plane_normal, const Vector3& plane_point,
                                      const Vector3& pivot, const Vector3& world_axis,
                                      float sensitivity, float delta_time) {
  if (!(delta_time > 0.0f)) return 0.0f;
  // This distance is the circle's radius only if the pivot is level with the grabbed point, as
  // AxisPointLevelWith gives it; a pivot further along the axis would make the turn too slow.
  float radius = (plane_point - pivot).Magnitude();
  if (!(radius > kDegenerate)) return 0.0f;
  Vector3 delta = current_hit - previous_hit;
  Vector3 a = world_axis;
  float along_normal = Vector3::Dot(plane_normal, a);
  // Lays the axis into the plane, so that the next line removes the movement along it as the
  // finger sees it. An axis nearly parallel to the normal is left as it is, since little of it
  // lies in the plane.
  if (std::fabs(along_normal) < 0.9f) a = (a - plane_normal * along_normal).Normalized();
  delta = delta - a * Vector3::Dot(a, delta);
  float angle = delta.Magnitude() / radius * sensitivity;
  if (Vector3::Dot(world_axis, Vector3::Cross(delta, current_ray_direction)) < 0.0f) angle = -angle;
  // A movement of 0.2 on radius 2 is 0.1 rad or 5.73 degrees; over 0.5 seconds that gives 11.46
  // degrees per second.
  return angle * kRadiansToDegrees / delta_time;
}

float RotationDrag::AxisPlaneVelocity(const Vector3& finger, const Vector3& plane_point,
                                      const Vector3& plane_normal, const Vector3& grabbed,
                                      const Vector3& world_axis, float time_step) {
  if (!(time_step > 0.0f)) return 0.0f;
  Vector3 to_finger = finger - plane_point;
  Vector3 unit_normal = plane_normal.Normalized();
  Vector3 to_grab = grabbed - plane_point;
  // Only the grabbed point is flattened onto the plane; the finger's point must already lie on it.
  to_grab = to_grab - unit_normal * Vector3::Dot(to_grab, unit_normal);
  if (to_finger.Magnitude() <= kDegenerate || to_grab.Magnitude() <= kDegenerate) return 0.0f;
  Vector3 u = to_finger.Normalized();
  Vector3 v = to_grab.Normalized();
  // The clamp does two jobs: a dot product rounded above 1 would make acos return NaN, and a
  // negative one, a finger more than 90 degrees away, is held at 90.
  float angle = std::acos(Mathf::Clamp01(Vector3::Dot(u, v)));
  // The cross product runs from finger to grab, so a positive result means that the finger is
  // behind. With the axis on z, the grab on x and the finger on y it is negative, and the angle
  // stays +90.
  if (Vector3::Dot(world_axis, Vector3::Cross(u, v)) > 0.0f) angle = -angle;
  return angle * kRadiansToDegrees / time_step;
}

}  // namespace cindral
