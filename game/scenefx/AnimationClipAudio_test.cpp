/*
 * Checks which sound a clip triggers, and where, by counting the plays the test support has
 * recorded. The fixture builds one object with a two-clip table; the tests then call the component
 * directly or through a message sent by name.
 */
#include "game/scenefx/AnimationClipAudio.h"

#include <gtest/gtest.h>

#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

class AnimationClipAudioTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    open_ = MakeSound("Open");
    close_ = MakeSound("Close");
    object_ = engine::GameObject::CreateIn(game_scene_, "Drawer");
    audio_table_ = object_->AddComponent<AnimationClipAudio>();
    // Knock has no reversed sound, which gives the table a case where the entry exists but must
    // stay silent.
    audio_table_->SetEntries({{"Slide", open_, close_}, {"Knock", open_, {}}});
    Step();
  }

  AudioEventReference open_, close_;
  engine::GameObject* object_ = nullptr;
  AnimationClipAudio* audio_table_ = nullptr;
};

TEST_F(AnimationClipAudioTest, PlaysTheForwardOrReversedSoundOfTheClipOnItsObject) {
  struct Case {
    const char* clip;
    bool reversed;
    int opens, closes;
  };
  const Case cases[] = {
      {"Slide", false, 1, 0},
      {"Slide", true, 0, 1},
      {"Knock", true, 0, 0},  // no reversed sound
      {"Wobble", false, 0, 0},  // no entry
  };
  for (const Case& c : cases) {
    // Plays accumulate over the cases, so each case compares against the counts taken just before
    // its call.
    int opens = Plays(open_, object_->GetTransform());
    int closes = Plays(close_, object_->GetTransform());
    audio_table_->PlayForClip(c.clip, c.reversed);
    EXPECT_EQ(Plays(open_, object_->GetTransform()) - opens, c.opens) << c.clip << c.reversed;
    EXPECT_EQ(Plays(close_, object_->GetTransform()) - closes, c.closes) << c.clip << c.reversed;
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The message carries only the clip's name, so it can ask for nothing but the forward sound.
TEST_F(AnimationClipAudioTest, TheClipMessageByNamePlaysTheForwardSound) {
  object_->SendMessage("PlayForClip", engine::Variant(std::string("Slide")));
  EXPECT_EQ(Plays(open_, object_->GetTransform()), 1);
  EXPECT_EQ(Plays(close_), 0);

  audio_table_->SetAttached(false);
  audio_table_->PlayForClip("Slide", true);
  // The play counts in the total but not for the object's transform, which shows that it was not
  // attached.
  EXPECT_EQ(Plays(close_), 1);
  EXPECT_EQ(Plays(close_, object_->GetTransform()), 0) << "left where it started";
}

}  // namespace
}  // namespace cindral
