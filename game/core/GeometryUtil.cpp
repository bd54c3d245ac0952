/*
 * Answers containment, nearest-point and contact questions for colliders, moving spheres, the
 * camera frustum and flat triangles. Methods taking a collider or camera first turn away null with
 * a logged error and a fallback value, and the general collider tests then tell boxes from spheres
 * by dynamic_cast. Larger questions rest on smaller ones: the bounds test on PointInCollider, the
 * sphere entry on ClosestPointOnLine, the moving-sphere hit on the segment intersections.
 */
#include "game/core/GeometryUtil.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Log;
using engine::Mathf;
using engine::Str;

namespace {

// Reads the collider's type name, so callers run Missing first.
void LogUnsupported(const char* what, const engine::Collider* collider) {
  Log::Error(Str("GeometryUtil::", what, " supports box and sphere colliders only, not ",
                 collider->TypeName()),
             collider);
}

// True means the pointer was null and the error is already logged, so the caller just returns its
// fallback.
bool Missing(const char* what, const void* p) {
  if (p != nullptr) return false;
  Log::Error(Str("GeometryUtil::", what, " was given nothing to test"));
  return true;
}

}  // namespace

bool GeometryUtil::PointInCollider(const engine::Collider* collider, const Vector3& point) {
  if (Missing("PointInCollider", collider)) return false;
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) return PointInBox(box, point);
  if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider))
    return PointInSphere(sphere, point);
  LogUnsupported("PointInCollider", collider);
  return false;
}

// In local space the box is axis-aligned, so each axis is compared alone. The test is strict: with
// a size of 2 along x, an offset of 0.99 is inside and 1 is not.
bool GeometryUtil::PointInBox(const engine::BoxCollider* box, const Vector3& point) {
  if (Missing("PointInBox", box)) return false;
  Vector3 q = box->GetTransform()->InverseTransformPoint(point) - box->Center();
  Vector3 half = box->Size() * 0.5f;
  return std::fabs(q.x) < half.x && std::fabs(q.y) < half.y && std::fabs(q.z) < half.z;
}

bool GeometryUtil::PointInSphere(const engine::SphereCollider* sphere, const Vector3& point) {
  if (Missing("PointInSphere", sphere)) return false;
  Vector3 q = sphere->GetTransform()->InverseTransformPoint(point) - sphere->Center();
  return q.SqrMagnitude() < sphere->Radius() * sphere->Radius();
}

// Boxes and spheres are convex, so the bounds lie inside once all eight corners do. A corner
// exactly on the surface fails.
bool GeometryUtil::BoundsInsideCollider(const engine::Collider* collider, const Bounds& bounds) {
  if (Missing("BoundsInsideCollider", collider)) return false;
  // Checked here so that the error names this method and not PointInCollider.
  if (dynamic_cast<const engine::BoxCollider*>(collider) == nullptr &&
      dynamic_cast<const engine::SphereCollider*>(collider) == nullptr) {
    LogUnsupported("BoundsInsideCollider", collider);
    return false;
  }
  const Vector3 c = bounds.Center();
  const Vector3 e = bounds.Extents();
  const float sx[] = {-1, 1};
  for (float x : sx)
    for (float y : sx)
      for (float z : sx)
        if (!PointInCollider(collider, c + Vector3(e.x * x, e.y * y, e.z * z))) return false;
  return true;
}

float GeometryUtil::ColliderVolume(const engine::Collider* collider) {
  if (Missing("ColliderVolume", collider)) return 0.0f;
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
    Vector3 size = box->GetTransform()->TransformVector(box->Size());
    return size.x * size.y * size.z;
  }
  if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) {
    float r = sphere->Radius();
    Vector3 s = sphere->GetTransform()->LossyScale();
    // The sphere formula stretched by each axis scale: radius 1 with scale (2, 1, 1) gives about
    // 8.38.
    return r * r * r * Mathf::PI * 1.3333f * s.x * s.y * s.z;
  }
  LogUnsupported("ColliderVolume", collider);
  return 0.0f;
}

engine::GameObject* GeometryUtil::GetBodyObject(const engine::Collider* collider) {
  if (Missing("GetBodyObject", collider)) return nullptr;
  // A collider may belong to a body on another object; that object is then the answer.
  if (engine::Rigidbody* body = collider->AttachedRigidbody()) return body->GetGameObject();
  return collider->GetGameObject();
}

// Direction matters for spheres only. Other kinds, boxes included, get the closest point on their
// bounds.
Vector3 GeometryUtil::ClosestPointOnCollider(const engine::Collider* collider, const Vector3& point,
                                             const Vector3& direction) {
  if (Missing("ClosestPointOnCollider", collider)) return point;
  if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider))
    return RayEntryOnSphere(sphere, point, direction);
  return collider->ClosestPointOnBounds(point);
}

