// The curiosity area's final item on its skeleton scene: the reveal after a real tap on its
// lock, the collection by a real tap on the pickup and on its prompt, and a level without the
// inventory's object.
#include "game/levels/curiosity/CUR_FinalItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"

namespace cindral::levels {
namespace {

constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = testing::kFinalItemPickupAt;

// Build is called by the tests that need a scene and not from SetUp, so the shape test can look at
// a bare graph. The raw pointers refer to scene objects that the fixture does not own.
class CuriosityFinalItemTest : public testing::CuriosityGraphTest {
 protected:
  // The lock starts active, so a tap can solve it, and the pickup starts disabled, so it is the
  // graph that has to wake it. The item to be removed is collected up front; without that, its
  // removal could not be seen.
  void Build() {
    Define(CUR_FinalItem::kLock, PuzzleItem::kActive);
    Define(CUR_FinalItem::kPickup, PuzzleItem::kDisabled);
    DefineItem(CUR_FinalItem::kRemovedItem);
    DefineItem(CUR_FinalItem::kExaminedItem);
    skeleton_ = FinalItemSkeleton(CUR_FinalItem::kExaminedItem);
    component_ = BuildGraph<CUR_FinalItemComponent, CUR_FinalItem>(*skeleton_);
    lock_ = Item<PuzzleItemButton>(CUR_FinalItem::kLock);
    pickup_ = Item<InventoryItemPickup>(CUR_FinalItem::kPickup);
    // Gives the reveal object a clip of known length, which the timing test measures the pickup's
    // waking against.
    reveal_ = GiveClip(skeleton_->Find(CUR_FinalItem::kReveal), kFinalItemRevealClip, kClipSeconds);
    Collect(CUR_FinalItem::kRemovedItem);
    Step();
  }

