#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Camera;
class Collider;
class GameObject;
class SphereCollider;
}  // namespace engine

namespace cindral {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

// Geometric questions about colliders, segments, spheres and the camera frustum. Positions are
// in world space; collider tests work in the collider's local space, so scale and rotation
// apply. Stateless.
class GeometryUtil {
 public:
  // Boxes and spheres only; other collider kinds log an error and answer false (or 0).
  static bool PointInCollider(const engine::Collider* collider, const Vector3& point);
  static bool PointInBox(const engine::BoxCollider* box, const Vector3& point);
  static bool PointInSphere(const engine::SphereCollider* sphere, const Vector3& point);
  static bool BoundsInsideCollider(const engine::Collider* collider, const Bounds& bounds);
  static float ColliderVolume(const engine::Collider* collider);
  static engine::GameObject* GetBodyObject(const engine::Collider* collider);
  static Vector3 ClosestPointOnCollider(const engine::Collider* collider, const Vector3& point,
                                        const Vector3& direction);
  // Where a line along the unit direction enters the sphere collider (or its nearest point).
  static Vector3 RayEntryOnSphere(const engine::SphereCollider* sphere, const Vector3& point,
                                  const Vector3& direction);

  static Vector3 ClosestPointOnLine(const Vector3& a, const Vector3& d, const Vector3& p);
  // Points of the segment a-b on the sphere, the far one first.
  static std::vector<Vector3> SegmentSphereIntersections(const Vector3& a, const Vector3& b,
                                                         const Vector3& c, float r);
  // A sphere of radius r1 moving from o along unit d for distance s against a sphere (c, r2):
  // true with the moving centre at first contact in hit; false with hit at the end.
  static bool ClosestSegmentSphereHit(const Vector3& o, float r1, const Vector3& d, float s,
                                      const Vector3& c, float r2, Vector3& hit);
  // A sphere touching a plane from outside counts as inside.
  static bool SphereInFrustum(const engine::Camera* camera, const Vector3& centre, float radius);
  static bool PointInCone(const Vector3& p, float base_radius, const Vector3& apex,
                          const Vector3& axis, float length, float growth);
  // Points on an edge are inside.
  static bool PointInTriangle2D(const Vector2& p, const Vector2& a, const Vector2& b,
                                const Vector2& c);
  static float SignedDistanceToLine2D(const Vector2& p, const Vector2& q, const Vector2& n);
};

}  // namespace cindral
