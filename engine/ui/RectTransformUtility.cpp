/*
 * Turns screen points into positions on an interface rectangle, and world points into screen
 * points. A screen point becomes a ray, the ray is cut with the rectangle's plane, and the hit is
 * taken into the rectangle's local space, where the containment test can compare it with GetRect
 * however the element is turned.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform* rect, const Vector2& screen_point, const Camera* camera) {
  if (rect == nullptr) return std::nullopt;
  Ray ray = camera != nullptr
                ? camera->ScreenPointToRay(Vector3(screen_point.x, screen_point.y, 0))
                : Ray(Vector3(screen_point.x, screen_point.y, -100.0f), Vector3::Forward());
  // The normal's sign does not matter: it is a factor of both the numerator and the divisor of the
  // distance.
  Vector3 normal = rect->Rotation() * Vector3::Back();
  Vector3 origin = rect->Position();
  float facing = Vector3::Dot(ray.Direction(), normal);
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  float distance = Vector3::Dot(origin - ray.Origin(), normal) / facing;
  // Without a camera a negative distance still counts: an unrotated rectangle at z = -150 is hit
  // at distance -50 from the ray's start.
  if (camera != nullptr && distance < 0.0f) return std::nullopt;
  Vector3 local = rect->InverseTransformPoint(ray.GetPoint(distance));
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        const Vector2& screen_point,
                                                        const Camera* camera) {
  std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screen_point, camera);
  // A null rectangle also ends here, before GetRect is called on it. The edges themselves count as
  // inside.
  if (!local) return false;
  engine::Rect r = rect->GetRect();
  return local->x >= r.XMin() && local->x <= r.XMax() && local->y >= r.YMin() &&
         local->y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world_point) {
  if (camera == nullptr) return Vector2(world_point.x, world_point.y);
  Vector3 screen = camera->WorldToScreenPoint(world_point);
  return Vector2(screen.x, screen.y);
}

}  // namespace engine
