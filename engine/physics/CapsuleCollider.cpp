/*
 * Reduces a capsule to a core segment on one frame axis and a radius around it, both in world
 * units, and answers its queries from that pair. A ray is tested against the side and the two end
 * balls, a point is pulled to its nearest core point, and the bounds are the rotated segment
 * widened by the radius. The axis index selects vector components throughout, so it has to stay
 * within 0..2.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Log::Warning(Str("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z), not ", direction,
                     "; Y is used"),
                 this);
    // Falls back to Y whatever the direction was before, so direction_ remains a valid vector
    // index.
    direction = 1;
  }
  direction_ = direction;
  MarkShapeChanged();
}

// With radius 0.5, height 2 and unit scale the half segment is 1 - 0.5 = 0.5. Along Y at scale (3,
// 1, 1) the radius grows to 1.5, the difference is negative, and the clamp to 0 leaves a ball.
CapsuleCollider::Extent CapsuleCollider::WorldExtent(const Frame& frame) const {
  int a = direction_;
  float axis_scale = Mathf::Abs(frame.scale[a]);
  float side_scale =
      Mathf::Max(Mathf::Abs(frame.scale[(a + 1) % 3]), Mathf::Abs(frame.scale[(a + 2) % 3]));
  float radius = Mathf::Abs(radius_) * side_scale;
  float half_height = Mathf::Abs(height_) * axis_scale * 0.5f;
  return {radius, Mathf::Max(0.0f, half_height - radius)};
}

Vector3 CapsuleCollider::SegmentPoint(const Vector3& point, float half_segment) const {
  Vector3 q = Vector3::Zero();
  q[direction_] = Mathf::Clamp(point[direction_], -half_segment, half_segment);
  return q;
}

Collider::Frame CapsuleCollider::ShapeFrame() const { return FrameAt(center_); }

engine::Bounds CapsuleCollider::ShapeBounds(const Frame& frame) const {
  Extent extent = WorldExtent(frame);
  Vector3 axis = Vector3::Zero();
  axis[direction_] = extent.half_segment;
  // The segment is symmetric about the origin, so the absolute value of one rotated end covers
  // both.
  Vector3 half = frame.DirectionToWorld(axis);
  Vector3 reach(Mathf::Abs(half.x) + extent.radius, Mathf::Abs(half.y) + extent.radius,
                Mathf::Abs(half.z) + extent.radius);
  return engine::Bounds(frame.origin, reach * 2.0f);
}

bool CapsuleCollider::LocalRaycast(const Frame& frame, const Vector3& origin,
                                   const Vector3& direction, float max_distance,
                                   RaycastHit& hit) const {
  Extent extent = WorldExtent(frame);
  float r = extent.radius;
  float h = extent.half_segment;
  // Written as a negation so that a NaN radius is refused along with zero.
  if (!(r > 0.0f)) return false;
  if ((origin - SegmentPoint(origin, h)).SqrMagnitude() < r * r) return false;  // inside

  // The capsule is the union of a cylinder and two balls; the ray starts outside all of them,
  // so its first entry into any of them is where it meets the surface.
  int a = direction_;
  int u = (a + 1) % 3;
  int v = (a + 2) % 3;
  float best = Mathf::Infinity;
  Vector3 normal;
  float qa = direction[u] * direction[u] + direction[v] * direction[v];
  // qa is the squared part of the direction across the axis. Near zero the ray runs along the
  // axis, dividing by qa would be meaningless, and the end balls alone decide.
  if (qa > 1e-12f) {
    float qb = origin[u] * direction[u] + origin[v] * direction[v];
    float qc = origin[u] * origin[u] + origin[v] * origin[v] - r * r;
    // qb is half the usual linear term, so the factors 4 and 2 drop out. For a Y capsule of radius
    // 0.5 and a ray from (3, 0, 0) along -X: qa = 1, qb = -3, qc = 8.75, the discriminant is 0.25
    // and t = 2.5.
    float discriminant = qb * qb - qa * qc;
    if (discriminant >= 0.0f) {
      float t = (-qb - Mathf::Sqrt(discriminant)) / qa;
      Vector3 p = origin + direction * t;
      // The quadratic describes an endless cylinder; entries beyond the segment's ends are left to
      // the balls.
      if (t >= 0.0f && Mathf::Abs(p[a]) <= h) {
        best = t;
        normal = p;
        normal[a] = 0.0f;
      }
    }
  }
  for (float end : {-h, h}) {
    Vector3 center = Vector3::Zero();
    center[a] = end;
    float t = 0.0f;
    if (RaySphere(origin, direction, center, r, t) && t < best) {
      best = t;
      normal = origin + direction * t - center;
    }
  }
  if (best == Mathf::Infinity || best > max_distance) return false;
  hit.distance = best;
  // Its length is about the radius, not 1; CastRayInFrame normalizes it after rotating it to world
  // space.
  hit.normal = normal;
  return true;
}

Vector3 CapsuleCollider::LocalClosestPoint(const Frame& frame, const Vector3& point) const {
  Extent extent = WorldExtent(frame);
  Vector3 q = SegmentPoint(point, extent.half_segment);
  Vector3 offset = point - q;
  float sqr = offset.SqrMagnitude();
  // Also catches a point on the core itself, so the division below never sees a zero length.
  if (sqr <= extent.radius * extent.radius) return point;
  return q + offset * (extent.radius / Mathf::Sqrt(sqr));
}

void CapsuleCollider::RegisterType(TypeBuilder<CapsuleCollider>& t) {
  t.Base<Collider>()
      .Property("center", &CapsuleCollider::Center, &CapsuleCollider::SetCenter)
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

}  // namespace engine

namespace engine {

// When the half segment is 0 both ends coincide, and the distance code treats the core as a point.
bool CapsuleCollider::WorldCore(Vector3& start, Vector3& end, float& radius) const {
  Frame frame = ShapeFrame();
  Extent extent = WorldExtent(frame);
  Vector3 axis = Vector3::Zero();
  axis[direction_] = extent.half_segment;
  start = frame.PointToWorld(-axis);
  end = frame.PointToWorld(axis);
  radius = extent.radius;
  return true;
}

}  // namespace engine
