// The train graph nested in its host, played by the player's drops on its first three
// receivers: each right item runs its face, animation and state sequence; a wrong item stays.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "game/camera/Face.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainRunTest : public testing::TrainGraphTest {
 protected:
  bool Shown(int o) const { return Of<VisibilityController>(o)->IsVisible(); }
  bool Playing(int o, int clip) const {
    auto* animation = Of<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(AnimName(clip));
  }
  bool OnFace(int o) const { return controller_->CurrentFace() == Of<Face>(o); }
};

// The first receiver: the item goes, the placed part shows, the receiver is off, then after
// the delay the camera reaches the face, the clip plays, and the next item becomes active.
TEST_F(TrainRunTest, TheRightItemOnTheFirstReceiverPlaysItsFaceClipAndActivatesTheNextItem) {
  Build();
  ASSERT_EQ(State(kFirstActivated), PuzzleItem::kDisabled);
  ASSERT_FALSE(Shown(kFirstPlaced));
  DropOn(kItemNames[0], kFirstReceiver);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[0]));
  EXPECT_TRUE(Shown(kFirstPlaced));
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kDisabled);
  EXPECT_GT(Blocks(), 0);
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 1); }, 300));
  EXPECT_TRUE(OnFace(kFirstFace));
  EXPECT_EQ(State(kFirstActivated), PuzzleItem::kDisabled);
  ASSERT_TRUE(StepUntil([&] { return State(kFirstActivated) == PuzzleItem::kActive; }, 120));
  Step(2);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(graph_->VariableValue("DroppedItemVar3")->AsString(), kItemNames[0]);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The second receiver shows itself, turns the camera, plays the tender's clip, then activates
// the pickup and the spring slider and turns itself off.
TEST_F(TrainRunTest, TheRightItemOnTheSecondReceiverActivatesThePickupAndTheSlider) {
  Build();
  DropOn(kItemNames[1], 13);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[1]));
  EXPECT_TRUE(Shown(13));
  ASSERT_TRUE(StepUntil([&] { return Playing(14, 4); }, 300));
  EXPECT_TRUE(OnFace(16));
  ASSERT_TRUE(StepUntil([&] { return State(15) == PuzzleItem::kActive; }, 120));
  EXPECT_EQ(State(13), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kSpringSlider), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The third receiver locks one face, unlocks and focuses another, and plays the second clip;
// after it the next pickup and item come on and the game saves.
TEST_F(TrainRunTest, TheRightItemOnTheThirdReceiverMovesBetweenFacesAndPlaysItsClip) {
  for (int o : {40, 82}) Define(Name(o), PuzzleItem::kDisabled);
  Build();
  Of<Face>(23)->Unlock();
  Of<Face>(24)->Lock();
  DropOn(kItemNames[2], 22);
  EXPECT_EQ(State(22), PuzzleItem::kDisabled);
  EXPECT_TRUE(Of<Face>(23)->IsLocked());
  EXPECT_TRUE(Of<Face>(24)->IsLocked());
  ASSERT_TRUE(StepUntil([&] { return !Of<Face>(24)->IsLocked(); }, 120));
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 10); }, 300));
  EXPECT_TRUE(OnFace(24));
  EXPECT_FALSE(Checkpointed(CheckpointName(4)));
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(CheckpointName(4)); }, 120)) << Logged().Dump();
  EXPECT_EQ(State(40), PuzzleItem::kActive);
  EXPECT_EQ(State(82), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A wrong item stays in the inventory, is remembered as the last drop, and starts nothing.
TEST_F(TrainRunTest, AWrongItemStaysAndStartsNothing) {
  Build();
  DropOn(kItemNames[1], kFirstReceiver);
  Step(30);
  EXPECT_TRUE(inventory_->IsHeld(kItemNames[1]));
  EXPECT_EQ(graph_->VariableValue("DroppedItemVar3")->AsString(), kItemNames[1]);
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kActive);
  EXPECT_FALSE(Shown(kFirstPlaced));
  EXPECT_FALSE(Playing(kAnimated, 1));
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
