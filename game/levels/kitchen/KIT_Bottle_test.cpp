// The bottle's graph on its skeleton scene: two real taps and the dismissal of the reward's
// message, a save between the two solves, and the chain that a missing or already held piece
// leaves undone.
#include "game/levels/kitchen/KIT_Bottle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"
#include "game/levels/kitchen/KitchenData.h"
#include "game/levels/kitchen/KitchenTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

// The places the tests tap: position 0 is where the first item stands and position 1 the second.
const engine::Vector3 kFirstAt = LevelSkeleton::ItemPosition(0);
const engine::Vector3 kSecondAt = LevelSkeleton::ItemPosition(1);

// Build makes the scene, the graph and the item pointers, and the tests then play by taps and read
// the state back. The pointers belong to the latest Build, so a test that builds twice calls Again
// in between and uses none from the earlier world.
class KitBottleTest : public testing::KitchenGraphTest {
 protected:
  // What the graph's binding O005 finds under the controller's name: the game's own controller, no
  // object at all, or an object that lacks the CindralController component.
  enum class Controller { kTheGames, kMissing, kWithoutComponent };

  void Build(Controller controller = Controller::kTheGames, const std::string& saved = {},
             const std::function<void(LevelSkeleton&)>& shape = nullptr) {
    Define(KIT_Bottle::kFirstItem, PuzzleItem::kActive);
    // The second item starts disabled, so when it is found active after the first tap, the graph's
    // N002 must have woken it.
    Define(KIT_Bottle::kSecondItem, PuzzleItem::kDisabled);
    Define(KIT_Bottle::kReward, PuzzleItem::kActive);
    DefineItem(KIT_Bottle::kReward);
    DefineItem(KIT_Bottle::kSpentItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    // Without it, the skeleton makes a bare object of the controller's name.
    if (controller != Controller::kWithoutComponent)
      skeleton_->LeaveOut(LevelSkeleton::kControllerObject);
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<KIT_BottleComponent, KIT_Bottle>(*skeleton_, [&](engine::GameObject&) {
      // The binding goes by name, so the game's controller object takes the name that the skeleton
      // was told to leave out; that way one object answers to it. With kMissing the rename is
      // skipped and nothing does.
      if (controller == Controller::kTheGames)
        controller_->GetGameObject()->SetName(LevelSkeleton::kControllerObject);
      // The solves hide their items through this component, and Shown reads it. The lookup may
      // give null, as when a test leaves the first item out.
      for (const char* name : {KIT_Bottle::kFirstItem, KIT_Bottle::kSecondItem})
        if (engine::GameObject* item = skeleton_->Find(name))
          item->AddComponent<VisibilityController>();
      // The reward-named object is a puzzle item of the level, out of reach of the taps.
      if (engine::GameObject* reward = skeleton_->Find(KIT_Bottle::kReward))
        reward->AddComponent<PuzzleItemButton>()->SetStateDefinition(
            Definition(kGameScene, reward->Name()));
      // The key joins scene and target with "::", matching the scene and target names that N007 is
      // given. The hint is added as unavailable, so HintOn turning true shows that the graph's
      // chain reached N007.
      hints_->AddHint(std::string(kKitchenScene) + "::" + KIT_Bottle::kHintTarget, false);
      // The save goes in last, when the visibility components, the reward's puzzle item and the
      // hint are already in place to receive it.
      if (!saved.empty()) LoadGameScene(saved);
    });
    first_ = Item<PuzzleItem>(KIT_Bottle::kFirstItem);
    second_ = Item<PuzzleItem>(KIT_Bottle::kSecondItem);
    reward_ = Item<PuzzleItem>(KIT_Bottle::kReward);
    Step();
  }

  // False also for an item that is absent or has no VisibilityController, so a false result means
  // hidden only where the item is known to exist.
  bool Shown(const char* name) const {
    auto* visibility = Item<VisibilityController>(name);
    return visibility != nullptr && visibility->IsVisible();
  }
  bool HintOn() const {
    return hints_->IsHintAvailableInScene(kKitchenScene, KIT_Bottle::kHintTarget);
  }
  // The item-added message waits a moment before a tap anywhere closes it.
  void Dismiss() {
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  KIT_BottleComponent* component_ = nullptr;
  PuzzleItem* first_ = nullptr;
  PuzzleItem* second_ = nullptr;
  PuzzleItem* reward_ = nullptr;
};

// The nine nodes are the eight made with Node and the method step M001. The seven node events are
// the outputs that links leave from: N001, N005, M001, N004, N006 and N007 by Out, and N003 by On
// Dismissed. The two scene events are the On Solved of O001 and of O003. O003 shows the event's
// type as its kind because the graph gives it none.
TEST_F(KitBottleTest, TheGraphHasItsEightNodesOneStepAndHearsTwoSolvesAndSevenNodeEvents) {
  KIT_Bottle graph;
  ExpectLines(
      Structure(graph),
      {"nodes 9\n", "  AddToInventoryNode x1: N003\n", "  MethodStepNode x1: M001\n",
       "  RemoveInventoryItemsNode x1: N004\n", "  SaveProgressAndCheckpointNode x1: N008\n",
       "  SetHintAvailableNode x1: N007\n", "  SetPuzzleStateNode x2: N002 N006\n",
       "  ToggleVisibilityNode x2: N001 N005\n", "bindings 5\n",
       "  O001 \"KIT_BottleCap\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On Solved)\n",
       "  O002 \"KIT_BottleLabel\" kind PuzzleItemButton\n",
       "  O003 \"KIT_BottleLabel\" kind PuzzleItemSolvedEvent events PuzzleItemSolvedEvent (On "
       "Solved)\n",
       "  O004 \"KIT_Funnel\"\n", "  O005 \"CindralController\"\n", "variables 1\n",
       "  V001 string KIT_Funnel\n", "per frame:\n",
       "subscriptions: node events 7, scene events 2, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitBottleTest, TwoTapsAndTheDismissalRunTheThreeChainsInOrder) {
  Build();
  // N004 needs a held item to remove; without this the later check that it is gone would pass even
  // if the chain never ran.
  Collect(KIT_Bottle::kSpentItem);
  Logged().Clear();
  Tap(kFirstAt);
  EXPECT_FALSE(Shown(KIT_Bottle::kFirstItem));
  EXPECT_TRUE(second_->IsActive());
  EXPECT_TRUE(Shown(KIT_Bottle::kSecondItem));
  EXPECT_FALSE(inventory_->IsHeld(KIT_Bottle::kReward)) << "nothing else changes";
  EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf());

  Tap(kSecondAt);
  ASSERT_TRUE(second_->IsSolved());
  EXPECT_FALSE(Shown(KIT_Bottle::kSecondItem));
  EXPECT_TRUE(inventory_->IsHeld(KIT_Bottle::kReward));
  // N003 leads on only through On Dismissed, so the third chain waits while this message is up,
  // and the checks below must come before Dismiss.
  EXPECT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "the reward's message";
  // Nothing of the third chain before the message goes.
  EXPECT_FALSE(controller_->IsExaminingItem());
  EXPECT_TRUE(inventory_->IsHeld(KIT_Bottle::kSpentItem));
  EXPECT_TRUE(reward_->IsActive());
  EXPECT_FALSE(HintOn());
  EXPECT_FALSE(Checkpointed(KIT_Bottle::kCheckpoint));

  Dismiss();
  EXPECT_TRUE(controller_->IsExaminingItem());
  EXPECT_FALSE(inventory_->IsHeld(KIT_Bottle::kSpentItem));
  // N006 sets state 0, which is the disabled state, on the level object that carries the reward's
  // name. That object is apart from the inventory item, which the player has just been given.
  EXPECT_EQ(reward_->GetState(), PuzzleItem::kDisabled);
  EXPECT_TRUE(HintOn());
  EXPECT_TRUE(Checkpointed(KIT_Bottle::kCheckpoint));
  // Exactly one, so a dismissal that ran the chain twice would fail here although Checkpointed
  // would still be true.
  EXPECT_EQ(CheckpointCount(KIT_Bottle::kCheckpoint), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved between the two solves, restored in a fresh World: the first item stays hidden and the
// second active, and the rest of the bottle plays on from there without repeating the first.
TEST_F(KitBottleTest, TheStateBetweenTheSolvesComesBackFromASaveAndTheBottlePlaysOn) {
  Build();
  Tap(kFirstAt);
  ASSERT_TRUE(second_->IsActive());
  std::string saved = SavedGameScene();

  Again();
  Build(Controller::kTheGames, saved);
  EXPECT_FALSE(Shown(KIT_Bottle::kFirstItem));
  EXPECT_TRUE(second_->IsActive());
  EXPECT_TRUE(first_->IsSolved());
  // The save was made before this item was collected, so the restored game does not hold it and
  // N004 would have nothing to remove.
  Collect(KIT_Bottle::kSpentItem);
  Tap(kSecondAt);
  Dismiss();
  EXPECT_TRUE(Checkpointed(KIT_Bottle::kCheckpoint));
  EXPECT_FALSE(inventory_->IsHeld(KIT_Bottle::kSpentItem));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(KitBottleTest, WhatEachGapOrAnOutOfOrderSolveLeavesOfTheBottle) {
  // One flag, spent_removed, answers for four results because N004, N006, N007 and N008 are linked
  // in a row behind M001: if M001 passes control on, all four run, otherwise none does.
  struct Case {
    const char* what;
    Controller controller;
    bool reward_held_before;
    const char* error;  // what the one error names, or none
    bool examines;
    bool spent_removed;  // and with it the disabled object, the hint and the checkpoint
  };
  // The last two rows differ in what M001 does. With no object it stops the chain, so nothing is
  // examined and the spent item stays: false, false. With an object but no component it skips its
  // own call and still goes on to N004: false, true.
  const Case cases[] = {
      {"the second solved first still gives the reward", Controller::kTheGames, false, nullptr,
       true, true},
      {"a reward already held shows no message, so nothing follows (the inventory reports it)",
       Controller::kTheGames, true, "KIT_Funnel is already in the inventory", false, false},
      {"no controller object ends the last chain at its first step", Controller::kMissing, false,
       "'KIT_Bottle': step 'M001'", false, false},
      {"a controller object without its controller only skips the examine view, and says so",
       Controller::kWithoutComponent, false, "finds no CindralController on", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.controller);
    Collect(KIT_Bottle::kSpentItem);
    if (c.reward_held_before) Collect(KIT_Bottle::kReward);
    Logged().Clear();
    // The first item is never tapped here, so N002 does not wake the second; the test does it by
    // hand to let the tap solve it out of order.
    second_->SetState(PuzzleItem::kActive);
    Tap(kSecondAt);
    ASSERT_TRUE(second_->IsSolved());
    EXPECT_FALSE(Shown(KIT_Bottle::kSecondItem));
    // True in each row: either N003 gives the reward before M001 is reached, or it was held from
    // the start.
    EXPECT_TRUE(inventory_->IsHeld(KIT_Bottle::kReward));
    EXPECT_TRUE(Shown(KIT_Bottle::kFirstItem)) << "the first item is left alone";
    Dismiss();
    EXPECT_EQ(controller_->IsExaminingItem(), c.examines);
    EXPECT_EQ(inventory_->IsHeld(KIT_Bottle::kSpentItem), !c.spent_removed);
    EXPECT_EQ(reward_->GetState(), c.spent_removed ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    EXPECT_EQ(HintOn(), c.spent_removed);
    EXPECT_EQ(Checkpointed(KIT_Bottle::kCheckpoint), c.spent_removed);
    if (c.error != nullptr) {
      // Exactly one error, so a gap that also upset a later step would show up as a second.
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    } else {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    }
    // Starts a new game for the next row, so that the held items, the hint and the checkpoint of
    // this one cannot decide its results.
    Again();
  }
}

TEST_F(KitBottleTest, EachSolveRunsItsChainAgainAndAMissingFirstItemStartsNothing) {
  Build();
  Tap(kFirstAt);
  // Undoes by hand what the first tap did: the second item is disabled, the first unsolved and
  // shown again. Only then can the checks after the next tap tell a repeated chain from the traces
  // of the first run.
  second_->SetState(PuzzleItem::kDisabled);
  first_->Unsolve();
  Item<VisibilityController>(KIT_Bottle::kFirstItem)
      ->SetVisibleForReason(true, VisibilityReason::kScript);
  Tap(kFirstAt);
  EXPECT_TRUE(first_->IsSolved());
  EXPECT_FALSE(Shown(KIT_Bottle::kFirstItem)) << "hidden again";
  EXPECT_TRUE(second_->IsActive()) << "and the second woken again";

  Again();
  // With the first item gone, O001 has no source for On Solved, so N001 and N002 are never started
  // and the second item keeps the disabled state that Build defined for it.
  Build(Controller::kTheGames, {},
        [](LevelSkeleton& skeleton) { skeleton.LeaveOut(KIT_Bottle::kFirstItem); });
  Step(30);
  EXPECT_EQ(second_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
