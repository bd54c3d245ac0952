/*
 * Checks the easing curves at their ends and middle, against hand-worked values, and through the
 * overload that takes a stored number.
 */
#include "engine/cutscene/Easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
  // Walks the numbers from 0 to the last enumerator, so a type added beyond kBounceInOut is not
  // covered until this bound moves.
  for (int type = 0; type <= static_cast<int>(EaseType::kBounceInOut); ++type) {
    SCOPED_TRACE(type);
    EXPECT_NEAR(Easing::Evaluate(static_cast<EaseType>(type), 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(static_cast<EaseType>(type), 1.0f), 1.0f, 1e-6f);
    // In-out curves pass the middle at the middle.
    if (type % 3 == 0 && type > 0) {
      EXPECT_NEAR(Easing::Evaluate(static_cast<EaseType>(type), 0.5f), 0.5f, 1e-5f);
    }
  }
}

TEST(EasingTest, KnownValues) {
  struct Case {
    EaseType type;
    float t;
    float expected;
  };
  // kSineOut at 1/3 is cos(60 degrees) = 0.5, and kBounceOut at 1/2.75 is its first touch of 1.
  // The last two rows pass t outside [0, 1] and expect the clamped ends.
  for (Case c :
       {Case{EaseType::kLinear, 0.3f, 0.3f}, Case{EaseType::kQuadraticIn, 0.5f, 0.25f},
        Case{EaseType::kQuadraticOut, 0.5f, 0.75f}, Case{EaseType::kQuadraticInOut, 0.25f, 0.125f},
        Case{EaseType::kQuadraticInOut, 0.75f, 0.875f}, Case{EaseType::kCubicIn, 0.5f, 0.125f},
        Case{EaseType::kSineOut, 1.0f / 3, 0.5f}, Case{EaseType::kBounceOut, 1.0f / 2.75f, 1.0f},
        Case{EaseType::kQuadraticIn, 2.0f, 1.0f}, Case{EaseType::kQuadraticIn, -1.0f, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_NEAR(Easing::Evaluate(c.type, c.t), c.expected, 1e-5f);
  }
  EXPECT_NEAR(Easing::Evaluate(EaseType::kBackIn, 0.5f), -0.0876975f, 1e-5f);  // overshoots
}

TEST(EasingTest, ByNumberWithUnknownNumbersLinear) {
  // 3 is kQuadraticInOut, whose 0.125 at t = 0.25 gives 10 + 10 * 0.125; the unknown numbers use
  // 0.25 itself.
  EXPECT_FLOAT_EQ(Easing::Ease(3, 10.0f, 20.0f, 0.25f), 11.25f);
  EXPECT_FLOAT_EQ(Easing::Ease(99, 10.0f, 20.0f, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(Easing::Ease(-1, 10.0f, 20.0f, 0.25f), 12.5f);
}

}  // namespace
}  // namespace engine
