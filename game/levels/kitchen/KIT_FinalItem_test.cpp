// The kitchen's final item on its skeleton scene: the reveal after a real tap on its trigger,
// the collection by a real tap on the pickup and on its prompt, a save after the reveal, and the
// chain that ends where an object is missing.
#include "game/levels/kitchen/KIT_FinalItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/kitchen/KitchenTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = testing::kFinalItemPickupAt;

class KitFinalItemTest : public testing::KitchenGraphTest {
 protected:
  // `shape` adjusts the skeleton, `before_start` the game once it is made; a saved game scene
  // is applied before the first frame.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string(),
             const std::function<void()>& before_start = nullptr) {
    Define(KIT_FinalItem::kTrigger, PuzzleItem::kActive);
    Define(KIT_FinalItem::kPickup, PuzzleItem::kDisabled);
    DefineItem(KIT_FinalItem::kExaminedItem);
    DefineItem(KIT_FinalItem::kSpentItem);
    skeleton_ = FinalItemSkeleton(KIT_FinalItem::kExaminedItem);
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<KIT_FinalItemComponent, KIT_FinalItem>(
        *skeleton_, [&](engine::GameObject&) {
          if (engine::GameObject* display = skeleton_->Find(KIT_FinalItem::kReveal)) {
            reveal_ = GiveClip(display, kFinalItemRevealClip, kClipSeconds);
            display->AddComponent<AnimationSaver>();
          }
          if (before_start) before_start();
          if (!saved.empty()) LoadGameScene(saved);
        });
    trigger_ = Item<PuzzleItemButton>(KIT_FinalItem::kTrigger);
    pickup_ = Item<InventoryItemPickup>(KIT_FinalItem::kPickup);
    Step();
  }

  // The pickup touched, the prompt dismissed by a tap anywhere.
  void TakeThePickup() {
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    ASSERT_TRUE(inventory_->IsHeld(KIT_FinalItem::kExaminedItem));
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }
  float DisplayHeight() const {
    return skeleton_->Find(KIT_FinalItem::kReveal)->GetTransform()->LocalPosition().y;
  }
  WaitNode* Delay(const char* label) const { return component_->Graph()->NodeAs<WaitNode>(label); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  KIT_FinalItemComponent* component_ = nullptr;
  PuzzleItemButton* trigger_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

TEST_F(KitFinalItemTest, TheGraphHasItsSevenNodesOneStepAndHearsOnlyTheTriggersSolve) {
  KIT_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 8\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
       "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
       "  AnimateToPointWithinFaceNode x1: N005\n", "  SaveProgressAndCheckpointNode x1: N007\n",
       "  MethodStepNode x1: M001\n", "bindings 6\n",
       "  O001 \"KIT_FinalItemLock\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved)\n",
       "  O002 \"KIT_FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O003 \"KIT_FinalItemPickup\"\n", "  O004 \"KIT_FinalItemCamPoint\"\n",
       "  O005 \"KIT_FinalItemReveal\" kind Animation\n",
       "  O006 \"Inventory\" kind InventoryManager\n", "variables 1\n",
       "  V001 string KIT_FinalItem\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 5, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The second pause is advanced in the frame it starts, so it ends a frame sooner than one
// first advanced in the next frame; input stays blocked, one block at a time, from the tap
// until the pickup wakes.
TEST_F(KitFinalItemTest, TheRevealRunsWithoutAGapInTheBlockAndThePickupWakesAfterTheClip) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(trigger_->IsSolved());
  int most = 0, least = Blocks();
  auto until = [&](auto predicate) {
    int frames = 0;
    while (!predicate() && frames < 600) {
      Step();
      ++frames;
      most = std::max(most, Blocks());
      if (!pickup_->IsActive()) least = std::min(least, Blocks());
    }
    return frames;
  };
  int frames = until([&] { return !driver_->IsIdle(); });
  EXPECT_NEAR(frames * kFrameTime, KIT_FinalItem::kFirstPause, 2 * kFrameTime);
  EXPECT_FALSE(Delay("N004")->HoldsBlock());
  EXPECT_TRUE(Delay("N006")->HoldsBlock()) << "the second pause starts with the camera move";
  EXPECT_NEAR(Delay("N006")->Remaining(), KIT_FinalItem::kSecondPause - kFrameTime, 1e-4f)
      << "and is advanced once in that same frame";
  frames = until([&] { return reveal_->IsPlaying(); });
  EXPECT_NEAR(frames * kFrameTime, KIT_FinalItem::kSecondPause - kFrameTime, 1.5f * kFrameTime);
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  frames = until([&] { return pickup_->IsActive(); });
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 2 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time";
  EXPECT_EQ(least, 1) << "and never none before the pickup wakes";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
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
  Tap(kPickupAt);  // a locked touch
  pickup_->ItemSolved();
  Step(120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(inventory_->IsHeld(KIT_FinalItem::kSpentItem));
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_FALSE(Checkpointed(KIT_FinalItem::kCheckpoint));
}

// Saved once the pickup is awake, restored in a fresh World: the pickup stays active, the
// display keeps the clip's end, and nothing of the reveal runs again.
TEST_F(KitFinalItemTest, TheRevealedStateComesBackFromASaveAndNothingRunsAgain) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  FramesUntil([&] { return pickup_->IsActive(); });
  Step(2);
  ASSERT_TRUE(pickup_->IsActive());
  ASSERT_NEAR(DisplayHeight(), 0.1f, 1e-4f);
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  EXPECT_TRUE(pickup_->IsActive());
  EXPECT_NEAR(DisplayHeight(), 0.1f, 1e-4f);
  StepSeconds(2.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(driver_->IsIdle());
  TakeThePickup();
  EXPECT_TRUE(Checkpointed(KIT_FinalItem::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// What each gap in the level leaves undone. A missing camera point or inventory-manager object
// ends its chain with an error naming the graph and the step; the rest is skipped quietly.
TEST_F(KitFinalItemTest, EachMissingObjectEndsOnlyWhatNeedsIt) {
  struct Case {
    const char* what;
    const char* left_out;
    bool inventory_elsewhere;  // the game's inventory manager under another name
    bool bare_host;            // and an object of the host's name without one
    const char* error;         // the step the error names, or none
    bool pickup_wakes;
    bool examines;
    bool spent_removed;
    bool checkpoint;
  };
  const Case cases[] = {
      {"no camera point", KIT_FinalItem::kCameraPoint, false, false,
       "'KIT_FinalItem': step 'N005'", false, true, true, true},
      {"no display object", KIT_FinalItem::kReveal, false, false, nullptr, false, true, true, true},
      {"no inventory-manager object", nullptr, true, false, "'KIT_FinalItem': step 'M001'", true,
       false, false, false},
      {"an inventory-manager object without its manager", nullptr, true, true, nullptr, true,
       false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(
        [&](LevelSkeleton& skeleton) {
          if (c.left_out != nullptr) skeleton.LeaveOut(c.left_out);
        },
        std::string(),
        [&] {
          if (c.inventory_elsewhere) inventory_->GetGameObject()->SetName("ElsewhereInventory");
          if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kInventoryHost);
        });
    Collect(KIT_FinalItem::kSpentItem);
    Tap(LevelSkeleton::ItemPosition(0));
    StepSeconds(2.5f);
    EXPECT_EQ(pickup_->IsActive(), c.pickup_wakes);
    EXPECT_EQ(Blocks(), 0);
    TakeThePickup();
    EXPECT_EQ(inventory_->IsExamining(), c.examines);
    EXPECT_EQ(inventory_->IsHeld(KIT_FinalItem::kSpentItem), !c.spent_removed);
    EXPECT_EQ(Checkpointed(KIT_FinalItem::kCheckpoint), c.checkpoint);
    if (c.error != nullptr) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    } else {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    }
    Again();
    reveal_ = nullptr;
  }
}

}  // namespace
}  // namespace cindral::levels
