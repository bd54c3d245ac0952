// Values by pressure: the three stretches, the clamp, and a level over a max of 0.
#include "game/puzzles/families/PressureMap.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(PressureMapTest, EvaluatesLinearlyBetweenTheValuesAndClampsThePressure) {
  const PressureMap map{10.0f, 40.0f, 100.0f, 100.0f};
  struct Case {
    float pressure;
    float value;
  };
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 5}, Case{1, 10}, Case{1.5f, 25},
                        Case{2, 40}, Case{2.5f, 70}, Case{3, 100}, Case{7, 100}}) {
    EXPECT_FLOAT_EQ(map.Evaluate(c.pressure), c.value) << c.pressure;
  }
}

TEST(PressureMapTest, TheLevelIsTheShareOfMaxAndZeroWithoutAMax) {
  EXPECT_FLOAT_EQ((PressureMap{0, 0, 0, 50}).Level(25), 0.5f);
  EXPECT_EQ((PressureMap{0, 0, 0, 0}).Level(25), 0.0f);
}

}  // namespace
}  // namespace cindral
