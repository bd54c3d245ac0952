// The maritime final item on its skeleton scene: the reveal after a real tap on the mechanism,
// the pickup taken by a real tap and its message dismissed (examine, removal, the two hints
// across scenes, the blackboard flag false then true, the save), a save after the reveal, and
// the chain that ends where an object is missing.
#include "game/levels/maritime/MAR_FinalItem.h"

#include <gtest/gtest.h>

#include <string>

#include "game/levels/FinalItemTestSupport.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral::levels {
namespace {

using namespace maritime;

class MarFinalItemTest
    : public testing::FinalItemTest<testing::MaritimeGraphTest, MAR_FinalItemComponent,
                                    MAR_FinalItem> {
 protected:
  MarFinalItemTest()
      : FinalItemTest({MAR_FinalItem::kMechanism, MAR_FinalItem::kPickup, MAR_FinalItem::kReveal,
                       kFinalItemExamined, MAR_FinalItem::kSpentItem,
                       MAR_FinalItem::kCheckpoint}) {}
  void PrepareArea() override {
    for (const char* target : kFinalItemHintTargets)
      hints_->AddHint(std::string(kFinalItemHintScene) + "::" + target, false);
  }

  bool Flag(bool fallback) const {
    return ObjectSyncBlackboard::Instance()->GetValue<bool>(
        kFinalItemBlackboardObject, kFinalItemBlackboardVariable, fallback);
  }
  bool HintOffered(int k) const {
    return hints_->IsHintAvailableInScene(kFinalItemHintScene, kFinalItemHintTargets[k]);
  }
};

TEST_F(MarFinalItemTest, TheGraphHasItsElevenNodesTheExamineAndHearsOnlyTheMechanismsSolve) {
  MAR_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 12\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
       "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
       "  AnimateToPointWithinFaceNode x1: N005\n", "  SetHintAvailableNode x2: N007 N008\n",
       "  SetBlackboardBoolNode x2: N009 N010\n", "  SaveProgressAndCheckpointNode x1: N011\n",
       "  MethodStepNode x1: M001\n", "bindings 6\n",
       "  O001 \"Inventory\" kind InventoryManager\n",
       "  O002 \"MAR_FinalItemReveal\" kind Animation\n", "  O003 \"MAR_FinalItemCamPoint\"\n",
       "  O004 \"MAR_FinalItemLock\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved)\n",
       "  O005 \"MAR_FinalItemPickup\"\n",
       "  O006 \"MAR_FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "variables 0\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 5, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarFinalItemTest, TheRevealRunsBehindAnUnbrokenBlockAndThePickupWakesAfterTheClip) {
  Build();
  ExpectTheRevealUnderOneUnbrokenBlock();
}

TEST_F(MarFinalItemTest, TakingWritesTheFlagFalseAndTheDismissedMessageFinishesTheArea) {
  Build();
  Collect(MAR_FinalItem::kSpentItem);
  ObjectSyncBlackboard::Instance()->Set(kFinalItemBlackboardObject,
                                             kFinalItemBlackboardVariable, engine::Variant(true));
  Logged().Clear();
  pickup_->SetState(PuzzleItem::kActive);
  Tap(testing::kFinalItemPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(kFinalItemExamined));
  EXPECT_FALSE(Flag(true)) << "taken: false";
  EXPECT_FALSE(HintOffered(0));
  EXPECT_FALSE(inventory_->IsExamining());
  DismissPrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(MAR_FinalItem::kSpentItem));
  EXPECT_TRUE(HintOffered(0));
  EXPECT_TRUE(HintOffered(1));
  EXPECT_TRUE(Flag(false)) << "dismissed: true";
  EXPECT_TRUE(Checkpointed(MAR_FinalItem::kCheckpoint));
  EXPECT_EQ(CheckpointCount(MAR_FinalItem::kCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarFinalItemTest, ASecondSolveOfTheMechanismReplaysTheWholeReveal) {
  Build();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    trigger_->ClearSolvedFlag();
    trigger_->SetState(PuzzleItem::kActive);
    pickup_->SetState(PuzzleItem::kDisabled);
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(trigger_->IsSolved());
    StepSeconds(0.3f);
    EXPECT_FALSE(reveal_->IsPlaying());
    FramesUntil([&] { return pickup_->IsActive(); });
    EXPECT_TRUE(pickup_->IsActive());
    Step(2);
  }
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarFinalItemTest, TheRevealedStateComesBackFromASaveAndNothingRunsAgain) {
  ExpectTheRevealedStateToComeBackFromASave();
}

// A missing camera point ends the reveal at the move, a missing inventory object the message's
// chain at the examine, each with an error naming the graph and the step.
TEST_F(MarFinalItemTest, EachMissingObjectEndsOnlyWhatNeedsIt) {
  struct Case {
    testing::FinalItemGap gap;
    bool finishes;  // removal, hints, flag and save
  };
  const Case cases[] = {
      {{"no camera point", MAR_FinalItem::kCameraPoint, false, false,
        "'MAR_FinalItem': step 'N005'", false},
       true},
      {{"no display object", MAR_FinalItem::kReveal, false, false, nullptr, false}, true},
      {{"no inventory object", nullptr, true, false, "'MAR_FinalItem': step 'M001'", true},
       false},
  };
  for (const Case& c : cases) {
    PlayWithTheGap(c.gap, [&] {
      // Written false by the take, true only where the message's chain runs to its end.
      EXPECT_EQ(Flag(true), c.finishes);
      EXPECT_EQ(inventory_->IsHeld(MAR_FinalItem::kSpentItem), !c.finishes);
      EXPECT_EQ(HintOffered(1), c.finishes);
      EXPECT_EQ(Checkpointed(MAR_FinalItem::kCheckpoint), c.finishes);
    });
  }
}

}  // namespace
}  // namespace cindral::levels
