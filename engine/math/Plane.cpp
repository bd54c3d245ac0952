/*
 * Builds, moves and queries a plane kept as a unit normal and an offset. The constructors from
 * points share the setters, and the side and distance queries depend on the normal having length
 * 1.
 */
#include "engine/math/Plane.h"

#include <cstdio>
#include <ostream>

namespace engine {

Plane::Plane(const Vector3& normal, const Vector3& point) { SetNormalAndPosition(normal, point); }

Plane::Plane(const Vector3& normal, float distance)
    : normal_(normal.Normalized()), distance_(distance) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

void Plane::SetNormalAndPosition(const Vector3& normal, const Vector3& point) {
  normal_ = normal.Normalized();
  // Must follow the normal's update. Normal (0, 2, 0) through (5, 3, -1) becomes (0, 1, 0) with
  // distance -3.
  distance_ = -Vector3::Dot(normal_, point);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
  normal_ = Vector3::Cross(b - a, c - a).Normalized();
  distance_ = -Vector3::Dot(normal_, a);
}

bool Plane::SameSide(const Vector3& a, const Vector3& b) const {
  float da = GetDistanceToPoint(a);
  float db = GetDistanceToPoint(b);
  // A point exactly on the plane counts as not positive, in line with GetSide.
  return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
  return point - normal_ * GetDistanceToPoint(point);
}

void Plane::Flip() {
  normal_ = -normal_;
  distance_ = -distance_;
}

void Plane::Translate(const Vector3& translation) {
  // Points p + translation must satisfy the old equation at p.
  distance_ -= Vector3::Dot(normal_, translation);
}

Plane Plane::Translate(const Plane& plane, const Vector3& translation) {
  Plane moved = plane;
  moved.Translate(translation);
  return moved;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.Direction(), normal_);
  float to_plane = -Vector3::Dot(ray.Origin(), normal_) - distance_;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From height 5 along (0.6, -0.8, 0) towards the ground, along is -0.8 and to_plane is -5, so
  // enter is 6.25. The parallel test above keeps this divisor away from zero.
  enter = to_plane / along;
  return enter > 0.0f;
}

std::string Plane::ToString() const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(normal:(%.1f, %.1f, %.1f), distance:%.1f)", normal_.x, normal_.y,
                normal_.z, distance_);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Plane& plane) {
  return os << "(normal:" << plane.Normal() << ", distance:" << plane.Distance() << ")";
}

}  // namespace engine
