/*
 * Small helpers without state of their own for tolerant comparison, easing, angles, signed axes
 * and transforms. Results follow from the arguments alone, except that Damp reads the frame time,
 * RandomRange draws from the engine's generator and the transform helpers read the transforms'
 * current state. The vector versions are built on the scalar ones. Where a function logs an error
 * it still returns a fallback, so callers get no other sign of failure.
 */
#include "game/core/MathUtil.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Mathf;

bool MathUtil::ApproxEqual(float a, float b, float tolerance) {
  // A NaN fails the comparison by itself.
  return std::fabs(a - b) <= tolerance;
}

// Each axis is held to the tolerance by itself, so the distance between the points may be somewhat
// larger than it.
bool MathUtil::ApproxEqualVector3(const Vector3& u, const Vector3& v, float tolerance) {
  return ApproxEqual(u.x, v.x, tolerance) && ApproxEqual(u.y, v.y, tolerance) &&
         ApproxEqual(u.z, v.z, tolerance);
}

// Alpha is not compared; the Quaternion and Vector4 overloads below leave out w in the same way.
bool MathUtil::ApproxEqualXyz(const Color& p, const Color& q, float tolerance) {
  return ApproxEqual(p.r, q.r, tolerance) && ApproxEqual(p.g, q.g, tolerance) &&
         ApproxEqual(p.b, q.b, tolerance);
}

bool MathUtil::ApproxEqualXyz(const Quaternion& p, const Quaternion& q, float tolerance) {
  return ApproxEqual(p.x, q.x, tolerance) && ApproxEqual(p.y, q.y, tolerance) &&
         ApproxEqual(p.z, q.z, tolerance);
}

bool MathUtil::ApproxEqualXyz(const Vector4& p, const Vector4& q, float tolerance) {
  return ApproxEqual(p.x, q.x, tolerance) && ApproxEqual(p.y, q.y, tolerance) &&
         ApproxEqual(p.z, q.z, tolerance);
}

// q and -q are the same rotation, so a second pass compares against q with all four signs flipped
// together.
bool MathUtil::ApproxEqualQuaternion(const Quaternion& p, const Quaternion& q, float tolerance) {
  if (ApproxEqual(p.x, q.x, tolerance) && ApproxEqual(p.y, q.y, tolerance) &&
      ApproxEqual(p.z, q.z, tolerance) && ApproxEqual(p.w, q.w, tolerance))
    return true;
  return ApproxEqual(p.x, -q.x, tolerance) && ApproxEqual(p.y, -q.y, tolerance) &&
         ApproxEqual(p.z, -q.z, tolerance) && ApproxEqual(p.w, -q.w, tolerance);
}