  // The pickup touched (its item added with the prompt) and left to settle.
  void CollectThePickup() {
    // Wakes the pickup directly, skipping the lock, the pauses and the reveal.
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    // A failed ASSERT leaves just this helper; the test that called it carries on.
    ASSERT_TRUE(inventory_->IsHeld(CUR_FinalItem::kExaminedItem));
    Step(60);
  }
  // The prompt closed by a tap anywhere.
  void DismissThePrompt() {
    Tap({3, 3, 5});
    Step(2);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  CUR_FinalItemComponent* component_ = nullptr;
  PuzzleItemButton* lock_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

TEST_F(CuriosityFinalItemTest, TheGraphHasItsSevenNodesItsExamineStepAndHearsOnlyTheSolve) {
  // Nothing drives this graph, so the test makes the OnAwake and OnDestroy calls itself.
  CUR_FinalItem graph;
  graph.OnAwake();
  std::string dump = graph.DescribeStructure();
  // The class counts give seven nodes, 1 + 1 + 1 + 2 + 1 + 1, and the method step M001 is the
  // eighth. The starred entries in the frame line are the two pauses, polled after the clip's
  // player.
  for (const char* line :
       {"nodes 8\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
        "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
        "  AnimateToPointWithinFaceNode x1: N005\n", "  SaveProgressAndCheckpointNode x1: N007\n",
        "  MethodStepNode x1: M001\n", "bindings 6\n",
        "  O003 \"CUR_StarChart\" kind PuzzleItemButton events PuzzleItemSolvedEvent "
        "(On Solved)\n",
        "nested 0\n", "per frame: N003 N004* N006*\n",
        "subscriptions: node events 2, scene events 5, shared events 0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
  // The six variables, in hook-up order; the two pickup variables look up one name.
  const char* names[] = {kCuriosityInventoryHost, CUR_FinalItem::kReveal,
                         CUR_FinalItem::kLock,    CUR_FinalItem::kCameraPoint,
                         CUR_FinalItem::kPickup,  CUR_FinalItem::kPickup};
  // There is no command source here, so index 0 is already the first variable.
  const auto& bindings = graph.Table()->Bindings();
  ASSERT_EQ(bindings.size(), 6u);
  for (size_t i = 0; i < bindings.size(); ++i)
    EXPECT_EQ(bindings[i].object->BindingName(), names[i]) << i;
  graph.OnDestroy();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CuriosityFinalItemTest, TheRevealWaitsBothPausesAndThePickupOnlyWakesAfterTheClip) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(lock_->IsSolved());
  EXPECT_EQ(Blocks(), 1) << "the first pause blocks input";
  // Handed to both FramesUntil calls, so the peak covers the pauses and the clip alike.
  int most = 0;
  int frames = FramesUntil([&] { return reveal_->IsPlaying(); }, &most);
  // Frames are converted to seconds before comparing. Waits end on whole frames and the steps
  // between may cost one, hence a tolerance of a few frames instead of an exact count.
  EXPECT_NEAR(frames * kFrameTime, CUR_FinalItem::kFirstPause + CUR_FinalItem::kSecondPause,
              4 * kFrameTime);
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  frames = FramesUntil([&] { return pickup_->IsActive(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 3 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time, without a gap";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Reached(CUR_FinalItem::kCheckpoint), 0) << "only the collection saves";

  // Unsolving the lock is not heard; its solved event component hears both, the graph one.
  lock_->Unsolve();
  Step(2);
  EXPECT_EQ(Blocks(), 0);
  auto* solved = skeleton_->Find(CUR_FinalItem::kLock)->GetComponent<PuzzleItemSolvedEvent>();
  ASSERT_NE(solved, nullptr) << "added by the graph";
  // These count handlers, not solves: the graph subscribes to OnSolved alone, which is why
  // unsolving the lock above started nothing.
  EXPECT_EQ(solved->OnSolved.Count(), 1);
  EXPECT_EQ(solved->OnUnsolved.Count(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CuriosityFinalItemTest, DismissingThePromptExaminesThenRemovesThenSaves) {
  Build();
  pickup_->SetState(PuzzleItem::kActive);
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(CUR_FinalItem::kExaminedItem));
  Step(60);
  EXPECT_TRUE(inventory_->IsHeld(CUR_FinalItem::kRemovedItem)) << "the pickup's solve is no step";
  EXPECT_EQ(Reached(CUR_FinalItem::kCheckpoint), 0);
  // When the examine view opens, the other item is still held and nothing is saved yet.
  bool held_at_examine = false;
  // Starts at -1 so that an examine event that never came differs from one that came with nothing
  // saved, which gives 0.
  int saved_at_examine = -1;
  std::string examined;
  // The handler runs in the middle of the chain and notes the state at that moment; checks made
  // after the dismissal see just the end state, with the item gone and the checkpoint reached. It
  // holds the locals by reference, so no examine may be raised once the test body has ended.
  inventory_->ItemExamined.Add([&](engine::Object*, const InventoryItemEventArgs& args) {
    examined = args.item_name;
    held_at_examine = inventory_->IsHeld(CUR_FinalItem::kRemovedItem);
    saved_at_examine = Reached(CUR_FinalItem::kCheckpoint);
  });
  DismissThePrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_EQ(examined, CUR_FinalItem::kExaminedItem);
  EXPECT_TRUE(held_at_examine);
  EXPECT_EQ(saved_at_examine, 0);
  EXPECT_FALSE(inventory_->IsHeld(CUR_FinalItem::kRemovedItem));
  EXPECT_EQ(Reached(CUR_FinalItem::kCheckpoint), 1);
  EXPECT_TRUE(Checkpointed(CUR_FinalItem::kCheckpoint));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CuriosityFinalItemTest, WithoutTheInventorysObjectTheExamineStepFailsAndNothingFollows) {
  Build();
  CollectThePickup();
  // The rename hides the object from a lookup by name, while inventory_ still points to it for the
  // checks at the end.
  inventory_->GetGameObject()->SetName("Elsewhere");
  component_->SetEnabled(false);  // a re-hook never looks a name up again: start afresh
  // Destroyed at once, so that the replacement is the one graph left to answer the pickup.
  engine::DestroyImmediate(component_->GetGameObject());
  component_ =
      engine::GameObject::CreateIn(game_scene_, "Graphs")->AddComponent<CUR_FinalItemComponent>();
  Step();
  // Drops whatever was logged up to here, so the single error counted below belongs to the examine
  // step.
  Logged().Clear();
  // Raised directly, without a tap on the prompt. Examining is the first step of the chain, so its
  // failure must also hold back the removal and the save.
  pickup_->RaiseMessageDismissed();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_TRUE(inventory_->IsHeld(CUR_FinalItem::kRemovedItem));
  EXPECT_EQ(Reached(CUR_FinalItem::kCheckpoint), 0);
}

}  // namespace
}  // namespace cindral::levels
