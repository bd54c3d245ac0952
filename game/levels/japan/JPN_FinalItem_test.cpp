// The Japanese area's final item on its skeleton scene: the reveal after a real tap collects the
// pagoda box's seal (its trigger), the collection by a real tap on the pickup and on its prompt with the blackboard flag
// false between the two, a save after the checkpoint, and what each missing object leaves undone.
#include "game/levels/japan/JPN_FinalItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/levels/japan/JPN_FinalItemTestSupport.h"
#include "game/levels/japan/JapanData.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"

namespace cindral::levels {
namespace {

using testing::JpnFinalItemTest;
using testing::kPickedItem;

TEST_F(JpnFinalItemTest, TheGraphHasItsTenNodesInTableOrderAndSixObjectVariables) {
  JPN_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 10\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
       "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
       "  AnimateToPointWithinFaceNode x1: N005\n", "  SetHintAvailableNode x1: N007\n",
       "  SetBlackboardBoolNode x2: N008 N009\n", "  SaveProgressAndCheckpointNode x1: N010\n",
       "bindings 6\n",
       "  O001 \"PagodaBoxFinalPickup\" kind InventoryItemPickup events PuzzleItemSolvedEvent "
       "(On Solved, On Unsolved)\n",
       "  O002 \"FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O003 \"FinalItemPickup\"\n", "  O004 \"DOL_Spring\" kind HintLink\n",
       "  O005 \"FinalItemReveal\" kind Animation\n", "  O006 \"FinalItemCameraPoint\"\n",
       "variables 0\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 6, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The second pause starts with the camera move and the clip 0.8 s later, without waiting for the
// camera; input stays blocked, one block at a time, from the tap until the pickup wakes.
TEST_F(JpnFinalItemTest, TheRevealRunsPauseMoveBesideTheSecondPauseClipThenThePickup) {
  Build();
  ExpectTheRevealUnderOneUnbrokenBlock();
  EXPECT_EQ(Flag(), -1) << "the reveal leaves the flag alone";
  EXPECT_FALSE(Checkpointed(JPN_FinalItem::kCheckpoint));
}

TEST_F(JpnFinalItemTest, CollectingClearsTheFlagAndDismissingRemovesOffersTheHintSetsItAndSaves) {
  Build();
  RevealAndWait();
  Logged().Clear();
  int while_shown = -2;
  TakeThePickup([&] { while_shown = Flag(); });
  EXPECT_EQ(while_shown, 0) << "false between collecting and dismissing";
  EXPECT_EQ(Flag(), 1);
  EXPECT_FALSE(inventory_->IsHeld(JPN_FinalItem::kSpentItem));
  EXPECT_TRUE(inventory_->IsHeld(kPickedItem));
  EXPECT_TRUE(Hinted());
  EXPECT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
  EXPECT_EQ(CheckpointCount(JPN_FinalItem::kCheckpoint), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(JpnFinalItemTest, WithoutTheSpentItemTheHintTheFlagAndTheSaveStillCome) {
  Build();
  RevealAndWait();
  inventory_->RemoveItem(JPN_FinalItem::kSpentItem);
  TakeThePickup();
  EXPECT_TRUE(Hinted());
  EXPECT_EQ(Flag(), 1);
  EXPECT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Not guarded: a second solve after an unsolve plays the whole reveal again; the unsolve alone
// and the pickup's locked touch do nothing.
TEST_F(JpnFinalItemTest, ASecondSolveAfterAnUnsolveRevealsAgainAndUnsolvesDoNothing) {
  Build();
  RevealAndWait();
  pickup_->SetState(PuzzleItem::kLocked);
  trigger_->Unsolve();
  Tap(testing::kFinalItemPickupAt);  // a locked touch
  Step(120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_EQ(pickup_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(Flag(), -1);
  // The seal handed back, as if it had never been taken.
  inventory_->RemoveItem(JPN_FinalItem::kSpentItem);
  trigger_->SetState(PuzzleItem::kActive);
  TapTheTrigger();
  ASSERT_TRUE(trigger_->IsSolved());
  FramesUntil([&] { return reveal_->IsPlaying(); });
  EXPECT_TRUE(reveal_->IsPlaying()) << "the reveal again";
  FramesUntil([&] { return pickup_->IsActive(); });
  EXPECT_TRUE(pickup_->IsActive());
  EXPECT_TRUE(inventory_->IsHeld(JPN_FinalItem::kSpentItem));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the checkpoint, restored in a fresh World: the pickup taken, the flag true, and
// nothing of the reveal or the collection runs again.
TEST_F(JpnFinalItemTest, SavedAfterTheCheckpointTheRestoreReplaysNothing) {
  Build();
  RevealAndWait();
  TakeThePickup();
  ASSERT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  StepSeconds(2.0f);
  EXPECT_EQ(Flag(), 1);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(CheckpointCount(JPN_FinalItem::kCheckpoint), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// What each gap in the level leaves undone: a missing camera point ends the reveal with an error
// naming the graph and the step; the rest is skipped quietly.
TEST_F(JpnFinalItemTest, EachMissingObjectEndsOnlyWhatNeedsIt) {
  struct Case {
    testing::FinalItemGap gap;
    bool hinted;
  };
  const Case cases[] = {
      {{JPN_FinalItem::kCameraPoint, JPN_FinalItem::kCameraPoint, false, false,
        "'JPN_FinalItem': step 'N005'", false},
       true},
      {{JPN_FinalItem::kReveal, JPN_FinalItem::kReveal, false, false, nullptr, false}, true},
      {{JPN_FinalItem::kHintTarget, JPN_FinalItem::kHintTarget, false, false, nullptr, true},
       false},
  };
  for (const Case& c : cases) {
    PlayWithTheGap(c.gap, [&] {
      EXPECT_FALSE(inventory_->IsHeld(JPN_FinalItem::kSpentItem));
      EXPECT_EQ(Hinted(), c.hinted);
      EXPECT_EQ(Flag(), 1);
      EXPECT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
    });
  }
}

}  // namespace
}  // namespace cindral::levels
