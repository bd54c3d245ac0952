// The weather vane: compass switches that follow the settled ring, their clips, the switch
// count that solves it, and what a restore rebuilds.
#include "game/puzzles/families/PuzzleItemWeatherVane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {
namespace {

using engine::Vector3;


// The fixture holds one vane and four empty items that stand in as its switches. items_ and
// animations_ follow the order of kNames, not of the segments, so index 2 in the tests is East,
// which sits on segment 1.
class WeatherVaneTest : public testing::FamilyTest {
 protected:
  static constexpr const char* kNames[4] = {"North", "South", "East", "West"};

  void SetUp() override {
    testing::PuzzleTest::SetUp();
    // Each switch name is defined, starting disabled, before the scene is made, and MakeVane then
    // creates the items under those names.
    for (const char* name : kNames) Define(name, PuzzleItem::kDisabled);
    MakeDefinitionsAndScene();
    // One clip serves all four switches. It must exist before MakeVane, which hands its raw
    // pointer to the animations, and the fixture keeps ownership.
    clip_ = std::make_unique<engine::AnimationClip>("Flip", 0.25f);
    vane_ = MakeVane();
  }

  // Four segments: north at 0, east at 1, south at 2, west at 3.
  PuzzleItemWeatherVane* MakeVane() {
    auto* vane = MakeItem<PuzzleItemWeatherVane>("Item");
    vane->SetSegmentCount(4);
    vane->SetAllowMomentum(false);
    // Indexed like kNames: entry 1 is South's segment 2 and entry 2 is East's segment 1.
    const int segments[4] = {0, 2, 1, 3};
    WeatherVaneSwitch* switches[4] = {&vane->North(), &vane->South(), &vane->East(),
                                      &vane->West()};
    for (int i = 0; i < 4; ++i) {
      auto* item = MakeItem<PuzzleItemEmpty>(kNames[i], {10.0f * (i + 1), 0, 5});
      auto* animation = item->GetGameObject()->AddComponent<engine::Animation>();
      animation->SetClip(clip_.get());
      switches[i]->switch_item = item;
      switches[i]->switch_animation = animation;
      switches[i]->segment = segments[i];
      items_[i] = item;
      animations_[i] = animation;
    }
    // The first frame runs only after all four switches are filled in, so the vane never updates
    // with a half-wired switch.
    Step();
    return vane;
  }

  // Lets the vane go at the angle (far enough from a segment that it turns for a few frames,
  // as a released vane does) and waits until it has settled and slept.
  void SettleAt(float angle) {
    ReleaseAt(vane_, angle);
  }
  // For a vane that has gone to sleep: one that is not awake does not start or advance its
  // switches' clips.
  void Wake(int frames = 30) {
    vane_->Wake();
    Step(frames);
  }
  // Read in kNames order. In the expected lists 2 is an active item and 0 a disabled one.
  std::vector<int> States() const {
    std::vector<int> states;
    for (PuzzleItemEmpty* item : items_) states.push_back(item->GetState());
    return states;
  }

  std::unique_ptr<engine::AnimationClip> clip_;
  PuzzleItemWeatherVane* vane_ = nullptr;
  PuzzleItemEmpty* items_[4] = {};
  engine::Animation* animations_[4] = {};
};

// With four segments a quarter turn is one segment, and the vane settles on the nearest. 120 goes
// to 90 (segment 1, East), 150 to 180 (segment 2, South), 240 to 270 (segment 3, West), and 330 to
// 360, which wraps to segment 0, North. The cases share one vane, so each also proves that the
// previous switch went off.
TEST_F(WeatherVaneTest, TheSwitchOfTheSettledSegmentIsActiveAndTheOthersAreNot) {
  struct Case {
    float release_angle;
    std::vector<int> states;  // north, south, east, west
  };
  for (const Case& c : {Case{120.0f, {0, 0, 2, 0}}, Case{150.0f, {0, 2, 0, 0}},
                        Case{240.0f, {0, 0, 0, 2}}, Case{330.0f, {2, 0, 0, 0}}}) {
    SCOPED_TRACE(c.release_angle);
    SettleAt(c.release_angle);
    EXPECT_EQ(States(), c.states);
  }
}

TEST_F(WeatherVaneTest, ADraggedVaneSwitchesOffWhileTurningAndOnWhenItSettles) {
  DragArc(kFront, 0.4f, 0.0f, 95.0f, 30);
  // The finger is still down at 95 degrees, close to East's 90, yet no switch is on: nearness is
  // not enough, the vane has to settle.
  Hold();
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0, 0}));
  Up();
  // A settled vane disables itself, so this waits for sleep and not just for the right angle.
  StepUntil([&] { return !vane_->Enabled(); }, 600);
  EXPECT_EQ(vane_->CurrentSegment(), 1);
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 2, 0}));
  EXPECT_TRUE(vane_->East().active);
  EXPECT_TRUE(vane_->East().animated);
}

