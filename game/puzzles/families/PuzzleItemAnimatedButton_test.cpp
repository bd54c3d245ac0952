// The button that rolls the workshop's main cog between three stations: the bouncing order of
// stations and steps, presses ignored while anything moves, holding to roll on, the station
// buttons and clips, and the solve when everything rests.
#include "game/puzzles/families/PuzzleItemAnimatedButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// The rig is a planetary cog on a ring, three station buttons and the roller that drives them,
// rebuilt by MakeRig. The clips and the loop are members of the fixture, so the pointers handed to
// the roller stay valid while the test body runs.
class AnimatedButtonTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeRig();
  }
  // Kept apart from SetUp so that a test can build a fresh rig after Restart. It replaces the
  // pointers to the scene items and zeroes the solve count, which would otherwise carry over from
  // the rig before.
  void MakeRig() {
    solved_ = 0;
    for (const char* name : {"Roller", "Plus", "Centre", "Minus"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    GameObject* centre = GameObject::CreateIn(game_scene_, "RingCentre");
    centre->GetTransform()->SetPosition({0, 0, 20});
    GameObject* cog_object = GameObject::CreateIn(game_scene_, "Cog");
    cog_object->GetTransform()->SetPosition({0, 2, 20});
    cog_ = cog_object->AddComponent<PlanetaryCog>();
    cog_->SetCentre(centre->GetTransform());
    cog_->SetTeeth(15, 72);
    // Eight teeth a second on a ring of 72, at 5 degrees a tooth, give the 40. The 20 degree roll
    // then takes half a second and the 30 degree one three quarters.
    cog_->SetSpeed(8.0f);  // 40 degrees a second round the ring
    plus_ = MakeItem<PuzzleItemRotateCogButton>("Plus", {3, 2, 8});
    centre_ = MakeItem<PuzzleItemRotateCogButton>("Centre", {3, 0, 8});
    minus_ = MakeItem<PuzzleItemRotateCogButton>("Minus", {3, -2, 8});
    animation_ = GameObject::CreateIn(game_scene_, "Stations")->AddComponent<engine::Animation>();
    roller_ = MakeItem<PuzzleItemAnimatedButton>("Roller", {-2, 0, 6});
    roller_->SetCog(cog_);
    // The steps differ so that the target angle shows which of the two was used.
    roller_->SetSteps(/*plus=*/30.0f, /*minus=*/20.0f);
    roller_->SetStationButtons(plus_, centre_, minus_);
    roller_->SetStationAnimation(animation_, &plus_clip_, &centre_clip_, &minus_clip_);
    roller_->SetRollLoopClip(&loop_);
    // Counts the events instead of reading IsSolved, so that a second solve would show.
    roller_->OnSolved.Add([this](engine::Object*, const engine::EventArgs&) { ++solved_; });
  }

  // The finger stays down until Lift, and a finger still down at arrival rolls the cog on. Tests
  // that want a single roll must lift before the cog arrives.
  void Press() {
    Touches().TouchDown(0, ScreenOf(roller_->GetTransform()->Position()));
    Step();
  }
  void Lift() {
    Touches().TouchUp(0);
    Step();
  }
  void WaitForArrival() {
    StepUntil([&] { return !roller_->IsRolling(); }, 600);
  }
  engine::AnimationState* State(const std::string& clip) { return animation_->GetState(clip); }

  PlanetaryCog* cog_ = nullptr;
  PuzzleItemRotateCogButton* plus_ = nullptr;
  PuzzleItemRotateCogButton* centre_ = nullptr;
  PuzzleItemRotateCogButton* minus_ = nullptr;
  engine::Animation* animation_ = nullptr;
  PuzzleItemAnimatedButton* roller_ = nullptr;
  engine::AnimationClip plus_clip_{"PlusStation", 0.25f};
  engine::AnimationClip centre_clip_{"CentreStation", 0.25f};
  engine::AnimationClip minus_clip_{"MinusStation", 0.25f};
  engine::AudioClip loop_{"RollLoop", 4.0f};
  int solved_ = 0;
};

TEST_F(AnimatedButtonTest, PressesRollTheCogToTheStationsInBouncingOrder) {
  Step();
  EXPECT_EQ(animation_->GetClip("CentreStation"), &centre_clip_);  // the clips were added
  struct Roll {
    int station;
    float target;  // the cog's orbit target after the roll
    PuzzleItemRotateCogButton* active;
  };
  // Five rolls are the fewest that visit both ends and pass the centre in each direction. The
  // minus step takes the cog from 0 to -20 and back, the plus step from 0 to 30 and back.
  const Roll rolls[] = {
      {-1, -20, minus_}, {0, 0, centre_}, {1, 30, plus_}, {0, 0, centre_}, {-1, -20, minus_},
  };
  for (const Roll& roll : rolls) {
    Press();
    Lift();
    EXPECT_TRUE(roller_->IsRolling());
    EXPECT_EQ(roller_->Station(), roll.station);
    EXPECT_FLOAT_EQ(cog_->TargetAngle(), roll.target);
    for (PuzzleItemRotateCogButton* b : {plus_, centre_, minus_})
      EXPECT_EQ(b->GetState(), PuzzleItem::kDisabled) << "station " << roll.station;
    EXPECT_TRUE(roller_->RollAudio()->IsPlaying());
    WaitForArrival();
    Step();
    EXPECT_FLOAT_EQ(cog_->CurrentAngle(), roll.target);
    for (PuzzleItemRotateCogButton* b : {plus_, centre_, minus_})
      EXPECT_EQ(b->GetState(), b == roll.active ? PuzzleItem::kActive : PuzzleItem::kDisabled)
          << "station " << roll.station;
    EXPECT_FALSE(roller_->RollAudio()->IsPlaying());
  }
}

TEST_F(AnimatedButtonTest, EachRollPlaysTheOldStationBackwardsAndTheNewOneForwards) {
  Step();
  Press();
  Lift();
  // Leaving the centre: its clip runs backwards from its end.
  engine::AnimationState* centre = State("CentreStation");
  ASSERT_NE(centre, nullptr);
  EXPECT_FLOAT_EQ(centre->Speed(), -1.0f);
  WaitForArrival();
  engine::AnimationState* minus = State("MinusStation");
  EXPECT_FLOAT_EQ(minus->Speed(), 1.0f);
  EXPECT_TRUE(animation_->IsPlaying("MinusStation"));
}

TEST_F(AnimatedButtonTest, PressesWhileTheCogOrAStationButtonMovesAreIgnored) {
  Step();
  Press();
  Lift();
  // Three frames leave the cog well short of its 20 degrees, so the next press falls in the middle
  // of the roll.
  Step(3);
  ASSERT_TRUE(roller_->IsRolling());
  Press();
  Lift();
  // An accepted press would have moved the station on to 0 and the target back to 0.
  EXPECT_EQ(roller_->Station(), -1);
  EXPECT_FLOAT_EQ(cog_->TargetAngle(), -20.0f);
  WaitForArrival();
  Step();
  // A station button turning its cog holds the roller too.
  minus_->TurnCog(nullptr, {});
  // Guards the check below: with the station button at rest the press would be accepted and start
  // a roll.
  ASSERT_TRUE(minus_->IsMoving());
  Press();
  Lift();
  EXPECT_EQ(roller_->Station(), -1);
  EXPECT_FALSE(roller_->IsRolling());
}

TEST_F(AnimatedButtonTest, HoldingRollsOnAtEveryArrivalWithoutWakingTheStationsPassed) {
  Step();
  Press();
  EXPECT_EQ(roller_->Station(), -1);
  // At -1 it rolls on at once towards 0, the cog never resting for a frame.
  StepUntil([&] { return roller_->Station() == 0; }, 600);
  EXPECT_TRUE(roller_->IsRolling());
  // The station number changes when a roll begins, not when it ends. Station 0 is therefore seen
  // while the cog still stands at -20, which shows that the new roll began in the frame of
  // arrival.
  EXPECT_FLOAT_EQ(cog_->CurrentAngle(), -20.0f);
  EXPECT_EQ(minus_->GetState(), PuzzleItem::kDisabled);
  StepUntil([&] { return roller_->Station() == 1; }, 600);
  EXPECT_EQ(centre_->GetState(), PuzzleItem::kDisabled);
  // Lifted during the roll from 0 to 1, so this arrival finds no finger, ends the rolling and
  // wakes the plus button.
  Lift();
  WaitForArrival();
  EXPECT_EQ(roller_->Station(), 1);
  EXPECT_EQ(plus_->GetState(), PuzzleItem::kActive);
  EXPECT_FLOAT_EQ(cog_->CurrentAngle(), 30.0f);
}

TEST_F(AnimatedButtonTest, SolvedOnceWhenEverythingRestsFromTheFirstFrameOn) {
  struct Case {
    const char* what;
    float cog_offset;  // teeth of the listed driven cog away from home
    bool solved_at_first_frame;
  };
  // The solved case comes last because the presses after the loop use the rig it leaves behind.
  const Case cases[] = {{"a tooth away", 1.0f, false}, {"at home", 0.0f, true}};
  for (const Case& c : cases) {
    Restart();
    MakeRig();
    auto* driven = GameObject::CreateIn(game_scene_, "Driven")->AddComponent<DrivenCog>();
    driven->SetStartOffset(c.cog_offset);
    roller_->SetDrivenCogs({driven});
    Step(2);
    EXPECT_EQ(roller_->IsSolved(), c.solved_at_first_frame) << c.what;
  }
  // Solved once, whatever station the cog rolls on to.
  for (int i = 0; i < 3; ++i) {
    Press();
    Lift();
    WaitForArrival();
  }
  // MakeRig zeroed the count for the last case, so the one solve is that of the first frames, and
  // the rolls to -1, 0 and 1 added none.
  EXPECT_EQ(solved_, 1);
}

}  // namespace
}  // namespace cindral
