#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box, held as center and extents (half the size).
class Bounds {
 public:
  Bounds() = default;
  // Note: takes the full size, not the extents.
  Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  const Vector3& Extents() const { return extents_; }
  void SetExtents(const Vector3& extents) { extents_ = extents; }
  Vector3 Size() const { return extents_ * 2.0f; }
  void SetSize(const Vector3& size) { extents_ = size * 0.5f; }
  Vector3 Min() const { return center_ - extents_; }
  // Keeps Max().
  void SetMin(const Vector3& min) { SetMinMax(min, Max()); }
  Vector3 Max() const { return center_ + extents_; }
  // Keeps Min().
  void SetMax(const Vector3& max) { SetMinMax(Min(), max); }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows to include point.
  void Encapsulate(const Vector3& point);
  // Grows to include bounds.
  void Encapsulate(const Bounds& bounds);
  // Grows the size by amount on every axis.
  void Expand(float amount);
  void Expand(const Vector3& amount);

  // Inclusive of the faces.
  bool Contains(const Vector3& point) const;
  // Touching faces count.
  bool Intersects(const Bounds& bounds) const;
  // Slab test; distance is where the ray enters, 0 when it starts inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const;

  // The point itself when inside.
  Vector3 ClosestPoint(const Vector3& point) const;
  // 0 when inside.
  float SqrDistance(const Vector3& point) const;

  // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)".
  std::string ToString() const;

 private:
  Vector3 center_;
  Vector3 extents_;
};

// Center and extents with Vector3 equality.
inline bool operator==(const Bounds& a, const Bounds& b) {
  return a.Center() == b.Center() && a.Extents() == b.Extents();
}
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

std::ostream& operator<<(std::ostream& os, const Bounds& bounds);

}  // namespace engine
