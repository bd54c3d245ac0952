// The kitchen's final item on its skeleton scene: the reveal after a real tap on its trigger,
// the collection by a real tap on the pickup and on its prompt, a save after the reveal, and the
// chain that ends where an object is missing.
#include "game/levels/kitchen/KIT_FinalItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/levels/FinalItemTestSupport.h"
#include "game/levels/kitchen/KitchenTestSupport.h"

namespace cindral::levels {
namespace {

class KitFinalItemTest
    : public testing::FinalItemTest<testing::KitchenGraphTest, KIT_FinalItemComponent,
                                    KIT_FinalItem> {
 protected:
  KitFinalItemTest()
      : FinalItemTest({KIT_FinalItem::kTrigger, KIT_FinalItem::kPickup, KIT_FinalItem::kReveal,
                       KIT_FinalItem::kExaminedItem, KIT_FinalItem::kSpentItem,
                       KIT_FinalItem::kCheckpoint}) {}
};

TEST_F(KitFinalItemTest, TheGraphHasItsSevenNodesOneStepAndHearsOnlyTheTriggersSolve) {
  KIT_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 8\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
       "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
       "  AnimateToPointWithinFaceNode x1: N005\n", "  SaveProgressAndCheckpointNode x1: N007\n",
       "  MethodStepNode x1: M001\n", "bindings 6\n",
       "  O001 \"KIT_BottleLabel\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved)\n",
       "  O002 \"KIT_FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O003 \"KIT_FinalItemPickup\"\n", "  O004 \"KIT_FinalItemCamPoint\"\n",
       "  O005 \"KIT_FinalItemReveal\" kind Animation\n",
       "  O006 \"Inventory\" kind InventoryManager\n", "variables 1\n",
       "  V001 string DOL_Vane\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 5, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitFinalItemTest, TheRevealRunsWithoutAGapInTheBlockAndThePickupWakesAfterTheClip) {
  Build();
  ExpectTheRevealUnderOneUnbrokenBlock();
}

TEST_F(KitFinalItemTest, DismissingThePromptExaminesRemovesTheSpentItemAndSavesLast) {
  Build();
  Collect(KIT_FinalItem::kSpentItem);
  Logged().Clear();
  TakeThePickup();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(KIT_FinalItem::kSpentItem));
  EXPECT_TRUE(inventory_->IsHeld(KIT_FinalItem::kExaminedItem));
  EXPECT_TRUE(Checkpointed(KIT_FinalItem::kCheckpoint));
  EXPECT_EQ(CheckpointCount(KIT_FinalItem::kCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitFinalItemTest, UnsolvingLockedTouchesAndThePickupsOwnSolveChangeNothing) {
  Build();
  Collect(KIT_FinalItem::kSpentItem);
  trigger_->Unsolve();
  pickup_->SetState(PuzzleItem::kLocked);
  Tap(testing::kFinalItemPickupAt);  // a locked touch
  pickup_->ItemSolved();
  Step(120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(inventory_->IsHeld(KIT_FinalItem::kSpentItem));
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_FALSE(Checkpointed(KIT_FinalItem::kCheckpoint));
}

TEST_F(KitFinalItemTest, TheRevealedStateComesBackFromASaveAndNothingRunsAgain) {
  ExpectTheRevealedStateToComeBackFromASave();
}

// What each gap in the level leaves undone. A missing camera point or inventory-manager object
// ends its chain with an error naming the graph and the step; a manager's object without its
// manager is named too, and the chain goes on.
TEST_F(KitFinalItemTest, EachMissingObjectEndsOnlyWhatNeedsIt) {
  struct Case {
    testing::FinalItemGap gap;
    bool examines;
    bool spent_removed;
    bool checkpoint;
  };
  const Case cases[] = {
      {{"no camera point", KIT_FinalItem::kCameraPoint, false, false,
        "'KIT_FinalItem': step 'N005'", false},
       true, true, true},
      {{"no display object", KIT_FinalItem::kReveal, false, false, nullptr, false}, true, true,
       true},
      {{"no inventory-manager object", nullptr, true, false, "'KIT_FinalItem': step 'M001'",
        true},
       false, false, false},
      {{"an inventory-manager object without its manager", nullptr, true, true,
        "finds no InventoryManager on", true},
       false, true, true},
  };
  for (const Case& c : cases) {
    PlayWithTheGap(c.gap, [&] {
      EXPECT_EQ(inventory_->IsExamining(), c.examines);
      EXPECT_EQ(inventory_->IsHeld(KIT_FinalItem::kSpentItem), !c.spent_removed);
      EXPECT_EQ(Checkpointed(KIT_FinalItem::kCheckpoint), c.checkpoint);
    });
  }
}

}  // namespace
}  // namespace cindral::levels