TEST_F(WeatherVaneTest, ClipsPlayForwardOnActivationAndBackwardAfterTheRunningOneEnds) {
  // East's clip outlasts the vane's settling, so it still plays when the vane turns away.
  engine::AnimationClip long_clip("Slow", 3.0f);
  animations_[2]->SetClip(&long_clip);
  AudioEventReference forward = MakeSound("Open");
  AudioEventReference backward = MakeSound("Close");
  auto* clip_audio = animations_[2]->GetGameObject()->AddComponent<AnimationClipAudio>();
  ClipSounds sounds;
  // The sounds are matched by clip name, so this has to equal the name of the long clip.
  sounds.clip_name = "Slow";
  sounds.forward_event = forward;
  sounds.reverse_event = backward;
  clip_audio->SetEntries({sounds});
  auto* saver = animations_[2]->GetGameObject()->AddComponent<AnimationSaver>();
  // Gives the newly added audio and saver components a frame before the first clip plays.
  Step();

  SettleAt(120.0f);
  engine::AnimationState* east = animations_[2]->GetState("Slow");
  ASSERT_NE(east, nullptr);
  EXPECT_EQ(east->Speed(), 1.0f);
  EXPECT_TRUE(animations_[2]->IsPlaying());
  EXPECT_EQ(Plays(forward), 1);
  // Asserted, not expected, because the next line indexes the first record.
  ASSERT_EQ(saver->Records().size(), 1u);
  EXPECT_TRUE(saver->Records()[0].forward);

  // 150 degrees lies nearest South's 180, so East loses its segment. Its active flag drops within
  // one frame, while animated stays set until the forward clip has ended and the backward one
  // starts.
  vane_->SetAngle(150.0f);
  vane_->Wake();
  Step();
  EXPECT_FALSE(vane_->East().active);
  EXPECT_TRUE(vane_->East().animated);  // waits for the forward clip
  EXPECT_EQ(east->Speed(), 1.0f);
  vane_->SetLingerTime(10.0f);  // the clips only advance while the vane is awake
  // The limit of 300 frames leaves room for the three-second clip, and the ten-second linger keeps
  // the vane awake for all of it.
  ASSERT_TRUE(StepUntil([&] { return !vane_->East().animated; }, 300));
  EXPECT_EQ(east->Speed(), -1.0f);
  EXPECT_EQ(Plays(backward), 1);
  // The newest record is the backward play.
  EXPECT_FALSE(saver->Records().back().forward);
}

TEST_F(WeatherVaneTest, SettlingWithoutLeavingTheSegmentKeepsTheSwitchWithoutReplaying) {
  SettleAt(120.0f);
  // Lets the quarter-second clip run out, so that a clip playing after the second release could
  // only be a replay.
  Step(30);
  ASSERT_FALSE(animations_[2]->IsPlaying());
  // 60 degrees is two thirds of a segment, which rounds to 1 again.
  SettleAt(60.0f);  // still segment 1
  EXPECT_TRUE(vane_->East().active);
  EXPECT_FALSE(animations_[2]->IsPlaying());
}

