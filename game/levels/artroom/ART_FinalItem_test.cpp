// The art room's final item on its skeleton scene: the reveal after a real tap on its opening
// puzzle, and the collection by a real tap on the pickup and on its prompt.
#include "game/levels/artroom/ART_FinalItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/artroom/ArtRoom.h"
#include "game/levels/artroom/ArtRoomData.h"
#include "game/levels/artroom/ArtRoomObjects.h"
#include "game/levels/artroom/ArtRoomTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

// Length of the reveal clip given in Build(), and so the wait expected between its start and the
// pickup waking.
constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = testing::kFinalItemPickupAt;

// Builds the graph on a skeleton scene and drives it with taps and stepped frames. Tests call
// Build() themselves, because the structure test needs only a bare graph.
class ArtFinalItemTest : public testing::ArtRoomGraphTest {
 protected:
  // The lock starts active so that a tap can solve it; pickup and jar start disabled so that their
  // waking shows as a change of state. The skeleton has to stand before the graph is built on it
  // and before the items are looked up.
  void Build() {
    Define(kArtRoomFinalPuzzle, PuzzleItem::kActive);
    Define(kArtRoomFinalItem, PuzzleItem::kDisabled);
    Define(kArtRoomSealedItem, PuzzleItem::kDisabled);
    DefineItem(kArtRoomFinalItem);
    DefineItem(ART_FinalItem::kRemovedItem);
    skeleton_ = FinalItemSkeleton(kArtRoomFinalItem);
    component_ = BuildGraph<ART_FinalItemComponent, ART_FinalItem>(*skeleton_);
    puzzle_ = Item<PuzzleItemButton>(kArtRoomFinalPuzzle);
    pickup_ = Item<InventoryItemPickup>(kArtRoomFinalItem);
    jar_ = Item<PuzzleItem>(kArtRoomSealedItem);
    reveal_ =
        GiveClip(skeleton_->Find(ART_FinalItem::kReveal), ART_FinalItem::kRevealClip, kClipSeconds);
    Step();
  }

  // The pickup touched, the prompt dismissed by a tap anywhere.
  void TakeThePickup() {
    // Wakes the pickup by hand, so a test can go straight to the collection without playing the
    // reveal.
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(inventory_->IsHeld(kArtRoomFinalItem));
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }

  // Only the skeleton is owned here; Build() fills the pointers below, which are null until then.
  std::unique_ptr<LevelSkeleton> skeleton_;
  ART_FinalItemComponent* component_ = nullptr;
  PuzzleItemButton* puzzle_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  PuzzleItem* jar_ = nullptr;  // the room's way out
  engine::Animation* reveal_ = nullptr;
};

