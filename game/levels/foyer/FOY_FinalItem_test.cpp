// The foyer's final item on its skeleton scene: the reveal after a real tap on its lock, and
// the collection by a real tap on the pickup and on its prompt.
#include "game/levels/foyer/FOY_FinalItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/levels/foyer/FoyerTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

// The clip given to the reveal lasts this long, so the reveal test expects the pickup to wake
// about half a second after the clip starts.
constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = testing::kFinalItemPickupAt;

class FinalItemTest : public testing::FoyerGraphTest {
 protected:
  // Sets up one run: the definitions, the skeleton, the graph on it, then the items the player
  // already holds. It reads medallion_held_, so a test sets that field before the call. The pickup
  // starts disabled, so a later IsActive() shows that something woke it.
  void Build() {
    Define(kFinalItemRelease, PuzzleItem::kActive);
    Define(FOY_FinalItem::kPickup, PuzzleItem::kDisabled);
    DefineItem(kFinalItemKey);
    DefineItem(FOY_FinalItem::kKeepsake);
    DefineItem(kHouseMedallion);
    skeleton_ = FinalItemSkeleton(FOY_FinalItem::kKeepsake);
    component_ = BuildGraph<FOY_FinalItemComponent, FOY_FinalItem>(*skeleton_);
    lock_ = Item<PuzzleItemButton>(kFinalItemRelease);
    pickup_ = Item<InventoryItemPickup>(FOY_FinalItem::kPickup);
    reveal_ =
        GiveClip(skeleton_->Find(FOY_FinalItem::kReveal), FOY_FinalItem::kRevealClip, kClipSeconds);
    // The hint is filed under the game scene and the receiver's object name, the key that
    // HintReleased() looks up. With another key here that check could not see the graph's release.
    skeleton_->Find(FOY_FinalItem::kHinted)->AddComponent<HintLink>();
    hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, FOY_FinalItem::kHinted), false);
    Collect(kFinalItemKey);
    // The medallion the house asks for next, held since the seventh area unless the house has
    // already taken it.
    if (medallion_held_) Collect(kHouseMedallion);
    Step();
  }

  bool HintReleased() const {
    return hints_->IsHintAvailableByKey(
        CrossSceneReference::MakeKey(kGameScene, FOY_FinalItem::kHinted));
  }

  // The pickup touched and its prompt dismissed by a tap anywhere.
  void CollectThePickup() {
    // Wakes the pickup by hand, so the collection can be tested without the lock, the two pauses
    // and the clip.
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(inventory_->IsHeld(FOY_FinalItem::kKeepsake));
    Step(60);
  }
  void DismissThePrompt() {
    Tap({3, 3, 5});
    Step(2);
  }

  bool medallion_held_ = true;
  std::unique_ptr<LevelSkeleton> skeleton_;
  FOY_FinalItemComponent* component_ = nullptr;
  PuzzleItemButton* lock_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

