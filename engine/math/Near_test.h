/*
 * Distance-based assertions for vectors and rotations that report the values involved when they
 * fail. The Near overloads measure the length of the difference, so the tolerance covers the whole
 * vector, not each component. SameRotation applies the same measure to rotated axes.
 */
#pragma once

// Tolerance checks for the maths tests.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::math_test {

// The type of the first argument selects the overload, so tests can pass the expected value as a
// braced list.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-5f) {
  float d = (actual - expected).Magnitude();
  // The bound is inclusive, and a NaN distance fails the test because the comparison is then
  // false.
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " is " << d << " from " << expected << " (tolerance " << tolerance << ")";
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected,
                                       float tolerance = 1e-5f) {
  float d = (actual - expected).Magnitude();
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " is " << d << " from " << expected << " (tolerance " << tolerance << ")";
}

inline ::testing::AssertionResult Near(const Vector4& actual, const Vector4& expected,
                                       float tolerance = 1e-5f) {
  float d = (actual - expected).Magnitude();
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " is " << d << " from " << expected << " (tolerance " << tolerance << ")";
}

// Same rotation (q and -q included), judged by where the three axes go; tolerance is a distance
// between unit vectors, about the angle in radians.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-5f) {
  // Where the three axes go fixes a rotation completely. Comparing components instead would reject
  // q against -q.
  for (const Vector3& axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
    Vector3 a = actual * axis;
    Vector3 e = expected * axis;
    // Stops at the first axis that differs, so the message names just that one.
    if ((a - e).Magnitude() > tolerance) {
      return ::testing::AssertionFailure() << actual << " sends " << axis << " to " << a << ", but "
                                           << expected << " sends it to " << e;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::math_test
