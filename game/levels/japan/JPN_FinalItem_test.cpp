// The Japanese area's final item on its skeleton scene: the reveal after a real tap on its
// trigger, the collection by a real tap on the pickup and on its prompt with the blackboard flag
// false between the two, a save after the checkpoint, and what each missing object leaves undone.
#include "game/levels/japan/JPN_FinalItem.h"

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
#include "game/levels/japan/JapanData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kPickupAt = LevelSkeleton::ItemPosition(2);
constexpr const char* kPickedItem = "JPN_FinalItem";

class JpnFinalItemTest : public testing::JapanGraphTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string()) {
    Define(JPN_FinalItem::kTrigger, PuzzleItem::kActive);
    Define(JPN_FinalItem::kPickup, PuzzleItem::kDisabled);
    DefineItem(kPickedItem);
    DefineItem(JPN_FinalItem::kSpentItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kPickupAt);
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(kPickedItem);
    });
    skeleton_->Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, object.Name()), false);
    });
    if (shape) shape(*skeleton_);
    component_ =
        BuildGraph<JPN_FinalItem_Component, JPN_FinalItem>(*skeleton_, [&](engine::GameObject&) {
          if (engine::GameObject* display = skeleton_->Find(JPN_FinalItem::kReveal)) {
            reveal_ = GiveClip(display, kFinalItemRevealClip, kClipSeconds);
            display->AddComponent<AnimationSaver>();
          }
          if (!saved.empty()) LoadGameScene(saved);
        });
    trigger_ = Item<PuzzleItemButton>(JPN_FinalItem::kTrigger);
    pickup_ = Item<InventoryItemPickup>(JPN_FinalItem::kPickup);
    Step();
  }

  // The flag on the blackboard: -1 unset, else 0 or 1.
  int Flag() const {
    ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
    const engine::Variant* value =
        board != nullptr
            ? board->FindValue(japan::kFinalItemFlagObject, japan::kFinalItemFlagVariable)
            : nullptr;
    return value == nullptr ? -1 : (value->AsBool() ? 1 : 0);
  }
  void RevealAndWait() {
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(trigger_->IsSolved());
    FramesUntil([&] { return pickup_->IsActive(); });
    Step(2);
  }
  // The pickup touched (the flag read then), the prompt dismissed by a tap anywhere.
  void TakeThePickup(int* flag_while_shown = nullptr) {
    pickup_->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    ASSERT_TRUE(inventory_->IsHeld(kPickedItem));
    Step(60);
    if (flag_while_shown != nullptr) *flag_while_shown = Flag();
    Tap({3, 3, 5});
    Step(2);
  }
  bool Hinted() const {
    std::string key = CrossSceneReference::MakeKey(kGameScene, JPN_FinalItem::kHintTarget);
    return hints_->HasHint(key) && hints_->IsHintAvailableByKey(key);
  }
  WaitNode* Delay(const char* label) const { return component_->Graph()->NodeAs<WaitNode>(label); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  JPN_FinalItem_Component* component_ = nullptr;
  PuzzleItemButton* trigger_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

TEST_F(JpnFinalItemTest, TheGraphHasItsTenNodesInTableOrderAndSixObjectVariables) {
  JPN_FinalItem graph;
  ExpectLines(
      Structure(graph),
      {"nodes 10\n", "  RemoveInventoryItemsNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
       "  PlaySavedAnimationNode x1: N003\n", "  WaitNode x2: N004 N006\n",
       "  AnimateToPointWithinFaceNode x1: N005\n", "  SetHintAvailableNode x1: N007\n",
       "  SaveProgressAndCheckpointNode x1: N008\n", "  SetBlackboardBoolNode x2: N009 N010\n",
       "bindings 6\n",
       "  O001 \"FinalItemRevealTrigger\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved, On Unsolved)\n",
       "  O002 \"FinalItemPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O003 \"FinalItemPickup\"\n", "  O004 \"FinalItemHintTarget\" kind HintLink\n",
       "  O005 \"FinalItemReveal\" kind Animation\n", "  O006 \"FinalItemCameraPoint\"\n",
       "variables 0\n", "per frame: N003 N004* N006*\n",
       "subscriptions: node events 2, scene events 6, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The second pause starts with the camera move and the clip 0.8 s later, without waiting for the
// camera; input stays blocked, one block at a time, from the tap until the pickup wakes.
TEST_F(JpnFinalItemTest, TheRevealRunsPauseMoveBesideTheSecondPauseClipThenThePickup) {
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
  EXPECT_NEAR(frames * kFrameTime, JPN_FinalItem::kFirstPause, 2 * kFrameTime);
  EXPECT_TRUE(Delay("N006")->HoldsBlock()) << "the second pause starts with the camera move";
  frames = until([&] { return reveal_->IsPlaying(); });
  EXPECT_NEAR(frames * kFrameTime, JPN_FinalItem::kSecondPause - kFrameTime, 1.5f * kFrameTime);
  EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
  frames = until([&] { return pickup_->IsActive(); });
  EXPECT_NEAR(frames * kFrameTime, kClipSeconds, 2 * kFrameTime);
  EXPECT_EQ(most, 1) << "one block at a time";
  EXPECT_EQ(least, 1) << "and never none before the pickup wakes";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Flag(), -1) << "the reveal leaves the flag alone";
  EXPECT_FALSE(Checkpointed(JPN_FinalItem::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(JpnFinalItemTest, CollectingClearsTheFlagAndDismissingRemovesOffersTheHintSetsItAndSaves) {
  Build();
  Collect(JPN_FinalItem::kSpentItem);
  RevealAndWait();
  Logged().Clear();
  int while_shown = -2;
  TakeThePickup(&while_shown);
  EXPECT_EQ(while_shown, 0) << "false between collecting and dismissing";
  EXPECT_EQ(Flag(), 1);
  EXPECT_FALSE(inventory_->IsHeld(JPN_FinalItem::kSpentItem));
  EXPECT_TRUE(inventory_->IsHeld(kPickedItem));
  EXPECT_TRUE(Hinted());
  EXPECT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
  EXPECT_EQ(CheckpointCount(JPN_FinalItem::kCheckpoint), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(JpnFinalItemTest, WithoutTheSpentItemTheHintTheFlagAndTheSaveStillCome) {
  Build();
  RevealAndWait();
  TakeThePickup();
  EXPECT_TRUE(Hinted());
  EXPECT_EQ(Flag(), 1);
  EXPECT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Not guarded: a second solve after an unsolve plays the whole reveal again; the unsolve alone
// and the pickup's locked touch do nothing.
TEST_F(JpnFinalItemTest, ASecondSolveAfterAnUnsolveRevealsAgainAndUnsolvesDoNothing) {
  Build();
  Collect(JPN_FinalItem::kSpentItem);
  RevealAndWait();
  pickup_->SetState(PuzzleItem::kLocked);
  trigger_->Unsolve();
  Tap(kPickupAt);  // a locked touch
  Step(120);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_EQ(pickup_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(Flag(), -1);
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(trigger_->IsSolved());
  FramesUntil([&] { return reveal_->IsPlaying(); });
  EXPECT_TRUE(reveal_->IsPlaying()) << "the reveal again";
  FramesUntil([&] { return pickup_->IsActive(); });
  EXPECT_TRUE(pickup_->IsActive());
  EXPECT_TRUE(inventory_->IsHeld(JPN_FinalItem::kSpentItem));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the checkpoint, restored in a fresh World: the pickup taken, the flag true, and
// nothing of the reveal or the collection runs again.
TEST_F(JpnFinalItemTest, SavedAfterTheCheckpointTheRestoreReplaysNothing) {
  Build();
  Collect(JPN_FinalItem::kSpentItem);
  RevealAndWait();
  TakeThePickup();
  ASSERT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  StepSeconds(2.0f);
  EXPECT_EQ(Flag(), 1);
  EXPECT_FALSE(reveal_->IsPlaying());
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(CheckpointCount(JPN_FinalItem::kCheckpoint), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// What each gap in the level leaves undone: a missing camera point ends the reveal with an error
// naming the graph and the step; the rest is skipped quietly.
TEST_F(JpnFinalItemTest, EachMissingObjectEndsOnlyWhatNeedsIt) {
  struct Case {
    const char* left_out;
    const char* error;  // the step the error names, or none
    bool pickup_wakes;
    bool hinted;
  };
  const Case cases[] = {
      {JPN_FinalItem::kCameraPoint, "'JPN_FinalItem': step 'N005'", false, true},
      {JPN_FinalItem::kReveal, nullptr, false, true},
      {JPN_FinalItem::kHintTarget, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left_out);
    Build([&](LevelSkeleton& skeleton) { skeleton.LeaveOut(c.left_out); });
    Collect(JPN_FinalItem::kSpentItem);
    Tap(LevelSkeleton::ItemPosition(0));
    StepSeconds(2.5f);
    EXPECT_EQ(pickup_->IsActive(), c.pickup_wakes);
    EXPECT_EQ(Blocks(), 0);
    TakeThePickup();
    EXPECT_FALSE(inventory_->IsHeld(JPN_FinalItem::kSpentItem));
    EXPECT_EQ(Hinted(), c.hinted);
    EXPECT_EQ(Flag(), 1);
    EXPECT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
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
