/*
 * Implements the ball for the shape hooks of Collider. ShapeFrame puts the frame's origin at the
 * ball's centre, so the local methods work around zero, with a radius that WorldRadius has already
 * scaled.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

// Radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; the absolute values keep the result from
// going negative.
float SphereCollider::WorldRadius(const Frame& frame) const {
  const Vector3& s = frame.scale;
  return Mathf::Abs(radius_) *
         Mathf::Max(Mathf::Abs(s.x), Mathf::Max(Mathf::Abs(s.y), Mathf::Abs(s.z)));
}

Collider::Frame SphereCollider::ShapeFrame() const { return FrameAt(center_); }

engine::Bounds SphereCollider::ShapeBounds(const Frame& frame) const {
  float diameter = WorldRadius(frame) * 2.0f;
  return engine::Bounds(frame.origin, Vector3(diameter, diameter, diameter));
}

bool SphereCollider::LocalRaycast(const Frame& frame, const Vector3& origin,
                                  const Vector3& direction, float max_distance,
                                  RaycastHit& hit) const {
  float t = 0.0f;
  if (!RaySphere(origin, direction, Vector3::Zero(), WorldRadius(frame), t)) return false;
  if (t > max_distance) return false;
  hit.distance = t;
  // Runs from the centre to the hit, so its length is the radius and not 1.
  hit.normal = origin + direction * t;
  return true;
}

Vector3 SphereCollider::LocalClosestPoint(const Frame& frame, const Vector3& point) const {
  float r = WorldRadius(frame);
  float sqr = point.SqrMagnitude();
  // Also catches a point at the centre, so the division below cannot be by zero.
  if (sqr <= r * r) return point;
  return point * (r / Mathf::Sqrt(sqr));
}

void SphereCollider::RegisterType(TypeBuilder<SphereCollider>& t) {
  t.Base<Collider>()
      .Property("center", &SphereCollider::Center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

}  // namespace engine

namespace engine {

bool SphereCollider::WorldCore(Vector3& start, Vector3& end, float& radius) const {
  Frame frame = ShapeFrame();
  // A ball is a core segment of no length, thickened by the radius.
  start = end = frame.origin;
  radius = WorldRadius(frame);
  return true;
}

}  // namespace engine
