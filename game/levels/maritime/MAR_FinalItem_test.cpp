// The maritime final item on its skeleton scene: the reveal after a real tap on the mechanism,
// the pickup taken by a real tap and its message dismissed (examine, removal, the two hints
// across scenes, the blackboard flag false then true, the save), a save after the reveal, and
// the chain that ends where an object is missing.
#include "game/levels/maritime/MAR_FinalItem.h"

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
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using namespace maritime;
constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = LevelSkeleton::ItemPosition(2);

class MarFinalItemTest : public testing::MaritimeGraphTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string(),
             const std::function<void()>& before_start = nullptr) {
    Define(MAR_FinalItem::kMechanism, PuzzleItem::kActive);
    Define(MAR_FinalItem::kPickup, PuzzleItem::kDisabled);
    DefineItem(kFinalItemExamined);
    DefineItem(MAR_FinalItem::kSpentItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kInventoryHost);  // the game's own
    skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kPickupAt);
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(kFinalItemExamined);
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<MAR_FinalItemComponent, MAR_FinalItem>(
        *skeleton_, [&](engine::GameObject&) {
          for (const char* target : kFinalItemHintTargets)
            hints_->AddHint(std::string(kFinalItemHintScene) + "::" + target, false);
          if (engine::GameObject* display = skeleton_->Find(MAR_FinalItem::kReveal)) {
            reveal_ = GiveClip(display, kFinalItemRevealClip, kClipSeconds);
            display->AddComponent<AnimationSaver>();
          }
          if (before_start) before_start();
          if (!saved.empty()) LoadGameScene(saved);
        });
    mechanism_ = Item<PuzzleItemButton>(MAR_FinalItem::kMechanism);
    pickup_ = Item<InventoryItemPickup>(MAR_FinalItem::kPickup);
    Step();
  }

  bool Flag(bool fallback) const {
    return ObjectSyncBlackboard::Instance()->GetValue<bool>(
        kFinalItemBlackboardObject, kFinalItemBlackboardVariable, fallback);
  }
  bool HintOffered(int k) const {
    return hints_->IsHintAvailableInScene(kFinalItemHintScene, kFinalItemHintTargets[k]);
  }
  float DisplayHeight() const {
    return skeleton_->Find(MAR_FinalItem::kReveal)->GetTransform()->LocalPosition().y;
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  MAR_FinalItemComponent* component_ = nullptr;
  PuzzleItemButton* mechanism_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

TEST_F(MarFinalItemTest, TheGraphHasItsElevenNodesTheExamineAndHearsOnlyTheMechanismsSolve) {
  MAR_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 12\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
       "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
       "  AnimateToPointWithinFaceNode x1: N005\n", "  SetHintAvailableNode x2: N007 N008\n",
       "  SetBlackboardBoolNode x2: N009 N010\n", "  SaveProgressAndCheckpointNode x1: N011\n",
       "  MethodStepNode x1: M001\n", "bindings 6\n",
       "  O001 \"Inventory\" kind InventoryManager\n",
       "  O002 \"MAR_FinalItemReveal\" kind Animation\n", "  O003 \"MAR_FinalItemCamPoint\"\n",
       "  O004 \"MAR_FinalItemLock\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved)\n",
       "  O005 \"MAR_FinalItemPickup\"\n",
       "  O006 \"MAR_FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "variables 0\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 5, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Input stays blocked, one block at a time, from the solve until the pickup wakes: 0.4 s, the
// camera move with the 0.8 s pause beside it, then the clip.
TEST_F(MarFinalItemTest, TheRevealRunsBehindAnUnbrokenBlockAndThePickupWakesAfterTheClip) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(mechanism_->IsSolved());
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
  EXPECT_NEAR(frames * kFrameTime, MAR_FinalItem::kFirstPause, 2 * kFrameTime);
  frames = until([&] { return reveal_->IsPlaying(); });
  EXPECT_NEAR(frames * kFrameTime, MAR_FinalItem::kSecondPause, 2 * kFrameTime);
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  frames = until([&] { return pickup_->IsActive(); });
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 2 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time";
  EXPECT_EQ(least, 1) << "and never none before the pickup wakes";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarFinalItemTest, TakingWritesTheFlagFalseAndTheDismissedMessageFinishesTheArea) {
  Build();
  Collect(MAR_FinalItem::kSpentItem);
  ObjectSyncBlackboard::Instance()->Set(kFinalItemBlackboardObject,
                                             kFinalItemBlackboardVariable, engine::Variant(true));
  Logged().Clear();
  pickup_->SetState(PuzzleItem::kActive);
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(kFinalItemExamined));
  EXPECT_FALSE(Flag(true)) << "taken: false";
  EXPECT_FALSE(HintOffered(0));
  EXPECT_FALSE(inventory_->IsExamining());
  DismissPrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_FALSE(inventory_->IsHeld(MAR_FinalItem::kSpentItem));
  EXPECT_TRUE(HintOffered(0));
  EXPECT_TRUE(HintOffered(1));
  EXPECT_TRUE(Flag(false)) << "dismissed: true";
  EXPECT_TRUE(Checkpointed(MAR_FinalItem::kCheckpoint));
  EXPECT_EQ(CheckpointCount(MAR_FinalItem::kCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarFinalItemTest, ASecondSolveOfTheMechanismReplaysTheWholeReveal) {
  Build();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    mechanism_->ClearSolvedFlag();
    mechanism_->SetState(PuzzleItem::kActive);
    pickup_->SetState(PuzzleItem::kDisabled);
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(mechanism_->IsSolved());
    StepSeconds(0.3f);
    EXPECT_FALSE(reveal_->IsPlaying());
    FramesUntil([&] { return pickup_->IsActive(); });
    EXPECT_TRUE(pickup_->IsActive());
    Step(2);
  }
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved once the pickup is awake, restored in a fresh World: the pickup stays active, the
// display keeps the clip's end, and nothing of the reveal runs again.
TEST_F(MarFinalItemTest, TheRevealedStateComesBackFromASaveAndNothingRunsAgain) {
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
  Tap(kPickupAt);
  DismissPrompt();
  EXPECT_TRUE(Checkpointed(MAR_FinalItem::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A missing camera point ends the reveal at the move, a missing inventory object the message's
// chain at the examine, each with an error naming the graph and the step.
TEST_F(MarFinalItemTest, EachMissingObjectEndsOnlyWhatNeedsIt) {
  struct Case {
    const char* what;
    const char* left_out;
    bool inventory_elsewhere;
    const char* error;
    bool pickup_wakes;
    bool finishes;  // removal, hints, flag and save
  };
  const Case cases[] = {
      {"no camera point", MAR_FinalItem::kCameraPoint, false, "'MAR_FinalItem': step 'N005'",
       false, true},
      {"no display object", MAR_FinalItem::kReveal, false, nullptr, false, true},
      {"no inventory object", nullptr, true, "'MAR_FinalItem': step 'M001'", true, false},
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
        });
    Collect(MAR_FinalItem::kSpentItem);
    Tap(LevelSkeleton::ItemPosition(0));
    StepSeconds(2.5f);
    EXPECT_EQ(pickup_->IsActive(), c.pickup_wakes);
    EXPECT_EQ(Blocks(), 0);
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    DismissPrompt();
    // Written false by the take, true only where the message's chain runs to its end.
    EXPECT_EQ(Flag(true), c.finishes);
    EXPECT_EQ(inventory_->IsHeld(MAR_FinalItem::kSpentItem), !c.finishes);
    EXPECT_EQ(HintOffered(1), c.finishes);
    EXPECT_EQ(Checkpointed(MAR_FinalItem::kCheckpoint), c.finishes);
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
