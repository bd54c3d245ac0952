/*
 * Checks the two places where a volume step is bounded, the setter and the listener, and that
 * copied options share nothing.
 */
#include "game/frontend/GameOptions.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class GameOptionsTest : public engine::testing::EngineTest {};

TEST_F(GameOptionsTest, ApplyVolumeSetsTheListenerToTenthsOfTheStep) {
  struct Case {
    int step;
    float volume;
  };
  // A step outside 0..10 read from an old record still gives a volume the listener can take.
  for (Case c : {Case{10, 1.0f}, Case{5, 0.5f}, Case{0, 0.0f}, Case{14, 1.0f}, Case{-3, 0.0f}}) {
    GameOptions options;
    // Written straight to the field to get past SetVolume's clamp: 14 asks for 1.4 and -3 for
    // -0.3, which the listener brings to 1 and 0.
    options.volume_step = c.step;
    options.ApplyVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volume) << c.step;
  }
}

TEST_F(GameOptionsTest, SetVolumeKeepsTheStepWithinZeroToTen) {
  struct Case {
    int asked, stored;
  };
  for (Case c : {Case{0, 0}, Case{7, 7}, Case{10, 10}, Case{11, 10}, Case{-1, 0}}) {
    GameOptions options;
    options.SetVolume(c.asked);
    EXPECT_EQ(options.Volume(), c.stored) << c.asked;
  }
}

TEST_F(GameOptionsTest, ACopyIsAnIndependentRecord) {
  GameOptions original;
  original.SetVolume(3);
  original.SetHintsEnabled(false);
  GameOptions copy(original);
  EXPECT_EQ(copy, original);
  // Changing the copy must leave the original at 3, while the hints flag copied earlier stays off.
  copy.SetVolume(9);
  EXPECT_EQ(original.Volume(), 3);
  EXPECT_FALSE(copy.HintsEnabled());
}

}  // namespace
}  // namespace cindral
