/*
 * Checks the split of a total angle and the wrap after a step at the places where they could
 * differ from stepping by 360: exact multiples, negative, tiny, huge and non-finite values.
 * Expected angles and turns are written out, and the first test also adds them back up to the
 * total.
 */
#include "game/puzzles/families/TurnAngle.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"

namespace cindral {
namespace {

using engine::LogLevel;

TEST(TurnAngle, SplitsTotalsAsRepeatedStepsOf360Would) {
  struct Case {
    float total;
    float angle;
    int turns;
  };
  // Exact multiples differ by side: 720 stays at 360 with 1 turn, while -720 ends at 0 with -2.
  // For -1e-10 the sum with 360 rounds to 360 in float, so the angle is the top of the range and
  // the turn is -1.
  const Case cases[] = {{725, 5, 2}, {-30, 330, -1},    {360, 360, 0}, {720, 360, 1},
                        {0, 0, 0},   {-360, 0, -1},     {-720, 0, -2}, {360.5f, 0.5f, 1},
                        {90, 90, 0}, {-1e-10f, 360, -1}};
  for (const Case& c : cases) {
    TurnAngle t = TurnAngle::FromTotal(c.total);
    EXPECT_FLOAT_EQ(t.angle, c.angle) << c.total;
    EXPECT_EQ(t.turns, c.turns) << c.total;
    EXPECT_NEAR(t.Total(), c.total, 1e-3f) << c.total;
  }
}

TEST(TurnAngle, HugeTotalsSplitWithoutLooping) {
  TurnAngle t = TurnAngle::FromTotal(3.6e9f);
  EXPECT_GE(t.angle, 0.0f);
  EXPECT_LE(t.angle, 360.0f);
  EXPECT_EQ(t.turns, 9999999);  // 3.6e9 is exactly 10^7 turns: the rest stays at 360
  // The largest float holds far more turns than an int can count, so the count stops at the int
  // maximum.
  TurnAngle max = TurnAngle::FromTotal(std::numeric_limits<float>::max());
  EXPECT_EQ(max.turns, std::numeric_limits<int>::max());
}

TEST(TurnAngle, NonFiniteTotalsBecomeZeroWithAnError) {
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    // Created anew for each value, so that the count of 1 belongs to that value alone.
    engine::LogCapture log;
    EXPECT_EQ(TurnAngle::FromTotal(bad), TurnAngle{});
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
  }
}

TEST(TurnAngle, WrapMovesOneTurnForAStepAndKeepsTheTotal) {
  TurnAngle t{359.0f, 3};
  t.angle += 2.0f;
  t.Wrap();
  EXPECT_FLOAT_EQ(t.angle, 1.0f);
  EXPECT_EQ(t.turns, 4);
  // 1 - 3 is -2, which wraps to 358 and takes one turn back.
  t.angle -= 3.0f;
  t.Wrap();
  EXPECT_FLOAT_EQ(t.angle, 358.0f);
  EXPECT_EQ(t.turns, 3);
  t.angle = 360.0f;  // the top of the range stays
  t.Wrap();
  EXPECT_EQ(t, (TurnAngle{360.0f, 3}));
}

TEST(TurnAngle, WrapHandlesStepsOfManyTurnsAndNonFiniteAngles) {
  TurnAngle t{10.0f, 1};
  // 10 + 1000 is 1010, that is 2 turns and 290 degrees; with the turn already counted that makes
  // 3.
  t.angle += 1000.0f;
  t.Wrap();
  EXPECT_FLOAT_EQ(t.angle, 290.0f);
  EXPECT_EQ(t.turns, 3);
  engine::LogCapture log;
  t.angle = std::numeric_limits<float>::infinity();
  t.Wrap();
  EXPECT_EQ(t, (TurnAngle{0.0f, 3}));
  EXPECT_TRUE(log.Contains(LogLevel::kError, "non-finite"));
}

TEST(TurnAngle, ModuloReads360AsZero) {
  EXPECT_FLOAT_EQ((TurnAngle{360.0f, 0}).Modulo(), 0.0f);
  // The turns play no part: the total here is -675, yet the result is 45.
  EXPECT_FLOAT_EQ((TurnAngle{45.0f, -2}).Modulo(), 45.0f);
}

}  // namespace
}  // namespace cindral