TEST_F(WeatherVaneTest, ASolvedSwitchKeepsItsStateAndOnlyItsClipFollows) {
  SettleAt(120.0f);
  // Flagged only after East has become active, so the state to be kept is kActive and not the
  // initial kDisabled.
  items_[2]->SetSolvedFlag();
  SettleAt(150.0f);
  EXPECT_EQ(items_[2]->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(vane_->East().active);
  // The result of the wait is not checked here; the expectation after it fails if the clip never
  // turned back.
  StepUntil([&] { return !vane_->East().animated; }, 120);
  EXPECT_FALSE(vane_->East().animated);
}

TEST_F(WeatherVaneTest, ASwitchWithoutASegmentIsNeverActivated) {
  vane_->North().segment = -1;
  // With 30 added, the releases at 30, 120, 210 and 300 degrees settle on segments 0, 1, 2 and 3,
  // so the whole ring is tried, including North's former segment.
  for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SettleAt(angle + 30.0f);
    EXPECT_FALSE(vane_->North().active);
  }
  EXPECT_EQ(items_[0]->GetState(), PuzzleItem::kDisabled);
}

TEST_F(WeatherVaneTest, TheFourthCountSolvesOnceAndLaterCountsOnlyCount) {
  int solved = 0;
  vane_->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solved; });
  for (int i = 1; i <= 6; ++i) {
    vane_->CountSwitch();
    // False for counts 1 to 3 and true from 4 on. Counts 5 and 6 still raise the total but do not
    // raise OnSolved again.
    EXPECT_EQ(vane_->IsSolved(), i >= 4);
  }
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(vane_->SwitchCount(), 6);
}

TEST_F(WeatherVaneTest, TheCountAndTheSegmentComeBackThroughTheSaveFile) {
  SettleAt(120.0f);
  vane_->CountSwitch();
  vane_->CountSwitch();
  std::string saved = SavedGameScene();

  // The saved text outlives the restart. The same definitions and items are built again before
  // loading, and the new vane's count starts at 0, so the 2 can only come from the save.
  Restart();
  for (const char* name : kNames) Define(name, PuzzleItem::kDisabled);
  MakeDefinitionsAndScene();
  vane_ = MakeVane();
  LoadGameScene(saved);
  EXPECT_EQ(vane_->SwitchCount(), 2);
  EXPECT_EQ(vane_->CurrentSegment(), 1);
}

TEST_F(WeatherVaneTest, ASwitchActivatedByARestoreStartsItsClipWhenTheVaneWakes) {
  SettleAt(120.0f);
  ASSERT_FALSE(vane_->Enabled());
  // Clears the run-time flags by hand while the item and the ring stay as they were, which is how
  // a switch looks before a restore rebuilds it.
  vane_->East().active = false;
  vane_->East().animated = false;
  animations_[2]->Stop();
  // The save manager's restored-scene event on a sleeping vane.
  SceneRestoredEventArgs args;
  args.scene_name = kGameScene;
  args.nothing_restored = false;
  SaveManager::Instance()->SceneRestored.Invoke(SaveManager::Instance(), args);
  // The event handler sets active at once, even on a sleeping vane; animated has to wait for an
  // update.
  EXPECT_TRUE(vane_->East().active);
  Step(5);
  EXPECT_FALSE(vane_->East().animated);  // asleep: no clip yet
  Wake(1);
  EXPECT_TRUE(vane_->East().animated);
  EXPECT_TRUE(animations_[2]->IsPlaying());

  // Another scene's restore, or one that restored nothing, rebuilds nothing.
  vane_->East().active = false;
  // Only the scene name is wrong in this first call; the second has the right name but nothing
  // restored, so each condition is tested alone.
  args.scene_name = "Elsewhere";
  SaveManager::Instance()->SceneRestored.Invoke(SaveManager::Instance(), args);
  args.scene_name = kGameScene;
  args.nothing_restored = true;
  SaveManager::Instance()->SceneRestored.Invoke(SaveManager::Instance(), args);
  EXPECT_FALSE(vane_->East().active);
}

}  // namespace
}  // namespace cindral
