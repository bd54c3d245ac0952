/*
 * Implements the 3D vector operations: lengths, projections, angles, rotation between directions,
 * damping and building orthogonal axes. Slerp and RotateTowards share one scheme: split each
 * vector into length and unit direction, rotate the direction about an axis orthogonal to it, then
 * scale by a separately computed length. Both fall back to straight-line movement when a direction
 * is undefined or the two nearly coincide, and to AnyOrthonormal when they are opposite.
 * OrthoNormalize uses the same helper for a tangent that has no usable direction of its own.
 */
#include "engine/math/Vector3.h"

#include <cstdio>
#include <ostream>

#include "engine/math/ComponentIndex.h"
#include "engine/math/Vector2.h"

namespace engine {

namespace {

// Parallel and antiparallel thresholds on the cosine between two unit vectors.
constexpr float kParallelDot = 1.0f - 0.000001f;

// Some unit vector orthogonal to the unit vector n; horizontal when n is.
Vector3 AnyOrthonormal(const Vector3& n) {
  // The limit is the square root of one half. Above it z² exceeds 1/2, otherwise x² + y² is at
  // least 1/2, so neither root comes near zero. For (0, 0, 1) k is 1 and the result is (0, -1, 0).
  if (Mathf::Abs(n.z) > 0.70710678f) {
    float k = 1.0f / Mathf::Sqrt(n.y * n.y + n.z * n.z);
    return {0.0f, -n.z * k, n.y * k};
  }
  float k = 1.0f / Mathf::Sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.0f};
}

// Rotates the unit vector u about the unit axis k orthogonal to it.
Vector3 RotateOrthogonal(const Vector3& u, const Vector3& k, float radians) {
  // Rodrigues' rotation formula without its term along k, which vanishes only because u is
  // orthogonal to k. A quarter turn of Right about Up gives Cross(Up, Right), which is Back.
  return u * Mathf::Cos(radians) + Vector3::Cross(k, u) * Mathf::Sin(radians);
}

// Steps a scalar either way without passing to: from 1 to 3 by 0.5 gives 1.5, and from 3 to 1
// gives 2.5.
float ClampedMove(float from, float to, float max_delta) {
  float delta = to - from;
  if (delta > 0.0f) return from + Mathf::Min(delta, max_delta);
  return from - Mathf::Min(-delta, max_delta);
}

}  // namespace

Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

