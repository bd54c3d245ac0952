// The start, loop and stop parts of one sound.
#include "game/scenefx/audio/StartLoopAudioPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// At 0.1 s a frame, the 0.5 s start and stop clips last about five frames and the 1 s loop about
// ten.
constexpr float kDt = 0.1f;

class StartLoopAudioPlayerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    object_ = engine::GameObject::Create("Kettle");
    main_ = object_->AddComponent<engine::AudioSource>();
    // The source begins with a clip and looping on, so the tests can tell that the player resets
    // both. The player is not given this source and has to find it on its own object.
    main_->SetClip(&loop_);  // cleared at wake
    main_->SetLoop(true);
    player_ = object_->AddComponent<StartLoopAudioPlayer>();
    player_->SetClips(&start_, &loop_, &stop_);
    // This frame lets the first Update find nothing wanted and switch the player off, so each test
    // begins at idle.
    Step(1, kDt);
  }

  std::string Clip() const { return main_->Clip() != nullptr ? main_->Clip()->Name() : "none"; }

  engine::AudioClip start_{"Start", 0.5f};
  engine::AudioClip loop_{"Loop", 1.0f};
  engine::AudioClip stop_{"Stop", 0.5f};
  engine::GameObject* object_ = nullptr;
  engine::AudioSource* main_ = nullptr;
  StartLoopAudioPlayer* player_ = nullptr;
};

TEST_F(StartLoopAudioPlayerTest, TheSoundRunsThroughItsStatesAndSwitchesOffAtTheEnd) {
  EXPECT_EQ(player_->MainSource(), main_);
  EXPECT_EQ(Clip(), "none");
  EXPECT_FALSE(main_->Loop());
  EXPECT_FALSE(player_->Enabled()) << "idle";
  struct Case {
    const char* action;  // "play", "stop" or "" before the frames
    int frames;
    const char* clip;
    bool looping;
    bool enabled;
  };
  // The rows run on from one another, each from the state the last one left. The 20 frames are 2
  // s, twice the loop clip's length, so they show that it really repeats.
  const Case cases[] = {
      {"play", 1, "Start", false, true},
      {"", 3, "Start", false, true},
      {"", 4, "Loop", true, true},  // the start clip ended at 0.5 s
      {"", 20, "Loop", true, true},
      {"stop", 1, "Stop", false, true},
      {"", 4, "Stop", false, true},
      {"", 2, "none", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " then " + std::to_string(c.frames) + " to " + c.clip);
    if (std::string(c.action) == "play") player_->Play();
    // Sent by name, which also exercises the Stop message bound in RegisterType.
    if (std::string(c.action) == "stop") object_->SendMessage("Stop");
    Step(c.frames, kDt);
    EXPECT_EQ(Clip(), c.clip);
    EXPECT_EQ(main_->Loop(), c.looping);
    EXPECT_EQ(player_->Enabled(), c.enabled);
  }
}

// With a 2 s start clip, a countdown begun at Play would bring the stop clip 1 s after the loop
// started instead of 3 s.
TEST_F(StartLoopAudioPlayerTest, TheAutoStopCountsFromTheLoopsStart) {
  engine::AudioClip long_start("LongStart", 2.0f);
  player_->SetClips(&long_start, &loop_, &stop_);
  player_->SetAutoStopTime(3.0f);
  player_->Play();
  // Seconds until the clip on the main source is the named one.
  auto seconds_until = [this](const char* clip) {
    int frames = 0;
    // The limit of 100 frames makes a clip that does not come up fail the check at 10 s instead of
    // hanging the test.
    while (Clip() != clip && frames < 100) {
      Step(1, kDt);
      ++frames;
    }
    return frames * kDt;
  };
  EXPECT_NEAR(seconds_until("Loop"), 2.0f, 1.5f * kDt);
  EXPECT_NEAR(seconds_until("Stop"), 3.0f, 1.5f * kDt);
  EXPECT_FALSE(player_->Playing());
}

// Both calls land before an Update, which then sees the sound unwanted and the source silent, and
// switches the player off.
TEST_F(StartLoopAudioPlayerTest, PlayThenStopInOneFrameMakesNoSound) {
  player_->Play();
  player_->Stop();
  Step(1, kDt);
  EXPECT_EQ(main_->PlayCount(), 0);
  EXPECT_EQ(Clip(), "none");
  EXPECT_FALSE(player_->Enabled());
}

TEST_F(StartLoopAudioPlayerTest, PlayDuringTheStopClipCutsItAndStartsAgainNextFrame) {
  player_->Play();
  // Eight frames are 0.8 s, past the start clip and into the loop.
  Step(8, kDt);
  player_->Stop();
  Step(1, kDt);
  ASSERT_EQ(Clip(), "Stop");
  player_->Play();
  Step(1, kDt);
  EXPECT_EQ(Clip(), "none");
  EXPECT_FALSE(main_->IsPlaying());
  Step(1, kDt);
  EXPECT_EQ(Clip(), "Start");
  EXPECT_TRUE(main_->IsPlaying());
}

TEST_F(StartLoopAudioPlayerTest, AnOverlappingStartPlaysOnTheSecondSourceBesideTheLoop) {
  auto* second = engine::GameObject::Create("Second")->AddComponent<engine::AudioSource>();
  // Set so that the test can see the player turn looping off for the start clip.
  second->SetLoop(true);
  player_->SetSecondSource(second);
  player_->SetOverlapStart(true);
  player_->Play();
  Step(1, kDt);
  EXPECT_EQ(Clip(), "Loop");
  ASSERT_NE(second->Clip(), nullptr);
  EXPECT_EQ(second->Clip()->Name(), "Start");
  EXPECT_FALSE(second->Loop());
  // Stopping works on the main source alone, so the second one is left running.
  player_->Stop();
  Step(1, kDt);
  EXPECT_EQ(Clip(), "Stop");
  EXPECT_TRUE(second->IsPlaying()) << "the start clip plays out";
}

}  // namespace
}  // namespace cindral
