/*
 * Implements box arithmetic and queries over a center and half-size. Edits that move a corner go
 * through SetMinMax, which converts corners back to the stored pair. The queries rebuild the low
 * and high corners first and then work axis by axis.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace engine {

// Corners are not sorted, so min above max on an axis gives a negative extent there. From -1 to 3,
// the extent is 2 and the center 1.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents_ = (max - min) * 0.5f;
  center_ = min + extents_;
}

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
  // Two opposite corners are enough, since the box is axis-aligned.
  Encapsulate(bounds.center_ - bounds.extents_);
  Encapsulate(bounds.center_ + bounds.extents_);
}

void Bounds::Expand(float amount) {
  float half = amount * 0.5f;
  extents_ += Vector3(half, half, half);
}

void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(const Vector3& p) const {
  Vector3 lo = Min();
  Vector3 hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& b) const {
  Vector3 lo = Min(), hi = Max();
  Vector3 b_lo = b.Min(), b_hi = b.Max();
  return lo.x <= b_hi.x && hi.x >= b_lo.x && lo.y <= b_hi.y && hi.y >= b_lo.y && lo.z <= b_hi.z &&
         hi.z >= b_lo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 min = Min();
  Vector3 max = Max();
  const Vector3& o = ray.Origin();
  const Vector3& d = ray.Direction();
  const float lo[3] = {min.x, min.y, min.z};
  const float hi[3] = {max.x, max.y, max.z};
  const float origin[3] = {o.x, o.y, o.z};
  const float dir[3] = {d.x, d.y, d.z};
  float t_near = Mathf::NegativeInfinity;
  float t_far = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by a zero direction would give infinities or NaN, so this axis only checks the
    // origin.
    if (dir[axis] == 0.0f) {
      // Parallel to this slab: inside it or never.
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float inv = 1.0f / dir[axis];
    float t0 = (lo[axis] - origin[axis]) * inv;
    float t1 = (hi[axis] - origin[axis]) * inv;
    // A negative direction meets the high face first; swapping keeps t0 as the entry.
    if (t0 > t1) {
      float tmp = t0;
      t0 = t1;
      t1 = tmp;
    }
    t_near = Mathf::Max(t_near, t0);
    t_far = Mathf::Min(t_far, t1);
    // The slab intervals no longer overlap, or the box ends behind the origin.
    if (t_near > t_far || t_far < 0.0f) {
      distance = 0.0f;
      return false;
    }
  }
  // A negative entry means the ray starts inside.
  distance = Mathf::Max(t_near, 0.0f);
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance;
  return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
  Vector3 lo = Min();
  Vector3 hi = Max();
  return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y),
          Mathf::Clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

std::string Bounds::ToString() const {
  return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString();
}

std::ostream& operator<<(std::ostream& os, const Bounds& bounds) {
  return os << "Center: " << bounds.Center() << ", Extents: " << bounds.Extents();
}

}  // namespace engine
