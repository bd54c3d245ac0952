/*
 * Holds the Vector4 operations that index, take lengths, interpolate or print. Near-zero lengths
 * are settled before any division, so a degenerate input gives Zero() or the target. The functions
 * keep no state and may be called in any order.
 */
#include "engine/math/Vector4.h"

#include <cstdio>
#include <ostream>

#include "engine/math/ComponentIndex.h"

namespace engine {

float& Vector4::operator[](int index) { return ComponentAt("Vector4", index, x, y, z, w); }

// The cast only lets the checked overload be reused; the component is read, never written.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

Vector4 Vector4::Normalized() const {
  float mag = Magnitude();
  if (mag > kEpsilon) return *this / mag;
  return Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::Project(const Vector4& v, const Vector4& on_normal) {
  float sqr = Dot(on_normal, on_normal);
  if (sqr < Mathf::Epsilon) return Zero();
  // Dividing by the squared length spares normalising on_normal: (1, 2, 3, 4) onto (0, 0, 0, 2)
  // gives 8 / 4 = 2, hence (0, 0, 0, 4).
  return on_normal * (Dot(v, on_normal) / sqr);
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
          a.w + (b.w - a.w) * t};
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float max_distance_delta) {
  Vector4 to = target - current;
  float sqr_dist = to.SqrMagnitude();
  // Zero distance returns here because the step below divides by it. The sign test guards the
  // squaring, which would turn -20 into 400 and snap to the target.
  if (sqr_dist == 0.0f ||
      (max_distance_delta >= 0.0f && sqr_dist <= max_distance_delta * max_distance_delta)) {
    return target;
  }
  return current + to / Mathf::Sqrt(sqr_dist) * max_distance_delta;
}

std::string Vector4::ToString() const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f, %.2f)", x, y, z, w);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  char buf[256];
  // Nine significant digits are enough to read a float back exactly.
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g, %.9g, %.9g)", v.x, v.y, v.z, v.w);
  return os << buf;
}

}  // namespace engine
