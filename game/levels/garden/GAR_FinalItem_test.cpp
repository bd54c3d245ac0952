// The garden's final item on its skeleton scene: the reveal after a real tap collects the bowl's
// reward (its trigger), run again on each solve, and the collection by a real tap on the pickup
// and its prompt.
#include "game/levels/garden/GAR_FinalItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/garden/GardenGraphsTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryItemPickup.h"

namespace cindral::levels {
namespace {

using Final = GAR_FinalItem;
// The length given to the reveal clip; the reveal test expects the pickup to turn active this long
// after the clip starts, within three frames.
constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = testing::kFinalItemPickupAt;
// PlaceTheReward puts the trigger here, so a tap at this point collects it.
const engine::Vector3 kRewardAt = LevelSkeleton::ItemPosition(0);

// The scene tests call Build first, as the raw pointers below are null until then. The structure
// test needs no scene and makes its own graph.
class GardenFinalItemTest : public testing::GardenGraphTest {
 protected:
  void Build() {
    // The trigger starts active so that a tap can collect it; the pickup starts disabled, so that
    // its later active state shows that the reveal ran.
    Define(Final::kTrigger, PuzzleItem::kActive);
    Define(Final::kPickup, PuzzleItem::kDisabled);
    DefineItem(Final::kRemovedItem);
    DefineItem(Final::kExaminedItem);
    skeleton_ = FinalItemSkeleton(Final::kExaminedItem);
    component_ = BuildGraph<GAR_FinalItemComponent, Final>(*skeleton_);
    trigger_ = PlaceTheReward(*skeleton_, kRewardAt);
    pickup_ = Item<InventoryItemPickup>(Final::kPickup);
    reveal_ = GiveClip(skeleton_->Find(Final::kReveal), Final::kRevealClip, kClipSeconds);
    // The key is made from the same scene and name that HintReleased asks for, or the check would
    // look at another hint.
    hints_->AddHint(CrossSceneReference::MakeKey(Final::kHintScene, Final::kHintName), false);
    Step();
  }

  bool HintReleased() const {
    return hints_->IsHintAvailableByKey(
        CrossSceneReference::MakeKey(Final::kHintScene, Final::kHintName));
  }
  // The pickup touched, so that its prompt shows.
  void CollectThePickup() {
    // Activates the pickup directly, skipping the reveal, so a test can reach the collection
    // without having collected the reward.
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    // A failed ASSERT here leaves this helper but not the test that called it.
    ASSERT_TRUE(inventory_->IsHeld(Final::kExaminedItem));
    Step(60);
  }
  void DismissThePrompt() {
    Tap({3, 3, 5});
    Step(2);
  }
  // Frames from the trigger's solve until the clip plays, and until the pickup is active.
  void Reveal(int* to_clip, int* to_pickup, int* most) {
    *to_clip = FramesUntil([&] { return reveal_->IsPlaying(Final::kRevealClip); }, most);
    // The second count starts once the clip plays, so to_pickup measures the clip alone and not
    // the pauses before it. The larger of the two peaks is returned in most.
    int most_after = 0;
    *to_pickup = FramesUntil([&] { return pickup_->IsActive(); }, &most_after);
    *most = std::max(*most, most_after);
  }

