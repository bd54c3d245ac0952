/*
 * Tests the clip sound table on a "Drawer" object whose entries cover events, a scene source, both
 * and neither. Sounds are started by direct calls, by message and by the cutscene clip's event,
 * and are checked by counting plays per event, either in total or for the object's transform. The
 * difference between those two counts tells an attached sound from one left in place.
 */
#include "game/scenefx/animation/AnimationClipAudio.h"

#include <gtest/gtest.h>

#include "engine/base/Variant.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Builds the scene, three sounds and a filled table before each test; the source sits on a
// separate "Hinge" object, so its playing is checked apart from the drawer's events.
class AnimationClipAudioTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    open_ = MakeSound("Open");
    close_ = MakeSound("Close");
    creak_ = MakeSound("Creak");
    object_ = engine::GameObject::CreateIn(game_scene_, "Drawer");
    creak_source_ =
        engine::GameObject::CreateIn(game_scene_, "Hinge")->AddComponent<AudioEventSource>();
    creak_source_->SetReference(creak_);
    audio_table_ = object_->AddComponent<AnimationClipAudio>();
    // The source plays "Creak", a sound no event in the table uses, so a wrong fallback shows up
    // as the source playing.
    ClipSounds both{"Both", open_, close_, creak_source_, creak_source_};
    ClipSounds source_only{"SourceOnly", {}, {}, creak_source_, {}};
    audio_table_->SetEntries(
        {{.clip_name = "Slide", .forward_event = open_, .reverse_event = close_},
         {.clip_name = "Knock", .forward_event = open_},
         both,
         source_only,
         {.clip_name = "Silent"}});
    Step();
  }

  AudioEventReference open_, close_, creak_;
  engine::GameObject* object_ = nullptr;
  AudioEventSource* creak_source_ = nullptr;
  AnimationClipAudio* audio_table_ = nullptr;
};

TEST_F(AnimationClipAudioTest, ChoosesTheSoundOfTheClipAndDirection) {
  struct Case {
    const char* clip;
    bool reversed;
    int opens, closes;
    bool source;
  };
  const Case cases[] = {
      {"Slide", false, 1, 0, false},     {"Slide", true, 0, 1, false},
      {"Knock", true, 0, 0, false},    // only forward sounds
      {"Wobble", false, 0, 0, false},  // no entry
      {"Both", false, 1, 0, false},    // the event wins over the source
      {"Both", true, 0, 1, false},       {"SourceOnly", false, 0, 0, true},  // no event: the source
      {"SourceOnly", true, 0, 0, false}, {"Silent", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    // Without the stop, a source started by an earlier case could still be playing and spoil this
    // one's check.
    creak_source_->Stop();
    // Plays add up over the whole test, so each case compares the counts before and after its own
    // call.
    int opens = Plays(open_, object_->GetTransform());
    int closes = Plays(close_, object_->GetTransform());
    audio_table_->PlayForClip(c.clip, c.reversed);
    EXPECT_EQ(Plays(open_, object_->GetTransform()) - opens, c.opens) << c.clip << c.reversed;
    EXPECT_EQ(Plays(close_, object_->GetTransform()) - closes, c.closes) << c.clip << c.reversed;
    EXPECT_EQ(creak_source_->IsPlaying(), c.source) << c.clip << c.reversed;
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(AnimationClipAudioTest, TheClipMessageByNamePlaysTheForwardSound) {
  object_->SendMessage("PlayForClip", engine::Variant(std::string("Slide")));
  EXPECT_EQ(Plays(open_, object_->GetTransform()), 1);
  EXPECT_EQ(Plays(close_), 0);

  audio_table_->SetAttached(false);
  // Detached, the close event is played at a position: its total count rises to 1 while the count
  // for the object's transform stays 0.
  audio_table_->PlayForClip("Slide", true);
  EXPECT_EQ(Plays(close_), 1);
  EXPECT_EQ(Plays(close_, object_->GetTransform()), 0) << "left where it started";
}

TEST_F(AnimationClipAudioTest, ADuplicateClipNameKeepsTheFirstEntryAndTheOnesAfterIt) {
  engine::GameObject* chest = engine::GameObject::CreateIn(game_scene_, "Chest");
  auto* table = chest->AddComponent<AnimationClipAudio>();
  table->SetEntries({{.clip_name = "Lid", .forward_event = open_},
                     {.clip_name = "Lid", .forward_event = close_},
                     {.clip_name = "Latch", .forward_event = close_}});
  ASSERT_NE(table->Find("Lid"), nullptr);
  // SetEntries only marks the lookup stale; the Find above rebuilds it and logs the error, so this
  // check has to come after that call.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'Lid' twice"));
  EXPECT_EQ(table->Find("Lid")->forward_event, open_);
  // The lookup now holds "Lid" at position 0 and "Latch" at 2; position 1 was refused as a
  // duplicate, and the loop went on past it.
  ASSERT_NE(table->Find("Latch"), nullptr) << "entries after the duplicate are still found";
  EXPECT_EQ(table->Entries()[0].DisplayName(), "Lid - OpenBank/Open");
  EXPECT_EQ(ClipSounds{.clip_name = "Bare"}.DisplayName(), "Bare");
}

TEST_F(AnimationClipAudioTest, ACutsceneClipPlayedBackwardsSoundsTheReversedVariant) {
  engine::AnimationClipPlayedArgs args;
  args.target = object_->GetTransform();
  args.clip = "Slide";
  args.sound = true;
  args.forward = false;
  // Raises the played event by hand instead of running a cutscene. With forward false, the table
  // on the target's object has to answer with the reverse event of "Slide", which is the close
  // sound.
  engine::CutsceneAnimationClip::Played().Invoke(nullptr, args);
  EXPECT_EQ(Plays(close_, object_->GetTransform()), 1);
  EXPECT_EQ(Plays(open_), 0);
  args.forward = true;
  engine::CutsceneAnimationClip::Played().Invoke(nullptr, args);
  EXPECT_EQ(Plays(open_, object_->GetTransform()), 1);
}

}  // namespace
}  // namespace cindral