float& Vector3::operator[](int index) { return ComponentAt("Vector3", index, x, y, z); }

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::Normalize(const Vector3& v) {
  float mag = v.Magnitude();
  // A NaN length fails this comparison too, so such a vector also becomes zero.
  if (mag > kEpsilon) return v / mag;
  return Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float max_distance_delta) {
  Vector3 to = target - current;
  float sqr_dist = to.SqrMagnitude();
  // Testing for zero distance first protects the division below, whatever the sign of the step.
  if (sqr_dist == 0.0f ||
      (max_distance_delta >= 0.0f && sqr_dist <= max_distance_delta * max_distance_delta)) {
    return target;
  }
  return current + to / Mathf::Sqrt(sqr_dist) * max_distance_delta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float max_length) {
  float sqr = v.SqrMagnitude();
  // Comparing squares leaves the square root to vectors that really need shortening.
  if (sqr > max_length * max_length) return v / Mathf::Sqrt(sqr) * max_length;
  return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& on_normal) {
  float sqr = Dot(on_normal, on_normal);
  if (sqr < Mathf::Epsilon) return Zero();
  // Dividing by the squared length lets on_normal have any length: (2, 3, 4) on (0, 5, 0) gives 15
  // / 25 = 0.6, hence (0, 3, 0).
  return on_normal * (Dot(v, on_normal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& plane_normal) {
  float sqr = Dot(plane_normal, plane_normal);
  // A zero normal defines no plane, so there is nothing to remove from v.
  if (sqr < Mathf::Epsilon) return v;
  return v - plane_normal * (Dot(v, plane_normal) / sqr);
}

Vector3 Vector3::Reflect(const Vector3& in_direction, const Vector3& in_normal) {
  return in_normal * (-2.0f * Dot(in_normal, in_direction)) + in_direction;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  // The clamp absorbs rounding past 1 or -1, where acos would return NaN. A zero vector gives dot
  // 0, hence 90 degrees.
  float dot = Mathf::Clamp(Dot(from.Normalized(), to.Normalized()), -1.0f, 1.0f);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  float a_mag = a.Magnitude();
  float b_mag = b.Magnitude();
  // A vector this short has no usable direction to rotate.
  if (a_mag < kEpsilon || b_mag < kEpsilon) return LerpUnclamped(a, b, t);

  Vector3 a_dir = a / a_mag;
  Vector3 b_dir = b / b_mag;
  float dot = Dot(a_dir, b_dir);
  // Nearly parallel directions have a cross product close to zero, a poor axis, and over so small
  // an angle a straight line is almost the same as the arc.
  if (dot > kParallelDot) return LerpUnclamped(a, b, t);

  float length = Mathf::LerpUnclamped(a_mag, b_mag, t);
  if (dot < -kParallelDot) {
    // Opposite: every great circle joins them; take one through an orthogonal axis.
    return RotateOrthogonal(a_dir, AnyOrthonormal(a_dir), Mathf::PI * t) * length;
  }
  // The cross product's length is the sine of the angle, so it needs normalising. The parallel
  // checks above keep that sine at roughly 0.0014 or more, well over kEpsilon, so the axis does
  // not collapse to zero.
  Vector3 axis = Normalize(Cross(a_dir, b_dir));
  return RotateOrthogonal(a_dir, axis, Mathf::Acos(dot) * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target,
                               float max_radians_delta, float max_magnitude_delta) {
  float cur_mag = current.Magnitude();
  float target_mag = target.Magnitude();
  if (cur_mag <= kEpsilon || target_mag <= kEpsilon) {
    return MoveTowards(current, target, max_magnitude_delta);
  }
  Vector3 cur_dir = current / cur_mag;
  Vector3 target_dir = target / target_mag;
  float dot = Dot(cur_dir, target_dir);
  if (dot > kParallelDot) return MoveTowards(current, target, max_magnitude_delta);

  Vector3 rotated;
  if (dot < -kParallelDot) {
    rotated = RotateOrthogonal(cur_dir, AnyOrthonormal(cur_dir), max_radians_delta);
  } else {
    float angle = Mathf::Acos(dot);
    Vector3 axis = Normalize(Cross(cur_dir, target_dir));
    // Taking the smaller angle stops the turn at the target's direction.
    rotated = RotateOrthogonal(cur_dir, axis, Mathf::Min(max_radians_delta, angle));
  }
  // Length has its own budget and may arrive before or after the direction does.
  return rotated * ClampedMove(cur_mag, target_mag, max_magnitude_delta);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target,
                            Vector3& current_velocity, float smooth_time, float max_speed,
                            float delta_time) {
  // Keeps omega finite when the smooth time is zero or negative.
  smooth_time = Mathf::Max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * delta_time;
  // A rational approximation of e to the power -x. At a delta_time of zero it is 1 and temp is
  // zero, so position and velocity stay as they were.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector3 change = current - target;
  Vector3 original_to = target;
  float max_change = max_speed * smooth_time;
  float sqr = change.SqrMagnitude();
  // Limits how far away the spring may see its goal, which bounds the speed. An infinite max_speed
  // makes this test false and leaves change alone.
  if (sqr > max_change * max_change) change = change / Mathf::Sqrt(sqr) * max_change;
  Vector3 clamped_target = current - change;

  // temp must be computed from the incoming velocity before the next line overwrites it, since
  // output uses it as well.
  Vector3 temp = (current_velocity + change * omega) * delta_time;
  current_velocity = (current_velocity - temp * omega) * exp;
  Vector3 output = clamped_target + (change + temp) * exp;

  // Never pass the target: snap to it and stop.
  if (Dot(original_to - current, output - original_to) > 0.0f) {
    output = original_to;
    current_velocity = Zero();
  }
  return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  float mag = normal.Magnitude();
  normal = mag > kEpsilon ? normal / mag : Right();
  // This subtraction removes exactly the part along normal only because normal already has unit
  // length.
  tangent -= normal * Dot(normal, tangent);
  mag = tangent.Magnitude();
  tangent = mag > kEpsilon ? tangent / mag : AnyOrthonormal(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
  OrthoNormalize(normal, tangent);
  binormal -= normal * Dot(normal, binormal);
  // Runs after the normal's part is gone; what remains is orthogonal to both axes and keeps the
  // side the caller's binormal was on.
  binormal -= tangent * Dot(tangent, binormal);
  float mag = binormal.Magnitude();
  // The cross product of two orthogonal unit vectors already has unit length.
  binormal = mag > kEpsilon ? binormal / mag : Cross(normal, tangent);
}

std::string Vector3::ToString() const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  char buf[256];
  // Nine significant digits are enough to tell any two different floats apart.
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g, %.9g)", v.x, v.y, v.z);
  return os << buf;
}

}  // namespace engine
