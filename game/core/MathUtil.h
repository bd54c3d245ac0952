#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class Transform;
}

namespace cindral {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// One axis with a sign, as puzzle items store it. Values outside 0..5 can arrive from data.
enum class SignedAxis : int {
  X = 0,
  Y = 1,
  Z = 2,
  NegativeX = 3,
  NegativeY = 4,
  NegativeZ = 5,
};

// The game's shared maths: tolerance comparisons, frame-rate independent damping, easing,
// angle wrapping, single-axis operations and a few constructions. Stateless.
class MathUtil {
 public:
  static constexpr float kDefaultTolerance = 0.0001f;

  // Comparisons. Inclusive tolerance; NaN never compares equal.
  static bool ApproxEqual(float a, float b, float tolerance);
  static bool ApproxEqualDefault(float a, float b) { return ApproxEqual(a, b, kDefaultTolerance); }
  static bool ApproxEqualVector3(const Vector3& u, const Vector3& v, float tolerance);
  static bool ApproxEqualVector3Default(const Vector3& u, const Vector3& v) {
    return ApproxEqualVector3(u, v, kDefaultTolerance);
  }
  // First three components only (alpha of a colour is ignored).
  static bool ApproxEqualXyz(const Color& p, const Color& q, float tolerance);
  static bool ApproxEqualXyz(const Quaternion& p, const Quaternion& q, float tolerance);
  static bool ApproxEqualXyz(const Vector4& p, const Vector4& q, float tolerance);
  template <class T>
  static bool ApproxEqualXyzDefault(const T& p, const T& q) {
    return ApproxEqualXyz(p, q, kDefaultTolerance);
  }
  // q and -q are the same rotation.
  static bool ApproxEqualQuaternion(const Quaternion& p, const Quaternion& q, float tolerance);
  static bool ApproxEqualQuaternionDefault(const Quaternion& p, const Quaternion& q) {
    return ApproxEqualQuaternion(p, q, kDefaultTolerance);
  }
  static bool HasNaN(const Vector3& v);

  // Curves and damping.
  // Blend factor moving a value the fraction k of the way every 1/30 s on the scaled clock.
  static float Damp(float k);
  static float CosineEase(float t);
  static float SmoothStepTerms(float t);
  static float Square(float x) { return x * x; }
  static float SpeedForDistance(float d, float a);
  static float RandomRange(float min, float max);

  // Angles.
  static float WrapAngle360(float angle);
  static Vector3 WrapEuler360(const Vector3& euler);
  static float ClampAngle360(float angle);
  static int PositiveModulo(int a, int b);
  static Vector2 AngleToDirection2D(float degrees, float length);
  // Radians; upward directions are negative.
  static float PitchAngle(const Vector3& direction);
  // Signed degrees in (-180, 180] that the rotation turns about the (unit) axis.
  static float TwistAngle(const Quaternion& rotation, const Vector3& axis);
  static float TwistAngleAbout(const Quaternion& rotation, const Vector3& axis);

  // Single-axis operations.
  static Vector3 AxisVector(SignedAxis axis);
  static Vector3 FlattenOnAxis(SignedAxis axis, const Vector3& v);
  static Vector3 FlattenOnAxisVec(SignedAxis axis, const Vector3& v) {
    return FlattenOnAxis(axis, v);
  }
  static float GetAxisComponent(SignedAxis axis, const Vector3& v);
  static Vector3 SetAxisComponent(SignedAxis axis, const Vector3& v, float value);
  static Vector3 ClampOnAxis(SignedAxis axis, const Vector3& v, float min, float max);

  // Vectors, rotations, spaces and matrices.
  static Vector3 Abs(const Vector3& v);
  static Vector3 Scale(const Vector3& u, const Vector3& v);
  static Vector2 Perpendicular2D(const Vector2& v) { return Vector2(-v.y, v.x); }
  // No guard: a zero vector gives a non-finite n (callers pass non-degenerate values).
  static float NormaliseWithLength(const Vector3& v, Vector3& n);
  static Vector3 TransformPointBetween(const engine::Transform* from, const engine::Transform* to,
                                       const Vector3& point, float scale);
  static Quaternion RelativeRotation(const engine::Transform* from, const engine::Transform* to,
                                     const Quaternion& q);
  static Matrix4x4 OffCentrePerspective(float left, float right, float bottom, float top,
                                        float near, float far);
};

}  // namespace cindral
