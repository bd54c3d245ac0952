#pragma once

#include <string>

#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace cindral {

class TouchRecord;

using engine::Vector3;

// The shared rules of the sliding items: the drag plane that contains the slide axis, the
// speed a drag gives along it, and the 1 % windows at both ends of the travel.
class SlideMath {
 public:
  // What a track of this axis and length lacks for a drag to move along it: "no axis",
  // "no length", or empty.
  static std::string TrackLacks(const Vector3& axis, float length);

  // The plane through `position` that contains the world slide axis and faces the camera as
  // squarely as the axis allows. False (plane unchanged) when the axis is zero or points along
  // the view, so there is no such plane.
  static bool DragPlane(const Vector3& world_axis, const Vector3& camera_forward,
                        const Vector3& position, engine::Plane& plane);

  // How far a finger moved along the world slide axis between two pixel positions, both cast
  // through the camera onto the drag plane through `position`. False (moved unchanged) when
  // there is no drag plane or a ray misses it.
  static bool DragAlongAxis(const engine::Camera& camera, const Vector3& world_axis,
                            const Vector3& position, const engine::Vector2& pixel_now,
                            const engine::Vector2& pixel_before, float& moved);

  // The speed this frame's finger movement gives an item sliding along `local_axis` (in its
  // parent's space): the movement along the world axis through the item, over the frame time.
  // False (speed unchanged) without a camera or a drag plane.
  static bool TouchSpeed(const TouchRecord& touch, const engine::Transform& item,
                         const Vector3& local_axis, float& speed);

  // Speed along the axis that covers `distance` in one frame; 0 for a frame that takes no time.
  static float SpeedFor(float distance, float delta_time);

  // Where a clamped displacement stands against the 1 % windows at each end of `length`.
  struct Window {
    bool lower = false;
    bool upper = false;
    bool AtLimit() const { return lower || upper; }
    friend bool operator==(const Window&, const Window&) = default;
  };
  static Window WindowOf(float clamped_displacement, float length);

  enum class Change { kNone, kHit, kRelease };
  // Limit events between two frames. A hit is an arrival at an end from between the windows;
  // with `jump_is_hit` a move from one window straight into the other is a hit as well (else it
  // raises nothing). A release is leaving a window for the space between.
  static Change Classify(const Window& before, const Window& now, bool jump_is_hit);

  // The nearest notch of an offset along a notched travel: (int)(offset / spacing + 0.5), the
  // cast toward zero, clamped to 0..count - 1. 0 for a spacing that is not positive.
  static int NearestNotch(float offset, float spacing, int count);
};

}  // namespace cindral