// The eight nodes are the seven N labels and the method step M001. The six scene events are the
// two of O003 and the four of O006.
TEST_F(ArtFinalItemTest, TheGraphHasItsSevenNodesItsMethodStepAndTwoPolledPauses) {
  ART_FinalItem graph;
  graph.OnAwake();
  std::string dump = graph.DescribeStructure();
  for (const char* line :
       {"nodes 8\n", "  RemoveInventoryItemsNode x1: N001\n",
        "  SetPuzzleStateNode x2: N002 N007\n", "  PlaySavedAnimationNode x1: N003\n",
        "  WaitNode x2: N004 N006\n", "  AnimateToPointWithinFaceNode x1: N005\n",
        "  MethodStepNode x1: M001\n", "bindings 7\n",
        "  O001 \"Inventory\" kind InventoryManager\n",
        "  O003 \"ART_EaselLock\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On Solved, "
        "On Unsolved)\n",
        "  O005 \"ART_Palette\"\n",
        "  O006 \"ART_Palette\" kind InventoryItemPickup events InventoryItemPickup (On Message "
        "Dimissed, On Solved, On UnSolved, LockedTouch)\n",
        "  O007 \"ART_SealedJar\" kind PuzzleItem\n", "per frame: N003 N004* N006*\n",
        "subscriptions: node events 2, scene events 6, shared events 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(ArtFinalItemTest, TheRevealWaitsBothPausesAndThePickupOnlyWakesAfterTheClip) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(puzzle_->IsSolved());
  EXPECT_GE(Blocks(), 1) << "the first pause blocks input";
  int most = 0;
  // The camera move starts with the second pause, 0.4 s in.
  int frames = FramesUntil([&] { return !driver_->IsIdle(); }, &most);
  // The tolerances allow a few frames, since time is counted here in whole steps.
  EXPECT_NEAR(frames * kFrameTime, ART_FinalItem::kFirstPause, 3 * kFrameTime);
  // Added to the earlier count, so the sum runs from the tap to the clip's start and covers both
  // pauses.
  frames += FramesUntil([&] { return reveal_->IsPlaying(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, ART_FinalItem::kFirstPause + ART_FinalItem::kSecondPause,
              4 * kFrameTime)
      << "the reveal does not wait for the camera";
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  // Counted afresh from the clip's start, to be compared with the clip's length alone.
  frames = FramesUntil([&] { return pickup_->IsActive(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 3 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time, without a gap";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The jar the collection wakes is the art room graph's sealed item, whose locked touch leaves
// the room: until the final item is held the room cannot be left.
TEST_F(ArtFinalItemTest, DismissingThePromptExaminesTheItemRemovesTheUsedOneThenWakesTheJar) {
  // The used-up item is the one the art room's third-reward pickup gives.
  EXPECT_STREQ(ART_FinalItem::kRemovedItem, ArtRoom::ObjectName(artroom::kThirdReward));
  EXPECT_STREQ(kArtRoomSealedItem, ArtRoom::ObjectName(artroom::kSealedItem));
  Build();
  // Held beforehand, so that its absence at the end proves the removal.
  Collect(ART_FinalItem::kRemovedItem);
  pickup_->SetState(PuzzleItem::kActive);
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(kArtRoomFinalItem));
  Step(60);
  EXPECT_EQ(jar_->GetState(), PuzzleItem::kDisabled) << "taken, its message still open";
  Tap({3, 3, 5});
  Step(2);
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(ART_FinalItem::kRemovedItem));
  EXPECT_TRUE(inventory_->IsHeld(kArtRoomFinalItem));
  EXPECT_EQ(jar_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The used-up item is not collected first here, so the removal has nothing to take out; the steps
// after it must still run.
TEST_F(ArtFinalItemTest, WithoutTheUsedItemTheExamineViewOpensAndTheJarStillWakes) {
  Build();
  TakeThePickup();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_EQ(jar_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The reveal alone wakes only the pickup: the jar waits for the collection.
TEST_F(ArtFinalItemTest, TheRevealLeavesTheJarAsleep) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(puzzle_->IsSolved());
  FramesUntil([&] { return pickup_->IsActive(); });
  // Extra frames in which a jar woken wrongly by the reveal would show.
  Step(30);
  EXPECT_EQ(jar_->GetState(), PuzzleItem::kDisabled);
}

// Sends the three signals that must lead nowhere: the lock's unsolve, a touch on the locked pickup
// and the pickup's own solve. The used-up item is held first so that a collection started by
// mistake would show as its loss.
TEST_F(ArtFinalItemTest, UnsolvingLockedTouchesAndThePickupsOwnSolveChangeNothing) {
  Build();
  Collect(ART_FinalItem::kRemovedItem);
  puzzle_->Unsolve();
  pickup_->SetState(PuzzleItem::kLocked);
  Tap(kPickupAt);  // a locked touch
  pickup_->ItemSolved();
  // Time for a pause or clip started by mistake to come to light before the checks.
  Step(120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(inventory_->IsHeld(ART_FinalItem::kRemovedItem));
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_EQ(jar_->GetState(), PuzzleItem::kDisabled);
}

}  // namespace
}  // namespace cindral::levels
