// The noise switch: the raw noise against the threshold, the contrast power, the change flag
// and a period of 0.
#include "game/mechanisms/scene/PerlinSwitch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class PerlinSwitchTest : public engine::testing::EngineTest {};

TEST_F(PerlinSwitchTest, PowerOneComparesTheRawNoiseAndPowerTwoStaysNearerTheMiddle) {
  PerlinSwitch plain;
  plain.period = 0.7f;
  plain.offset_x = 0.3f;
  plain.offset_y = 0.6f;
  // The copy shares period and offsets, so the two switches differ in the power alone.
  PerlinSwitch contrast = plain;
  contrast.contrast_power = 2.0f;
  for (int i = 0; i < 100; ++i) {
    float t = 0.05f * static_cast<float>(i);
    float raw = engine::Mathf::PerlinNoise(t / 0.7f + 0.3f, 0.6f);
    EXPECT_FLOAT_EQ(plain.Sample(t), raw);
    // Squaring a distance below 1 shrinks it: noise of 0.9 lies 0.8 from the middle, which becomes
    // 0.64 and gives 0.82. The small slack allows for rounding.
    EXPECT_LE(std::fabs(contrast.Sample(t) - 0.5f), std::fabs(raw - 0.5f) + 1e-6f);
  }
  // Stepping moves the game time on, so Evaluate is not merely tested at its starting value.
  Step(20);
  float raw = engine::Mathf::PerlinNoise(engine::Time::CurrentTime() / 0.7f + 0.3f, 0.6f);
  EXPECT_EQ(plain.Evaluate(false, 0.5f), raw < 0.5f);
}

TEST_F(PerlinSwitchTest, ChangedTellsWhetherTheValueFlippedAtThisEvaluation) {
  PerlinSwitch s;
  s.period = 1.0f;
  EXPECT_TRUE(s.value);
  // The cases run in order on one switch, which starts on, so each expected change depends on the
  // case before it.
  struct Case {
    float threshold;
    bool value;
    bool changed;
  };
  // Noise lies in 0..1: a threshold above 1 is always on, one below 0 always off.
  for (const Case& c :
       {Case{2, true, false}, Case{-1, false, true}, Case{-1, false, false}, Case{2, true, true}}) {
    EXPECT_EQ(s.Evaluate(true, c.threshold), c.value);
    EXPECT_EQ(s.Changed(), c.changed);
  }
}

TEST_F(PerlinSwitchTest, RandomiseDrawsOffsetsAndAPeriodFromTheRange) {
  // A fixed seed makes the draws the same on each run.
  engine::Random::InitState(5);
  PerlinSwitch s;
  for (int i = 0; i < 20; ++i) {
    s.Randomise();
    EXPECT_GE(s.offset_x, 0.0f);
    EXPECT_LE(s.offset_x, 1.0f);
    EXPECT_GE(s.offset_y, 0.0f);
    EXPECT_LE(s.offset_y, 1.0f);
    // These bounds are the default minimum and maximum period.
    EXPECT_GE(s.period, 0.5f);
    EXPECT_LE(s.period, 1.0f);
  }
}

TEST_F(PerlinSwitchTest, APeriodOfZeroGivesAFiniteValue) {
  PerlinSwitch s;
  s.period = 0.0f;
  // Without the shortest period, t = 0 would be 0 / 0 and give NaN; with it, t = 3 samples the
  // noise near 30000.
  for (float t : {0.0f, 0.5f, 3.0f}) EXPECT_TRUE(std::isfinite(s.Sample(t))) << t;
  Step(3);
  s.Evaluate(false, 0.5f);
  EXPECT_TRUE(std::isfinite(s.Sample(engine::Time::CurrentTime())));
}

}  // namespace
}  // namespace cindral
