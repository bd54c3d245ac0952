// Random-interval sound: when the interval runs out, the time scale, starting and stopping by
// name, and an interval of 0 that plays rather than stalls.
#include "game/mechanisms/scene/RandomIntervalAudio.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Creates one component with a sound whose plays can be counted; intervals and the start flag are
// left to each test.
class RandomIntervalAudioTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Make();
  }

  void Make() {
    MakeGameScene();
    sound_ = MakeSound("Drip");
    audio_component_ =
        engine::GameObject::CreateIn(game_scene_, "Tap")->AddComponent<RandomIntervalAudio>();
    audio_component_->SetSound(sound_);
  }

  AudioEventReference sound_;
  RandomIntervalAudio* audio_component_ = nullptr;
};

// At 60 frames a second 0.51 s is 30.6 frames, so the timer turns negative on frame 31. Frame 32
// draws, and 31 more counts put the second play on frame 63. At scale 2 the count takes 16 frames,
// so the plays fall on 16 and 16 + 1 + 16 = 33. An interval of 0 plays on frames 1, 3, 5, 7 and 9.
TEST_F(RandomIntervalAudioTest, TheSoundPlaysWhenTheIntervalTurnsNegativeAndTheNextIsDrawnAfter) {
  struct Case {
    const char* name;
    float interval;
    float time_scale;
    int frames;
    int plays;
  };
  // 0.51 s is 31 frames of counting; the frame after a play draws the next interval.
  const Case cases[] = {
      {"one frame short", 0.51f, 1, 30, 0},
      {"on the frame it turns negative", 0.51f, 1, 31, 1},
      {"the draw takes a frame", 0.51f, 1, 62, 1},
      {"twice", 0.51f, 1, 63, 2},
      {"time scale 2 halves the count", 0.51f, 2, 16, 1},
      {"time scale 2, twice", 0.51f, 2, 33, 2},
      {"an interval of 0 is due at once", 0, 1, 1, 1},
      {"an interval of 0 plays every other frame", 0, 1, 10, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Each row needs a component that has not started yet, since the play-on-start flag is read
    // only in Start.
    Make();
    audio_component_->SetInterval(c.interval, c.interval);
    audio_component_->SetTimeScale(c.time_scale);
    audio_component_->SetPlayOnStart(true);
    Step(c.frames);
    EXPECT_EQ(Plays(sound_), c.plays);
    EXPECT_TRUE(audio_component_->Enabled());
  }
}

TEST_F(RandomIntervalAudioTest, WithoutPlayOnStartItWaitsForPlayAndStopEndsIt) {
  audio_component_->SetInterval(0.1f, 0.2f);
  // The first of these frames runs Start, which disables the component; the rest would leave room
  // for several intervals of at most 0.2 s.
  Step(60);
  EXPECT_FALSE(audio_component_->Enabled());
  EXPECT_EQ(Plays(sound_), 0);

  // The fixed seed keeps the drawn intervals the same from run to run, and with them the play
  // count.
  engine::Random::InitState(3);
  audio_component_->Replay();
  EXPECT_TRUE(audio_component_->Enabled());
  EXPECT_GE(audio_component_->Remaining(), 0.1f);
  EXPECT_LE(audio_component_->Remaining(), 0.2f);
  Step(13);  // 0.2 s and a frame
  EXPECT_EQ(Plays(sound_), 1);

  audio_component_->Stop();
  // Two seconds are many times the longest interval, so a countdown still running would show up as
  // further plays.
  Step(120);
  EXPECT_FALSE(audio_component_->Enabled());
  EXPECT_EQ(Plays(sound_), 1);
}

}  // namespace
}  // namespace cindral