// Looks for single lines of the dump, in any order. The nine nodes are N001 to N008 and the method
// step M001. Each expected line ends in a line break, so "nodes 9" cannot match the start of
// "nodes 90".
TEST_F(FinalItemTest, TheGraphHasItsEightNodesItsMethodStepAndTwoPolledPauses) {
  FOY_FinalItem graph;
  graph.OnAwake();
  std::string dump = graph.DescribeStructure();
  for (const char* line :
       {"nodes 9\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
        "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
        "  AnimateToPointWithinFaceNode x1: N005\n", "  SetHintAvailableNode x1: N007\n",
        "  SaveProgressAndCheckpointNode x1: N008\n", "  MethodStepNode x1: M001\n", "bindings 7\n",
        "per frame: N003 N004* N006*\n",
        "subscriptions: node events 2, scene events 6, shared events 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
  // No component drives this graph, so the test pairs OnAwake() with OnDestroy() itself.
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(FinalItemTest, TheRevealWaitsBothPausesAndThePickupOnlyWakesAfterTheClip) {
  Build();
  lock_->ItemSolved();  // counted from the solve itself
  EXPECT_EQ(Blocks(), 1) << "the first pause blocks input";
  int most = 0;
  int frames = FramesUntil([&] { return reveal_->IsPlaying(); }, &most);
  // This bound and the next together let the clip start up to three frames after both pauses have
  // run, but not before.
  EXPECT_GE(frames * kFrameTime, FOY_FinalItem::kFirstPause + FOY_FinalItem::kSecondPause);
  EXPECT_NEAR(frames * kFrameTime, FOY_FinalItem::kFirstPause + FOY_FinalItem::kSecondPause,
              3 * kFrameTime);
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  EXPECT_EQ(Blocks(), 1) << "the clip blocks in its turn";
  frames = FramesUntil([&] { return pickup_->IsActive(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 3 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Checkpointed(FOY_FinalItem::kCheckpoint)) << "only the collection saves";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The house allows the medallion to be placed before the foyer ends, or after: either way the
// examine view opens, on the keepsake just taken.
TEST_F(FinalItemTest, DismissingThePromptShowsTheKeepsakeRemovesTheKeyReleasesTheHintAndSaves) {
  // With false, Build() does not collect the medallion, which stands for the house having taken
  // it, and the check after the dismissal expects it still not held.
  for (bool medallion_held : {true, false}) {
    SCOPED_TRACE(medallion_held ? "the medallion held" : "the medallion already placed");
    medallion_held_ = medallion_held;
    Build();
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(lock_->IsSolved());
    FramesUntil([&] { return pickup_->IsActive(); });
    ASSERT_TRUE(pickup_->IsActive()) << "revealed";
    Step(2);
    EXPECT_EQ(Blocks(), 0);
    Tap(kPickupAt);
    ASSERT_TRUE(inventory_->IsHeld(FOY_FinalItem::kKeepsake));
    Step(60);
    EXPECT_TRUE(pickup_->IsSolved());
    EXPECT_TRUE(inventory_->IsHeld(kFinalItemKey)) << "the pickup's own solve leads nowhere";
    EXPECT_FALSE(Checkpointed(FOY_FinalItem::kCheckpoint));
    DismissThePrompt();
    EXPECT_TRUE(inventory_->IsExamining());
    ASSERT_NE(inventory_->ExaminedEntry(), nullptr);
    EXPECT_EQ(inventory_->ExaminedEntry()->name, FOY_FinalItem::kKeepsake);
    EXPECT_EQ(inventory_->IsHeld(kHouseMedallion), medallion_held) << "left as it was";
    EXPECT_FALSE(inventory_->IsHeld(kFinalItemKey));
    EXPECT_TRUE(HintReleased());
    EXPECT_TRUE(Checkpointed(FOY_FinalItem::kCheckpoint));
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
    Again();
  }
}

TEST_F(FinalItemTest, ADismissalWhileInputIsBlockedStillRemovesReleasesAndSaves) {
  Build();
  CollectThePickup();
  controller_->BlockInput();
  // Raised on the pickup itself, so the dismissal arrives while input is blocked. The examine view
  // stays shut, yet the key, the hint and the checkpoint are still handled, so those steps do not
  // depend on the view opening.
  pickup_->RaiseMessageDismissed();
  EXPECT_FALSE(inventory_->IsExamining()) << "the inventory ignores it while blocked";
  EXPECT_FALSE(inventory_->IsHeld(kFinalItemKey));
  EXPECT_TRUE(HintReleased());
  EXPECT_TRUE(Checkpointed(FOY_FinalItem::kCheckpoint));
  controller_->UnblockInput();
}

// The lock still solves and the pickup still reaches the inventory, as neither needs the graph.
// What must be absent is the graph's share: the input block, the clip, the key's removal and the
// checkpoint.
TEST_F(FinalItemTest, ADisabledGraphHearsNeitherTheLockNorThePrompt) {
  Build();
  component_->SetEnabled(false);
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(lock_->IsSolved());
  EXPECT_EQ(Blocks(), 0);
  CollectThePickup();
  DismissThePrompt();
  EXPECT_TRUE(inventory_->IsHeld(kFinalItemKey));
  EXPECT_FALSE(Checkpointed(FOY_FinalItem::kCheckpoint));
  EXPECT_FALSE(reveal_->IsPlaying());
}

}  // namespace
}  // namespace cindral::levels