  // The fixture owns the skeleton; the raw pointers below are borrowed from the scene and are not
  // deleted here.
  std::unique_ptr<LevelSkeleton> skeleton_;
  GAR_FinalItemComponent* component_ = nullptr;
  InventoryItemPickup* trigger_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

// The dump counts nine nodes because the examine call M001 stands beside N001 to N008. Likewise
// five names give six bindings, the pickup having two. The five scene events are the trigger's one
// and the pickup's four.
TEST_F(GardenFinalItemTest, EightNodesFiveNamesOneExamineCallAndTwoDelays) {
  Final graph;
  graph.OnAwake();
  const std::string dump = graph.DescribeStructure();
  for (const char* line :
       {"nodes 9\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
        "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
        "  AnimateToPointWithinFaceNode x1: N005\n", "  SetHintAvailableNode x1: N007\n",
        "  SaveProgressAndCheckpointNode x1: N008\n", "  MethodStepNode x1: M001\n",
        "bindings 6\n  O001 \"Inventory\" kind InventoryManager\n"
        "  O002 \"GAR_FinalItemReveal\" kind Animation\n"
        "  O003 \"GAR_Reward\" kind InventoryItemPickup events PuzzleItemSolvedEvent (On "
        "Solved)\n"
        "  O004_1 \"GAR_FinalItemPickup\"\n"
        "  O004_2 \"GAR_FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
        "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n"
        "  O005 \"GAR_FinalItemCamPoint\"\n",
        "per frame: N003 N004* N006*\n",
        "subscriptions: node events 2, scene events 5, shared events 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Solves the trigger directly, with no tap, so no prompt of the reward takes part in the timing.
TEST_F(GardenFinalItemTest, InputStaysBlockedFromTheSolveUntilTheClipEndsAndEachSolveRevealsAgain) {
  Build();
  for (int round = 0; round < 2; ++round) {
    trigger_->ItemSolved();
    EXPECT_EQ(Blocks(), 1) << "the first pause blocks input";
    int to_clip = 0, to_pickup = 0, most = 0;
    Reveal(&to_clip, &to_pickup, &most);
    // The clip should start after both pauses together; three frames of slack allow for the steps
    // between nodes.
    EXPECT_NEAR(to_clip * kFrameTime, Final::kFirstPause + Final::kSecondPause, 3 * kFrameTime)
        << round;
    EXPECT_NEAR(to_pickup * kFrameTime, kClipSeconds, 3 * kFrameTime) << round;
    EXPECT_EQ(most, 1) << "one block at a time, never none";
    EXPECT_EQ(Blocks(), 0);
    EXPECT_TRUE(pickup_->IsActive());
    // As the pickup's state might have moved on, the next solve sets it active again.
    pickup_->SetState(PuzzleItem::kDisabled);
    // Returns the trigger to unsolved, so the second round starts as the first did.
    trigger_->ClearSolvedFlag();
  }
  EXPECT_FALSE(Checkpointed(Final::kCheckpoint)) << "only the collection saves";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// Two prompts are dismissed here. The first belongs to the reward, whose dismissal the graph does
// not listen to; the second belongs to the pickup and starts the removal, the examine call, the
// hint and the checkpoint.
TEST_F(GardenFinalItemTest, CollectingTheRewardRevealsThePickupWhoseDismissalTakesTheRewardBack) {
  Build();
  EXPECT_FALSE(pickup_->IsActive());
  Tap(kRewardAt);
  ASSERT_TRUE(inventory_->IsHeld(Final::kRemovedItem));
  ASSERT_TRUE(trigger_->IsSolved());
  FramesUntil([&] { return pickup_->IsActive(); });
  ASSERT_TRUE(pickup_->IsActive());
  DismissThePrompt();
  EXPECT_TRUE(inventory_->IsHeld(Final::kRemovedItem)) << "the reward's own prompt takes nothing";
  EXPECT_FALSE(Checkpointed(Final::kCheckpoint));
  Step(2);
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(Final::kExaminedItem));
  Step(60);
  EXPECT_TRUE(inventory_->IsHeld(Final::kRemovedItem)) << "the pickup's own solve leads nowhere";
  DismissThePrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(Final::kRemovedItem));
  EXPECT_TRUE(HintReleased());
  EXPECT_TRUE(Checkpointed(Final::kCheckpoint));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The removal finds nothing to take, yet must pass control on, or the examine call, hint and
// checkpoint would be lost. The closing log check shows that the missing item is no error either.
TEST_F(GardenFinalItemTest, WithoutTheRewardHeldTheRemovalDoesNothingAndTheRestFollows) {
  Build();
  ASSERT_FALSE(inventory_->IsHeld(Final::kRemovedItem));
  CollectThePickup();
  DismissThePrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_TRUE(HintReleased());
  EXPECT_TRUE(Checkpointed(Final::kCheckpoint));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
