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
    options.volume_step = c.step;
    options.ApplyVolume();
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volume) << c.step;
  }
}

}  // namespace
}  // namespace cindral
