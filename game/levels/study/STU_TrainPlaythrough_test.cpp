// The train graph played through on its skeleton scene, in the level's order, by drops, solves,
// pickups with their messages, the rings coming to rest, the zoom into the miniature and the
// lamp: every checkpoint is saved once, in play order, input ends unblocked and nothing is
// logged as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainPlaythroughTest : public testing::TrainGraphTest {
 protected:
  void SetUp() override {
    TrainGraphTest::SetUp();
    // What the level has on from the start besides the first receivers.
    for (int o : {39, 41, 44, 45, 51, 63, 69, 70}) Define(Name(o), PuzzleItem::kActive);
    for (int o : {27, 32, 33, 37, 38, 40, 43, 53, 54, 55, 65, 67, 68, 76, 80, 81, 82, 83, 84})
      Define(Name(o), PuzzleItem::kDisabled);
  }
  void Prepare() override {
    TrainGraphTest::Prepare();
    for (int k = 1; k <= 22; ++k)
      if (k != 4 && k != 8 && k != 9 && k != 20)
        GiveClip(Find(kAnimated), AnimName(k), kClipSeconds);
    for (int k : {8, 9}) GiveClip(Find(14), AnimName(k), kClipSeconds);
    GiveClip(Find(52), AnimName(20), kClipSeconds);
    GiveClip(Find(79), AnimName(23), kClipSeconds);
    engine::GameObject* effect = Find(kZoomEffectObject);
    GiveClip(effect, ShowSuperZoomEffect::kClipName, kClipSeconds);
    effect->AddComponent<VisibilityController>();
    effect->AddComponent<ObjectGroupToggle>();
    for (int o : {69, 70, kGlow})
      if (auto* item = Of<PuzzleItem>(o)) item->SetStateDefinition(Definition(kGameScene, Name(o)));
    // Each ring's markers stand together: at rest it is in place.
    for (int o : {28, 29, 30, 31}) Find(o)->GetTransform()->SetPosition({0, 0, 0});
    Find(kTrain)->GetTransform()->SetLocalPosition({0, 0, 0.5f});
  }
  static constexpr int kGlow = 80;

  void Solve(int o) {
    Of<PuzzleItem>(o)->ItemSolved();
    Step();
  }
  void Dismiss(int pickup) {
    Of<InventoryItemPickup>(pickup)->RaiseMessageDismissed();
    Step();
  }
  void Rest(int ring) {
    auto* segments = Of<PuzzleItemRotateSegments>(ring);
    segments->FinishedMoving.Invoke(segments);
    Step();
  }
  // Steps until the checkpoint is saved, and notes the order.
  void Reach(int n, int frames = 900) {
    ASSERT_TRUE(StepUntil([&] { return Checkpointed(CheckpointName(n)); }, frames))
        << n << "\n"
        << Logged().Dump();
    reached_.push_back(n);
  }
  void Settle() {
    StepUntil([&] { return Blocks() == 0; }, 600);
  }

  std::vector<int> reached_;
};

TEST_F(TrainPlaythroughTest, EveryCheckpointIsSavedOnceInPlayOrder) {
  Build();
  DropOn(kItemNames[0], kFirstReceiver);
  ASSERT_TRUE(StepUntil([&] { return State(kFirstActivated) == PuzzleItem::kActive; }, 600));
  Settle();
  Solve(kFirstActivated);
  Reach(2);
  Settle();
  Solve(17);
  ASSERT_TRUE(StepUntil([&] { return State(12) == PuzzleItem::kActive; }, 600));
  Settle();
  Solve(12);
  EXPECT_EQ(graph_->SideText(), kSideLeft);
  Dismiss(12);
  Reach(1);
  Settle();
  DropOn(kItemNames[1], 13);
  ASSERT_TRUE(StepUntil([&] { return State(15) == PuzzleItem::kActive; }, 600));
  Settle();
  Dismiss(15);
  Reach(3);
  Settle();
  DropOn(kItemNames[2], 22);
  Reach(4);
  Settle();
  Dismiss(40);
  Reach(11);
  Settle();
  Rest(69);
  Settle();
  Rest(70);
  Reach(14);
  Settle();
  Solve(32);
  Reach(13);
  Settle();
  Solve(33);
  ASSERT_TRUE(StepUntil([&] { return State(37) == PuzzleItem::kActive; }, 600));
  Settle();
  Solve(37);
  Dismiss(39);
  Reach(5);
  Settle();
  Collect(kItemNames[3]);
  inventory_->FindItem(kItemNames[3])->state_string = kRequiredState;
  DropOn(kItemNames[3], 41);
  ASSERT_TRUE(StepUntil([&] { return State(43) == PuzzleItem::kActive; }, 600));
  Settle();
  Dismiss(45);
  Reach(10);
  Settle();
  DropOn(kItemNames[4], 44);
  ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 600)) << Logged().Dump();
  DismissPrompt();
  Settle();
  auto* view = Of<FaceZoomView>(kZoomView);
  view->ZoomInStarted.Invoke(view);
  Reach(12);
  Settle();
  Solve(68);
  DropOn(kItemNames[5], 65);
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
  DropOn(kItemNames[6], 63);
  Reach(9);
  EXPECT_TRUE(Of<PuzzleItemRotateGlow>(kGlow)->CheckOrder());
  Settle();

  EXPECT_EQ(reached_, (std::vector<int>{2, 1, 3, 4, 11, 14, 13, 5, 10, 12, 15, 6, 7, 8, 9}));
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(CheckpointCount(CheckpointName(n)), 1) << n;
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
