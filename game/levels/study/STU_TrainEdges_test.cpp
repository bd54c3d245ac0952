// The train's edges: its host switched off and on again, a receiver that the level gave no
// drop event, and a drop when the graph is off.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainEdgesTest : public testing::TrainGraphTest {};

// The skeleton's receivers carry no drop event: the graph adds one at its start and hears it.
TEST_F(TrainEdgesTest, AReceiverWithoutItsDropEventGetsOneAtTheStart) {
  Build();
  EXPECT_NE(Of<InventoryDroppedOnReceiverEvent>(kFirstReceiver), nullptr);
  DropOn(kItemNames[0], kFirstReceiver);
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kDisabled);
}

// Off, the graph hears no drop; on again, it hears each once more, from the objects it kept.
TEST_F(TrainEdgesTest, OffAndOnAgainTheDropsAreHeardOnceAndNothingIsLookedUpAgain) {
  Build();
  host_->SetEnabled(false);
  Step();
  DropOn(kItemNames[1], kFirstReceiver);
  EXPECT_EQ(graph_->VariableValue("DroppedItemVar3")->AsString(), "");
  // A name given to another object now is not looked up again.
  Find(kFirstPlaced)->SetName("Elsewhere");
  host_->SetEnabled(true);
  Step();
  DropOn(kItemNames[0], kFirstReceiver);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[0]));
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kDisabled);
  ASSERT_TRUE(StepUntil([&] { return State(kFirstActivated) == PuzzleItem::kActive; }, 600));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
