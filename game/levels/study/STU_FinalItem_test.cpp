// The study's final item on its skeleton scene: the reveal after a real tap on its locked
// pickup, the collection by a real tap, the trigger's solve, a save after the checkpoint.
#include "game/levels/study/STU_FinalItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/study/StudyData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = testing::kFinalItemPickupAt;

class StuFinalItemTest : public testing::StudyGraphTest {
 protected:
  // `shape` adjusts the skeleton, `before_start` the game once it is made; a saved game scene
  // is applied before the first frame.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string(),
             const std::function<void()>& before_start = nullptr) {
    Define(STU_FinalItem::kTrigger, PuzzleItem::kActive);
    Define(STU_FinalItem::kPickup, PuzzleItem::kLocked);
    Define(kStudyPickup, PuzzleItem::kDisabled);
    DefineItem(STU_FinalItem::kExaminedItem);
    DefineItem(kStudyPickup);
    skeleton_ = FinalItemSkeleton(STU_FinalItem::kExaminedItem);
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<STU_FinalItemComponent, STU_FinalItem>(
        *skeleton_, [&](engine::GameObject&) {
          hints_->AddHint(std::string(STU_FinalItem::kHintScene) + "::" +
                              STU_FinalItem::kHintTarget,
                          false);
          if (engine::GameObject* display = skeleton_->Find(STU_FinalItem::kReveal)) {
            reveal_ = GiveClip(display, kFinalItemRevealClip, kClipSeconds);
            display->AddComponent<AnimationSaver>();
          }
          if (before_start) before_start();
          if (!saved.empty()) LoadGameScene(saved);
        });
    trigger_ = Item<PuzzleItemButton>(STU_FinalItem::kTrigger);
    pickup_ = Item<InventoryItemPickup>(STU_FinalItem::kPickup);
    study_pickup_ = Item<PuzzleItem>(kStudyPickup);
    Step();
  }

  bool HintAvailable() const {
    return hints_->IsHintAvailableInScene(STU_FinalItem::kHintScene, STU_FinalItem::kHintTarget);
  }
  float DisplayHeight() const {
    return skeleton_->Find(STU_FinalItem::kReveal)->GetTransform()->LocalPosition().y;
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  STU_FinalItemComponent* component_ = nullptr;
  PuzzleItemButton* trigger_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  PuzzleItem* study_pickup_ = nullptr;  // the study's end, which gives the removed item again
  engine::Animation* reveal_ = nullptr;
};

