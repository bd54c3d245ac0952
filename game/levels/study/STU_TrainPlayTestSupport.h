#pragma once

// The train played through in the level's order, on whichever fixture holds it (its own small
// host or the study): drops, solves, pickups with their messages, the rings coming to rest, the
// zoom into the miniature and the lamp. Every checkpoint is saved once, in play order, input ends
// unblocked and nothing is logged as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/camera/FaceZoomView.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels::testing {

// Base is the fixture that builds the train (a level graph test); the test gives the train's
// objects by number, the played graph, and how an item reaches a receiver.
template <class Base>
class TrainPlayTest : public Base {
 protected:
  virtual engine::GameObject* TrainObject(int o) const = 0;
  virtual STU_Train& PlayedTrain() const = 0;
  virtual void DropItem(const std::string& item, int receiver) = 0;

  // From the first drop to the lamp; the train is built and its log cleared.
  void PlayThrough() {
    using namespace train;
    DropItem(kItemNames[0], kFirstReceiver);
    Until(kFirstActivated, PuzzleItem::kActive);
    Settle();
    Solve(kFirstActivated);
    Reach(2);
    Settle();
    Solve(17);
    Until(12, PuzzleItem::kActive);
    Settle();
    Solve(12);
    EXPECT_EQ(PlayedTrain().SideText(), kSideLeft);
    Dismiss(12);
    Reach(1);
    Settle();
    DropItem(kItemNames[1], 13);
    Until(15, PuzzleItem::kActive);
    Settle();
    Dismiss(15);
    Reach(3);
    Settle();
    DropItem(kItemNames[2], 22);
    Reach(4);
    Settle();
    Dismiss(40);
    Reach(11);
    Settle();
    for (int ring : {69, 70}) {
      auto* segments = TrainObject(ring)->template GetComponent<PuzzleItemRotateSegments>();
      segments->FinishedMoving.Invoke(segments);
      this->Step();
      Settle();
    }
    Reach(14);
    Settle();
    Solve(32);
    Reach(13);
    Settle();
    Solve(33);
    Until(37, PuzzleItem::kActive);
    Settle();
    Solve(37);
    Dismiss(39);
    Reach(5);
    Settle();
    this->Collect(kItemNames[3]);
    this->inventory_->FindItem(kItemNames[3])->state_string = kRequiredState;
    DropItem(kItemNames[3], 41);
    Until(43, PuzzleItem::kActive);
    Settle();
    Dismiss(45);
    Reach(10);
    Settle();
    DropItem(kItemNames[4], 44);
    ASSERT_TRUE(this->StepUntil([&] { return this->box_->IsShown(); }, 600))
        << this->Logged().Dump();
    this->DismissPrompt();
    Settle();
    auto* view = TrainObject(kZoomView)->template GetComponent<FaceZoomView>();
    view->ZoomInStarted.Invoke(view);
    Reach(12);
    Settle();
    Solve(68);
    DropItem(kItemNames[5], 65);
    Reach(15);
    Solve(67);
    Solve(76);
    Settle();
    Solve(27);
    Reach(6);
    Settle();
    Solve(51);
    Reach(7);
    Settle();
    Solve(53);
    Settle();
    Solve(54);
    Dismiss(55);
    Reach(8);
    DropItem(kItemNames[6], 63);
    Reach(9);
    auto* glow = TrainObject(kGlow)->template GetComponent<PuzzleItemRotateGlow>();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->CheckOrder());
    Settle();
  }

  void ExpectEveryCheckpointOnceInPlayOrder() {
    EXPECT_EQ(reached_, (std::vector<int>{2, 1, 3, 4, 11, 14, 13, 5, 10, 12, 15, 6, 7, 8, 9}));
    for (int n = 1; n <= 15; ++n)
      EXPECT_EQ(this->CheckpointCount(train::CheckpointName(n)), 1) << n;
    EXPECT_EQ(this->Blocks(), 0);
    EXPECT_EQ(this->Errors(), 0) << this->Logged().Dump();
  }

  // The lamp's glow, which checks the rings' order at the end.
  static constexpr int kGlow = 80;

 private:
  PuzzleItem* TrainItem(int o) const { return TrainObject(o)->template GetComponent<PuzzleItem>(); }
  void Solve(int o) {
    TrainItem(o)->ItemSolved();
    this->Step();
  }
  void Dismiss(int pickup) {
    TrainObject(pickup)->template GetComponent<InventoryItemPickup>()->RaiseMessageDismissed();
    this->Step();
  }
  // Steps until the checkpoint is saved, and notes the order.
  void Reach(int n) {
    ASSERT_TRUE(this->StepUntil([&] { return this->Checkpointed(train::CheckpointName(n)); }, 900))
        << n << "\n"
        << this->Logged().Dump();
    reached_.push_back(n);
  }
  void Until(int o, int state) {
    ASSERT_TRUE(this->StepUntil([&] { return TrainItem(o)->GetState() == state; }, 600))
        << o << "\n"
        << this->Logged().Dump();
  }
  void Settle() {
    this->StepUntil([&] { return this->Blocks() == 0; }, 600);
  }

  std::vector<int> reached_;
};

}  // namespace cindral::levels::testing
