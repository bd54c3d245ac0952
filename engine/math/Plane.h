#pragma once

#include <iosfwd>
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// The plane Dot(Normal(), p) + Distance() == 0, with a unit normal. Points on the side the
// normal points to are "positive" (GetSide true, positive signed distance).
class Plane {
 public:
  // The horizontal plane through the origin, facing up.
  Plane() = default;
  // Through point, facing along normal (normalised here).
  Plane(const Vector3& normal, const Vector3& point);
  // Facing along normal (normalised here), with the origin at signed distance `distance` from it.
  Plane(const Vector3& normal, float distance);
  // Through three points; facing the side from which a, b, c appear clockwise (the normal is
  // Cross(b - a, c - a)).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c);

  const Vector3& Normal() const { return normal_; }
  void SetNormal(const Vector3& normal) { normal_ = normal; }
  float Distance() const { return distance_; }
  void SetDistance(float distance) { distance_ = distance; }

  void SetNormalAndPosition(const Vector3& normal, const Vector3& point);
  void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal_, point) + distance_;
  }
  // True on the positive side.
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  // True when both are on the positive side or both are not.
  bool SameSide(const Vector3& a, const Vector3& b) const;
  Vector3 ClosestPointOnPlane(const Vector3& point) const;

  // Faces the other way (same set of points).
  void Flip();
  Plane Flipped() const { return Plane(-normal_, -distance_); }

  // Moves the plane by translation.
  void Translate(const Vector3& translation);
  static Plane Translate(const Plane& plane, const Vector3& translation);

  // Where the ray meets the plane: enter is the distance along the ray. False, with enter 0,
  // when the ray is parallel to the plane; false, with enter the (negative) signed distance,
  // when the plane is behind the origin (or through it).
  bool Raycast(const Ray& ray, float& enter) const;

  // "(normal:(0.0, 1.0, 0.0), distance:0.0)".
  std::string ToString() const;

 private:
  Vector3 normal_ = Vector3::Up();
  float distance_ = 0.0f;
};

std::ostream& operator<<(std::ostream& os, const Plane& plane);

}  // namespace engine
