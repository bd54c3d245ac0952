/*
 * Converts finger movement into speed along a slide axis, and displacement into limit events and
 * notches. TouchSpeed drives the drag path: it brings the axis into world space, DragAlongAxis
 * projects both finger positions onto the plane from DragPlane, and SpeedFor divides by the frame
 * time. Limit events take two steps, since Classify compares the WindowOf results of two frames
 * that the caller keeps. The functions hold no state.
 */
#include "game/puzzles/families/SlideMath.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchRecord.h"

namespace cindral {

std::string SlideMath::TrackLacks(const Vector3& axis, float length) {
  if (axis.SqrMagnitude() <= 0.0f) return "no axis";
  if (!(length > 0.0f)) return "no length";
  return {};
}

bool SlideMath::DragPlane(const Vector3& world_axis, const Vector3& camera_forward,
                          const Vector3& position, engine::Plane& plane) {
  // Side is perpendicular to both view and axis, so crossing it with the axis gives the normal
  // closest to the view. Axis (1,0,0) and view (0,0,1) give side (0,1,0) and normal (0,0,1). With
  // parallel inputs the first product vanishes and the length test below fails.
  Vector3 side = Vector3::Cross(camera_forward, world_axis).Normalized();
  Vector3 normal = Vector3::Cross(world_axis, side);
  if (normal.Magnitude() <= Vector3::kEpsilon) return false;
  plane = engine::Plane(normal, position);
  return true;
}

bool SlideMath::DragAlongAxis(const engine::Camera& camera, const Vector3& world_axis,
                              const Vector3& position, const engine::Vector2& pixel_now,
                              const engine::Vector2& pixel_before, float& moved) {
  engine::Plane plane;
  if (!DragPlane(world_axis, camera.GetTransform()->Forward(), position, plane)) return false;
  engine::Ray now = camera.ScreenPointToRay(Vector3(pixel_now.x, pixel_now.y, 0.0f));
  engine::Ray before = camera.ScreenPointToRay(Vector3(pixel_before.x, pixel_before.y, 0.0f));
  float d_now = 0.0f;
  float d_before = 0.0f;
  if (!plane.Raycast(now, d_now) || !plane.Raycast(before, d_before)) return false;
  // The dot product drops movement across the axis. It is a true distance only for a unit axis;
  // one of length 2 would double it.
  moved = Vector3::Dot(world_axis, now.GetPoint(d_now) - before.GetPoint(d_before));
  return true;
}

bool SlideMath::TouchSpeed(const TouchRecord& touch, const engine::Transform& item,
                           const Vector3& local_axis, float& speed) {
  const engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return false;
  const engine::Transform* parent = item.Parent();
  Vector3 axis = parent != nullptr ? parent->TransformDirection(local_axis) : local_axis;
  float moved = 0.0f;
  if (!DragAlongAxis(*camera, axis, item.Position(), touch.PixelPosition(),
                     touch.PreviousPixelPosition(), moved))
    return false;
  // A frame that takes no time moves nothing.
  speed = SpeedFor(moved, engine::Time::DeltaTime());
  return true;
}

float SlideMath::SpeedFor(float distance, float delta_time) {
  if (!(delta_time > 0.0f)) return 0.0f;
  return distance / delta_time;
}

SlideMath::Window SlideMath::WindowOf(float clamped_displacement, float length) {
  float band = 0.01f * length;
  return {clamped_displacement <= band, clamped_displacement >= length - band};
}

SlideMath::Change SlideMath::Classify(const Window& before, const Window& now, bool jump_is_hit) {
  if (!now.AtLimit()) return before.AtLimit() ? Change::kRelease : Change::kNone;
  if (!before.AtLimit()) return Change::kHit;
  // Both frames are at a limit by now, so only a change of end can count; resting in one window
  // raises nothing.
  bool jumped = (before.lower && now.upper) || (before.upper && now.lower);
  return jumped && jump_is_hit ? Change::kHit : Change::kNone;
}

int SlideMath::NearestNotch(float offset, float spacing, int count) {
  if (!(spacing > 0.0f) || count <= 1) return 0;
  float steps = offset / spacing + 0.5f;
  if (!(steps > 0.0f)) return 0;  // negative offsets and NaN
  // Compared as floats before the cast, so a huge offset never reaches an int conversion it cannot
  // fit.
  if (steps >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int>(steps);
}

}  // namespace cindral
