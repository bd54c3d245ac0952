#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// A half-line from origin along a unit direction.
class Ray {
 public:
  // From the origin along Forward.
  Ray() = default;
  // direction is normalised.
  Ray(const Vector3& origin, const Vector3& direction)
      : origin_(origin), direction_(direction.Normalized()) {}

  const Vector3& Origin() const { return origin_; }
  void SetOrigin(const Vector3& origin) { origin_ = origin; }
  const Vector3& Direction() const { return direction_; }
  // Normalised on the way in.
  void SetDirection(const Vector3& direction) { direction_ = direction.Normalized(); }

  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)".
  std::string ToString() const;

 private:
  Vector3 origin_;
  Vector3 direction_ = Vector3::Forward();
};

std::ostream& operator<<(std::ostream& os, const Ray& ray);

}  // namespace engine
