#pragma once

#include "engine/math/Vector3.h"

namespace cindral {

using engine::Vector3;

// Turns one finger's drag into an angular velocity about an item's axis (degrees per second),
// on one of two drag planes chosen at touch start:
// - the axis plane, through the grabbed point and perpendicular to the axis: the velocity turns
//   the grabbed point toward the finger within one physics step (a catch-up velocity);
// - the view plane, facing the camera and touching the circle the grabbed point describes: the
//   finger's movement across the axis is read as an arc of that circle.
// Pure functions of world-space vectors, shared by every rotating item.
class RotationDrag {
 public:
  // Drag modes, as the rotatable stores them.
  static constexpr int kAxisPlane = 0;
  static constexpr int kViewPlane = 1;

  // plane_mode 1 forces the axis plane and 2 the view plane; 0 chooses: the view plane when a
  // plane collider was set and the touch ray missed it, or when the ray crosses the axis at a
  // shallow angle (|ray . axis| < threshold), else the axis plane. Other modes keep `previous`.
  static int ChooseDragMode(int plane_mode, int previous, bool plane_collider_missed,
                            float ray_dot_axis, float threshold);

  // The point of the axis level with the grabbed point.
  static Vector3 AxisPointLevelWith(const Vector3& grabbed, const Vector3& pivot,
                                    const Vector3& axis);
  // Distance of the grabbed point from the axis.
  static float RadiusOf(const Vector3& grabbed, const Vector3& pivot, const Vector3& axis);

  // View-plane velocity between two finger points on the plane (current and previous), with
  // the current ray's direction. 0 when the grabbed point lay on the axis (no radius) or the
  // frame took no time.
  static float ViewPlaneVelocity(const Vector3& current_hit, const Vector3& previous_hit,
                                 const Vector3& current_ray_direction, const Vector3& plane_normal,
                                 const Vector3& plane_point, const Vector3& pivot,
                                 const Vector3& world_axis, float sensitivity, float delta_time);

  // Axis-plane velocity that turns the grabbed point (which turns with the item) toward the
  // finger's point on the plane, at most 90 degrees per step. 0 when the finger or the grabbed
  // point lies on the axis (no direction to turn to) or the step takes no time.
  static float AxisPlaneVelocity(const Vector3& finger, const Vector3& plane_point,
                                 const Vector3& plane_normal, const Vector3& grabbed,
                                 const Vector3& world_axis, float time_step);
};

}  // namespace cindral