bool MathUtil::HasNaN(const Vector3& v) {
  return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

float MathUtil::Damp(float k) {
  // Makes k, meant for a step of 1/30 s, independent of the frame rate. With k = 0.5 a frame of
  // 1/60 s gives 1 - sqrt(0.5), about 0.293, and two such frames leave half the distance, as one
  // long step does. The clamp keeps the base of the power from going negative.
  return 1.0f - std::pow(Mathf::Clamp01(1.0f - k), engine::Time::DeltaTime() * 30.0f);
}

// Runs from 0 at t = 0 through 0.5 to 1 at t = 1. It is not clamped, and t = 2 is back at 0.
float MathUtil::CosineEase(float t) { return (1.0f - std::cos(3.1415927f * t)) * 0.5f; }

// This is 3t² - 2t³ without a clamp: 0.5 gives 0.75 - 0.25 = 0.5, but 2 gives 12 - 16 = -4.
float MathUtil::SmoothStepTerms(float t) { return (3.0f * t) * t + (-2.0f * t) * t * t; }

// The root is the time to cover d from rest at acceleration a, and multiplying by a gives the
// speed reached. For d = 8 and a = 4 that is 2 * 4 = 8. a must not be zero.
float MathUtil::SpeedForDistance(float d, float a) { return std::sqrt(2.0f * d / a) * a; }

float MathUtil::RandomRange(float min, float max) { return engine::Random::Range(min, max); }

float MathUtil::WrapAngle360(float angle) {
  // Same results as repeated steps of 360 for normal input, without looping on huge values.
  if (!std::isfinite(angle)) {
    engine::Log::Error(engine::Str("WrapAngle360 was given a non-finite angle (", angle, ")"));
    return 0.0f;
  }
  if (angle >= 360.0f) {
    angle = std::fmod(angle, 360.0f);
  } else if (angle < 0.0f) {
    angle = std::fmod(angle, 360.0f);
    // fmod keeps the sign, so -30 stays -30 and becomes 330. The second test leaves exact
    // multiples alone; without it -360 would come out as 360 instead of zero.
    if (angle < 0.0f) angle += 360.0f;
  }
  return angle;
}

Vector3 MathUtil::WrapEuler360(const Vector3& euler) {
  return Vector3(WrapAngle360(euler.x), WrapAngle360(euler.y), WrapAngle360(euler.z));
}

// Limits rather than wraps: 370 becomes 360 and -10 becomes 0.
float MathUtil::ClampAngle360(float angle) { return Mathf::Clamp(angle, 0.0f, 360.0f); }

int MathUtil::PositiveModulo(int a, int b) {
  if (b == 0) return a;
  if (b == -1) return 0;  // a % -1 is 0 (and INT_MIN % -1 would trap)
  // The remainder takes the sign of a, so for a positive b a negative one is lifted by b: -7 and 3
  // give -1, then 2.
  int r = a % b;
  return r < 0 ? r + b : r;
}

Vector2 MathUtil::AngleToDirection2D(float degrees, float length) {
  // Reduces the angle to one turn before converting to radians, so 450 is treated as 90. Zero
  // points along +y and angles turn anticlockwise: 90 gives (-length, 0).
  float theta = (degrees - std::floor(degrees / 360.0f) * 360.0f) * 0.017453292f;
  return Vector2(-std::sin(theta) * length, std::cos(theta) * length);
}

float MathUtil::PitchAngle(const Vector3& direction) {
  Vector3 d = direction.Normalized();
  Vector3 flat = Vector3(direction.x, 0.0f, direction.z).Normalized();
  // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. The
  // result is in radians and negative for upward directions: (0, 1, 1) gives about -0.785.
  float angle = std::acos(Mathf::Clamp(Vector3::Dot(d, flat), -1.0f, 1.0f));
  return direction.y > 0.0f ? -angle : angle;
}

float MathUtil::TwistAngle(const Quaternion& rotation, const Vector3& axis) {
  return TwistAngleAbout(rotation, axis);
}

// Turns a vector perpendicular to the axis, drops the part that left the perpendicular plane and
// measures the angle to where it began. The axis must have unit length for that projection to be
// right.
float MathUtil::TwistAngleAbout(const Quaternion& rotation, const Vector3& axis) {
  // The reference must not be parallel to the axis, or the cross product would vanish, so an axis
  // close to vertical uses Right.
  Vector3 reference = std::fabs(axis.y) > 0.7f ? Vector3::Right() : Vector3::Up();
  Vector3 side = Vector3::Cross(axis, reference).Normalized();
  Vector3 turned = rotation * side;
  Vector3 p = turned - axis * Vector3::Dot(turned, axis);
  p = p.Normalized();
  float angle = Vector3::Angle(side, p);
  // Cross(axis, side) is where a positive quarter turn takes side, so pointing away from it means
  // a negative turn.
  return Vector3::Dot(p, Vector3::Cross(axis, side)) < 0.0f ? -angle : angle;
}

Vector3 MathUtil::AxisVector(SignedAxis axis) {
  switch (axis) {
    case SignedAxis::X:
      return Vector3(1, 0, 0);
    case SignedAxis::Y:
      return Vector3(0, 1, 0);
    case SignedAxis::Z:
      return Vector3(0, 0, 1);
    case SignedAxis::NegativeX:
      return Vector3(-1, 0, 0);
    case SignedAxis::NegativeY:
      return Vector3(0, -1, 0);
    case SignedAxis::NegativeZ:
      return Vector3(0, 0, -1);
  }
  // Reached only when the value is none of the six names, as a cast from an integer can produce.
  engine::Log::Error(engine::Str("Unknown signed axis ", static_cast<int>(axis)));
  return Vector3::Zero();
}

Vector3 MathUtil::FlattenOnAxis(SignedAxis axis, const Vector3& v) {
  switch (axis) {
    case SignedAxis::X:
    case SignedAxis::NegativeX:
      return Vector3(0.0f, v.y, v.z);
    case SignedAxis::Y:
    case SignedAxis::NegativeY:
      return Vector3(v.x, 0.0f, v.z);
    case SignedAxis::Z:
    case SignedAxis::NegativeZ:
      return Vector3(v.x, v.y, 0.0f);
  }
  return v;
}

// A negative axis reads the component with its sign flipped: x = 5 is -5 along NegativeX.
// SetAxisComponent flips it again on writing, so the two undo each other.
float MathUtil::GetAxisComponent(SignedAxis axis, const Vector3& v) {
  switch (axis) {
    case SignedAxis::X:
      return v.x;
    case SignedAxis::Y:
      return v.y;
    case SignedAxis::Z:
      return v.z;
    case SignedAxis::NegativeX:
      return -v.x;
    case SignedAxis::NegativeY:
      return -v.y;
    case SignedAxis::NegativeZ:
      return -v.z;
  }
  return 0.0f;
}

Vector3 MathUtil::SetAxisComponent(SignedAxis axis, const Vector3& v, float value) {
  Vector3 out = v;
  switch (axis) {
    case SignedAxis::X:
      out.x = value;
      break;
    case SignedAxis::Y:
      out.y = value;
      break;
    case SignedAxis::Z:
      out.z = value;
      break;
    case SignedAxis::NegativeX:
      out.x = -value;
      break;
    case SignedAxis::NegativeY:
      out.y = -value;
      break;
    case SignedAxis::NegativeZ:
      out.z = -value;
      break;
  }
  return out;
}

Vector3 MathUtil::ClampOnAxis(SignedAxis axis, const Vector3& v, float min, float max) {
  int code = static_cast<int>(axis);
  if (code < 0 || code > 5) return v;
  // The limits apply along the signed axis: on NegativeX with limits 0 and 5, x = -7 reads as 7,
  // is cut to 5 and is stored as -5.
  return SetAxisComponent(axis, v, Mathf::Clamp(GetAxisComponent(axis, v), min, max));
}

Vector3 MathUtil::Abs(const Vector3& v) {
  return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

Vector3 MathUtil::Scale(const Vector3& u, const Vector3& v) {
  return Vector3(u.x * v.x, u.y * v.y, u.z * v.z);
}

// Returns the length and writes the unit vector to n: (0, 3, 4) gives 5 and (0, 0.6, 0.8). v must
// not be zero, as it is divided by its length.
float MathUtil::NormaliseWithLength(const Vector3& v, Vector3& n) {
  float length = v.Magnitude();
  n = v / length;
  return length;
}

Vector3 MathUtil::TransformPointBetween(const engine::Transform* from, const engine::Transform* to,
                                        const Vector3& point, float scale) {
  if (from == nullptr || to == nullptr) {
    engine::Log::Error("TransformPointBetween needs two transforms");
    return point;
  }
  // The scale applies in local space, about the origin of the transforms, before the point goes
  // out through the second one.
  return to->TransformPoint(from->InverseTransformPoint(point) * scale);
}

Quaternion MathUtil::RelativeRotation(const engine::Transform* from, const engine::Transform* to,
                                      const Quaternion& q) {
  if (from == nullptr || to == nullptr) {
    engine::Log::Error("RelativeRotation needs two transforms");
    return q;
  }
  // The order matters: q is first taken out of the first transform's rotation, then into the
  // second's. Passing the first transform's own rotation yields the second's.
  return to->Rotation() * Quaternion::Inverse(from->Rotation()) * q;
}

// Builds the projection for a view along -z: the near plane maps to depth -1 and the far plane to
// 1 after the divide by w. Opposite bounds must differ. With l = -r and b = -t the two offset
// terms are zero and the view is centred.
Matrix4x4 MathUtil::OffCentrePerspective(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 m = Matrix4x4::Zero();
  m(0, 0) = 2.0f * n / (r - l);
  m(0, 2) = (r + l) / (r - l);
  m(1, 1) = 2.0f * n / (t - b);
  m(1, 2) = (t + b) / (t - b);
  m(2, 2) = -(f + n) / (f - n);
  m(2, 3) = -(2.0f * f * n) / (f - n);
  // Sets w to -z, which is what makes distant things smaller.
  m(3, 2) = -1.0f;
  return m;
}

}  // namespace cindral