Vector3 GeometryUtil::RayEntryOnSphere(const engine::SphereCollider* sphere, const Vector3& point,
                                       const Vector3& direction) {
  if (Missing("RayEntryOnSphere", sphere)) return point;
  const engine::Transform* t = sphere->GetTransform();
  Vector3 p = t->InverseTransformPoint(point);
  Vector3 d = t->InverseTransformDirection(direction);
  Vector3 centre = sphere->Center();
  float radius = sphere->Radius();
  Vector3 m = ClosestPointOnLine(p, d, centre);
  Vector3 w = m - centre;
  // Squared half length of the chord the line cuts; zero or less means it touches or misses.
  float h2 = radius * radius - w.SqrMagnitude();
  Vector3 local;
  if (h2 > 0.0f) {
    // Steps back from the chord's middle to the entry. With radius 1 at the origin and a line
    // along +x from (-3, 0.6, 0), the half chord is 0.8 and the entry (-0.8, 0.6, 0). The cap
    // makes a start inside the sphere, before the middle, return itself.
    local = m - d * std::min(std::sqrt(h2), (m - p).Magnitude());
  } else {
    // On a miss, the surface point nearest to the line.
    local = centre + Vector3::ClampMagnitude(w, radius);
  }
  return t->TransformPoint(local);
}

// Dividing by the squared length lets d have any length but zero. The line is endless, so the
// result may lie behind a.
Vector3 GeometryUtil::ClosestPointOnLine(const Vector3& a, const Vector3& d, const Vector3& p) {
  return a + d * (Vector3::Dot(p - a, d) / d.SqrMagnitude());
}

// Solves a quadratic for the fraction t along the segment. From (-3, 0, 0) to (3, 0, 0) against a
// unit sphere at the origin, A = 36, B = -36 and C = 8, giving t = 2/3 and 1/3, so x = 1 and then
// -1.
std::vector<Vector3> GeometryUtil::SegmentSphereIntersections(const Vector3& a, const Vector3& b,
                                                              const Vector3& c, float r) {
  std::vector<Vector3> points;
  Vector3 d = b - a;
  Vector3 m = a - c;
  float A = d.SqrMagnitude();
  // A segment of almost no length yields no points, which also keeps A from being a zero divisor.
  if (A < Mathf::Epsilon) return points;
  float B = 2.0f * Vector3::Dot(d, m);
  float C = m.SqrMagnitude() - r * r;
  float disc = B * B - 4.0f * A * C;
  if (disc < 0.0f) return points;
  if (disc < Mathf::Epsilon) {
    float t = -B / (2.0f * A);
    if (t >= 0.0f && t <= 1.0f) points.push_back(a + d * t);
    return points;
  }
  float s = std::sqrt(disc);
  float t1 = (s - B) / (2.0f * A);
  float t2 = (-B - s) / (2.0f * A);
  // Each root is checked alone: a segment starting inside and ending outside yields one point.
  if (t1 >= 0.0f && t1 <= 1.0f) points.push_back(a + d * t1);
  if (t2 >= 0.0f && t2 <= 1.0f) points.push_back(a + d * t2);
  return points;
}

bool GeometryUtil::ClosestSegmentSphereHit(const Vector3& o, float r1, const Vector3& d, float s,
                                           const Vector3& c, float r2, Vector3& hit) {
  Vector3 end = o + d * s;
  hit = end;
  // Adding the radii turns the moving sphere into a point: with radii 1 and 2 and the target 10
  // ahead, contact comes at 7.
  std::vector<Vector3> points = SegmentSphereIntersections(o, end, c, r1 + r2);
  if (points.empty()) return false;
  if (points.size() == 1) {
    hit = points[0];
    return true;
  }
  // On a tie the second point (the near root) wins.
  hit = (points[0] - o).SqrMagnitude() < (points[1] - o).SqrMagnitude() ? points[0] : points[1];
  return true;
}

bool GeometryUtil::SphereInFrustum(const engine::Camera* camera, const Vector3& centre,
                                   float radius) {
  if (Missing("SphereInFrustum", camera)) return false;
  for (const engine::Plane& plane : camera->FrustumPlanes()) {
    // Normals are taken to point inwards, so only a sphere wholly behind one plane is rejected.
    // One near a corner can pass without touching the frustum.
    if (Vector3::Dot(plane.Normal(), centre) + plane.Distance() < -radius) return false;
  }
  return true;
}

bool GeometryUtil::PointInCone(const Vector3& p, float base_radius, const Vector3& apex,
                               const Vector3& axis, float length, float growth) {
  // Clamping rounds off both ends. The radius grows linearly: base 1 and growth 2 give 2 at half
  // length. The axis must be unit length.
  float t = Mathf::Clamp01(Vector3::Dot(p - apex, axis) / length);
  return (p - (apex + axis * (t * length))).Magnitude() < base_radius + t * growth;
}

bool GeometryUtil::PointInTriangle2D(const Vector2& p, const Vector2& a, const Vector2& b,
                                     const Vector2& c) {
  // The centroid is inside the triangle, so it fixes which way is outwards whatever order the
  // corners come in.
  Vector2 centroid = (a + b + c) / 3.0f;
  auto normal = [&centroid](const Vector2& from, const Vector2& to) {
    Vector2 e = (to - from).Normalized();
    Vector2 n(-e.y, e.x);
    if (Vector2::Dot(n, centroid - from) > 0.0f) n = n * -1.0f;  // pointing outwards
    return n;
  };
  if (Vector2::Dot(p - a, normal(a, b)) > 0.0f) return false;
  if (Vector2::Dot(p - a, normal(a, c)) > 0.0f) return false;
  if (Vector2::Dot(p - b, normal(b, c)) > 0.0f) return false;
  return true;
}

// Positive on the side n points to, and a true distance only when n has unit length.
float GeometryUtil::SignedDistanceToLine2D(const Vector2& p, const Vector2& q, const Vector2& n) {
  return Vector2::Dot(p - q, n);
}

}  // namespace cindral
