/*
 * Checks how listed durations turn into clip speeds, on a door whose animation has two clips of
 * equal length. The fixture builds the animation, the sound entry and the player, then runs a
 * frame; the tests set the list, play by name, by default or by message, and read the state's
 * speed and the sound count. Entries with no clip, with a duration of zero or less, or with a clip
 * the animation lacks are covered too.
 */
#include "game/scenefx/animation/TimedClipPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {
namespace {

// A door with two-second clips "Open" and "Close"; only "Open" has a sound.
class TimedClipPlayerTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    open_sound_ = MakeSound("Open");
    door_ = engine::GameObject::CreateIn(game_scene_, "Door");
    animation_ = door_->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    for (const char* name : {"Open", "Close"}) {
      // The animation is given raw pointers, so the clips sit in unique_ptrs: their addresses hold
      // while the vector grows.
      clips_.push_back(std::make_unique<engine::AnimationClip>(name, 2.0f));
      clips_.back()->SetCurve("", "Transform", "localPosition.x",
                              engine::AnimationCurve::Linear(0, 0, 2, 1));
      animation_->AddClip(clips_.back().get());
    }
    door_->AddComponent<AnimationClipAudio>()->SetEntries(
        {{.clip_name = "Open", .forward_event = open_sound_}});
    // Added after the animation and the clip audio, so Awake can find both.
    player_ = door_->AddComponent<TimedClipPlayer>();
    Step();
  }

  // 0 is "Open" and 1 is "Close", in the order SetUp creates them.
  engine::AnimationClip* Clip(int i) { return clips_[static_cast<size_t>(i)].get(); }
  float SpeedOf(const char* name) { return animation_->GetState(name)->Speed(); }

  AudioEventReference open_sound_;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  engine::GameObject* door_ = nullptr;
  engine::Animation* animation_ = nullptr;
  TimedClipPlayer* player_ = nullptr;
};

TEST_F(TimedClipPlayerTest, TheLastListedDurationStretchesTheClipAndItsSoundPlays) {
  // The first entry alone would give speed 0.5; the second overrides it. The entry without a clip
  // has to be passed over.
  player_->SetClips({{4.0f, Clip(0)}, {0.5f, Clip(0)}, {1.0f, nullptr}});
  player_->Play("Open");
  EXPECT_FLOAT_EQ(SpeedOf("Open"), 4.0f);  // 2 s of clip in 0.5 s
  EXPECT_TRUE(animation_->IsPlaying("Open"));
  EXPECT_EQ(Plays(open_sound_, door_->GetTransform()), 1);
  // 30 steps are 0.375 s, or 1.5 s of the clip at speed 4; 12 more make 0.525 s.
  Step(30, 0.0125f);
  EXPECT_TRUE(animation_->IsPlaying("Open"));
  Step(12, 0.0125f);  // past 0.5 s
  EXPECT_FALSE(animation_->IsPlaying("Open"));
}

TEST_F(TimedClipPlayerTest, AnUnlistedClipPlaysAtItsSpeedAndStopsTheOthers) {
  // A speed other than the usual 1 shows that Play leaves it alone.
  animation_->GetState("Close")->SetSpeed(0.5f);
  player_->SetClips({{1.0f, Clip(0)}});
  player_->SetDefaultClip(Clip(0));
  player_->PlayDefault();
  ASSERT_TRUE(animation_->IsPlaying("Open"));
  // Goes through the registered message, by name, not the method.
  door_->SendMessage("Play", engine::Variant(std::string("Close")));
  EXPECT_FLOAT_EQ(SpeedOf("Close"), 0.5f);
  EXPECT_TRUE(animation_->IsPlaying("Close"));
  EXPECT_FALSE(animation_->IsPlaying("Open"));
  EXPECT_EQ(Plays(open_sound_), 1) << "Close has no sound";
}

TEST_F(TimedClipPlayerTest, ADurationOfZeroOrLessWarnsAndLeavesTheSpeed) {
  for (float duration : {0.0f, -1.0f}) {
    // Clears the previous round, so IsPlaying below proves a new start.
    animation_->Stop();
    player_->SetClips({{duration, Clip(1)}});
    player_->Play("Close");
    EXPECT_FLOAT_EQ(SpeedOf("Close"), 1.0f) << duration;
    EXPECT_TRUE(animation_->IsPlaying("Close"));
  }
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is 0; its speed is left"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is -1; its speed is left"));
}

TEST_F(TimedClipPlayerTest, AListedClipTheAnimationLacksTouchesNoState) {
  engine::AnimationClip stray("Stray", 1.0f);
  // The entry matches by name, but the clip was never added, so GetState returns null and no speed
  // may be set.
  player_->SetClips({{0.25f, &stray}});
  player_->Play("Stray");
  EXPECT_EQ(animation_->GetState("Stray"), nullptr);
  EXPECT_FLOAT_EQ(SpeedOf("Open"), 1.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
