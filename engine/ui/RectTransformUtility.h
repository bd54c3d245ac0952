#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen points and interface rectangles. A null camera means the point is already in the
// interface's screen space (an overlay canvas): it is projected straight along z.
class RectTransformUtility {
 public:
  RectTransformUtility() = delete;

  // The point where the screen point's ray meets the rectangle's plane, in the rectangle's
  // local space; none when the ray runs parallel to the plane or the plane is behind the
  // camera.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                   const Vector2& screen_point,
                                                                   const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screen_point,
                                           const Camera* camera);
  // A world point on the screen; with no camera, its x and y.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world_point);
};

}  // namespace engine
