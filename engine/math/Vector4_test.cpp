/*
 * Checks Vector4 at its tolerance limits and with small hand-computed arithmetic. EXPECT_EQ on
 * Vector4 goes through the approximate operator==, so those checks accept tiny rounding
 * differences.
 */
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;

TEST(Vector4Test, NormalizedEqualityAndConversions) {
  // The length is sqrt(4) = 2, so each component becomes 0.5.
  EXPECT_TRUE(Near(Vector4(1, 1, 1, 1).Normalized(), {0.5f, 0.5f, 0.5f, 0.5f}));
  // This length sits at kEpsilon, and Normalized divides only above it.
  EXPECT_EQ(Vector4(0, 0, 1e-5f, 0).Normalized(), Vector4::Zero());
  // These two differences lie on either side of the 1e-5 tolerance.
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 9e-6f));
  EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 1.1e-5f));

  EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
  EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
  EXPECT_EQ(Vector2(Vector4(1, 2, 3, 4)), Vector2(1, 2));
  EXPECT_THROW(Vector4()[4], std::out_of_range);
}

TEST(Vector4Test, Arithmetic) {
  // 5 + 12 + 21 + 32 = 70.
  EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {5, 6, 7, 8}), 70.0f);
  EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), Vector4(1, 2, 3, 4));
  // Clamping raises t from -1 to 0, which yields the start point.
  EXPECT_EQ(Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, -1.0f), Vector4::Zero());
  // The distance 10 exceeds the step 3, so the target is not reached.
  EXPECT_EQ(Vector4::MoveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 3), Vector4(0, 0, 0, 3));
  EXPECT_EQ(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}), Vector4(0, 0, 0, 4));
}

}  // namespace
}  // namespace engine