TEST_F(StuFinalItemTest, TheGraphHasItsNineNodesOneStepAndHearsTheLockedTouchAndTheSolve) {
  STU_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 10\n", "  RemoveInventoryItemsNode x1: N001\n",
       "  SetPuzzleStateNode x2: N002 N008\n", "  PlaySavedAnimationNode x1: N003\n",
       "  WaitNode x2: N004 N006\n", "  AnimateToPointWithinFaceNode x1: N005\n",
       "  SetHintAvailableNode x1: N007\n", "  SaveProgressAndCheckpointNode x1: N009\n",
       "  MethodStepNode x1: M001\n", "bindings 7\n",
       "  O001 \"Inventory\" kind InventoryManager\n",
       "  O002 \"STU_FinalItemReveal\" kind Animation\n",
       "  O003 \"STU_FinalItemLock\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved)\n",
       "  O004 \"STU_FinalItemCamPoint\"\n", "  O005 \"STU_FinalItemPickup\"\n",
       "  O006 \"STU_FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O007 \"STU_StudyPickup\" kind InventoryItemPickup\n", "variables 0\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 5, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// From the locked touch until the clip has finished, input is held without a gap, one block at
// a time; the pickup wakes only then, and the next touch takes the item.
TEST_F(StuFinalItemTest, ALockedTouchRevealsTheItemBehindAnUnbrokenBlockAndThePickupWakesLast) {
  Build();
  Tap(kPickupAt);
  ASSERT_FALSE(inventory_->IsHeld(STU_FinalItem::kExaminedItem)) << "locked: not taken";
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
  EXPECT_NEAR(frames * kFrameTime, STU_FinalItem::kFirstPause, 2 * kFrameTime);
  EXPECT_FALSE(reveal_->IsPlaying());
  frames = until([&] { return reveal_->IsPlaying(); });
  EXPECT_NEAR(frames * kFrameTime, STU_FinalItem::kSecondPause, 2 * kFrameTime);
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  frames = until([&] { return pickup_->IsActive(); });
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 2 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time";
  EXPECT_EQ(least, 1) << "and never none before the pickup wakes";
  EXPECT_EQ(Blocks(), 0);
  Step(30);
  Tap(kPickupAt);
  EXPECT_TRUE(inventory_->IsHeld(STU_FinalItem::kExaminedItem));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The study's pickup gives the removed item again, and taken while that one is still held it
// would never raise the message that ends the study: it sleeps until the removal, in the same
// call.
TEST_F(StuFinalItemTest, TheTriggersSolveExaminesRemovesTheStudysItemOffersTheHintWakesItsEnd) {
  Build();
  Collect(STU_FinalItem::kExaminedItem);
  Collect(kStudyPickup);
  Logged().Clear();
  Step(30);
  EXPECT_EQ(study_pickup_->GetState(), PuzzleItem::kDisabled) << "asleep until the solve";
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(trigger_->IsSolved());
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(kStudyPickup));
  EXPECT_EQ(study_pickup_->GetState(), PuzzleItem::kActive);
  EXPECT_TRUE(HintAvailable());
  EXPECT_TRUE(Checkpointed(STU_FinalItem::kCheckpoint));
  EXPECT_EQ(CheckpointCount(STU_FinalItem::kCheckpoint), 1);
  EXPECT_EQ(Blocks(), 0) << "nothing of the reveal";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without the inventory manager on its object the examine call is skipped; the rest runs. Without
// the object the chain ends at the examine step, with an error naming it.
TEST_F(StuFinalItemTest, WithoutTheInventorysManagerOnlyTheExamineIsSkipped) {
  struct Case {
    const char* what;
    bool bare_host;  // an object of the host's name without a manager
    bool removed;
    int errors;
  };
  // Either way the step names what it misses.
  for (const Case& c : {Case{"an object without its manager", true, true, 1},
                        Case{"no object of that name", false, false, 1}}) {
    SCOPED_TRACE(c.what);
    Build(nullptr, std::string(), [&] {
      inventory_->GetGameObject()->SetName("ElsewhereInventory");
      if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kInventoryHost);
    });
    Collect(kStudyPickup);
    Logged().Clear();
    Tap(LevelSkeleton::ItemPosition(0));
    EXPECT_FALSE(inventory_->IsExamining());
    EXPECT_EQ(inventory_->IsHeld(kStudyPickup), !c.removed);
    EXPECT_EQ(Checkpointed(STU_FinalItem::kCheckpoint), c.removed);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    if (c.errors > 0) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'STU_FinalItem': step 'M001'"));
    }
    Again();
  }
}

TEST_F(StuFinalItemTest, UnsolvingAndThePickupsOtherEventsChangeNothing) {
  Build();
  Collect(kStudyPickup);
  trigger_->Unsolve();
  pickup_->ItemSolved();
  pickup_->Unsolve();
  Step(120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(inventory_->IsHeld(kStudyPickup));
  EXPECT_EQ(study_pickup_->GetState(), PuzzleItem::kDisabled);
  EXPECT_FALSE(Checkpointed(STU_FinalItem::kCheckpoint));
}

// Saved after the checkpoint, restored in a fresh World: the pickup awake, the item taken away,
// the hint offered, the display at its clip's end; nothing runs again.
TEST_F(StuFinalItemTest, ASaveAfterTheCheckpointComesBackWithNothingReplayed) {
  Build();
  Tap(kPickupAt);
  FramesUntil([&] { return pickup_->IsActive(); });
  Step(2);
  Collect(kStudyPickup);
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(Checkpointed(STU_FinalItem::kCheckpoint));
  inventory_->ExitExamine();
  Step(10);
  ASSERT_NEAR(DisplayHeight(), 0.1f, 1e-4f);
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  EXPECT_TRUE(pickup_->IsActive());
  EXPECT_FALSE(inventory_->IsHeld(kStudyPickup));
  EXPECT_TRUE(study_pickup_->IsActive()) << "woken before the save";
  EXPECT_TRUE(HintAvailable());
  EXPECT_NEAR(DisplayHeight(), 0.1f, 1e-4f);
  Logged().Clear();
  StepSeconds(2.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(CheckpointCount(STU_FinalItem::kCheckpoint), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
