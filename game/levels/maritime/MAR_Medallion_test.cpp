// The maritime medallion on its skeleton scene: the opening wakes the pickup, a real tap takes
// it and a tap dismisses its message (examine, the item's state, the hint, the save), and every
// placement solve copies the mark's local pose; each gap ends only what needs it.
#include "game/levels/maritime/MAR_Medallion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

using engine::Vector3;
// Shared by the builder that places the pickup and the taps aimed at it, so the two cannot drift
// apart.
const Vector3 kPickupAt = LevelSkeleton::ItemPosition(5);

// Builds the medallion's scene with the pickup asleep and the hint withheld, so a test that later
// sees either one changed knows the graph did it. The helpers act through taps and read results
// back from the inventory and the hints.
class MarMedallionTest : public testing::MaritimeGraphTest {
 protected:
  // The state definitions come first, because the skeleton and the pickup's builder look them up
  // by name. shape may alter the skeleton before the graph is built from it, and before_start runs
  // inside BuildGraph, when the scene's objects can still be renamed or added. Both may be left
  // null.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::function<void()>& before_start = nullptr) {
    Define(MAR_Medallion::kOpening, PuzzleItem::kActive);
    Define(MAR_Medallion::kPickup, PuzzleItem::kDisabled);
    for (const char* placement : MAR_Medallion::kPlacements) Define(placement, PuzzleItem::kActive);
    DefineItem(maritime::kMedallionExamined);
    DefineItem(maritime::kMedallionItem);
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
      pickup->SetItemName(maritime::kMedallionExamined);
    });
    // The hint is registered as unavailable under the scene and object name, so HintOffered starts
    // false and turns true only when something offers it.
    skeleton_->Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, object.Name()), false);
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<MAR_MedallionComponent, MAR_Medallion>(
        *skeleton_, [&](engine::GameObject&) {
          if (before_start) before_start();
        });
    ArrangeButtons(*skeleton_);
    pickup_ = Item<InventoryItemPickup>(MAR_Medallion::kPickup);
    Step();
  }

  // The position is read at the time of the tap, so an item that has been moved is still hit. The
  // extra step gives the solve's chain a frame to run.
  void TapItem(const char* name) {
    Tap(skeleton_->Find(name)->GetTransform()->Position());
    Step();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
  // checks still run and may fail as well.
  void Open() {
    TapItem(MAR_Medallion::kOpening);
    ASSERT_TRUE(Item<PuzzleItemButton>(MAR_Medallion::kOpening)->IsSolved());
  }
  // The pickup touched, the message dismissed.
  void Take() {
    Tap(kPickupAt);
    ASSERT_TRUE(inventory_->IsHeld(maritime::kMedallionExamined));
    DismissPrompt();
  }
  // "(none)" keeps an item that is not held apart from a held item whose state is empty.
  std::string ItemState() {
    InventoryEntry* entry = inventory_->FindItem(maritime::kMedallionItem);
    return entry != nullptr ? entry->state_string : "(none)";
  }
  bool HintOffered() {
    HintLink* link = Item<HintLink>(maritime::kMedallionHintObject);
    return link != nullptr && hints_->IsHintAvailable(link);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  MAR_MedallionComponent* component_ = nullptr;
  InventoryItemPickup* pickup_ = nullptr;
};

// The counts follow from the constructor. Five nodes and two method steps make 7. The 14 scene
// events are 2 from the opening, 4 from the pickup and 2 from each of the four placements: 2 + 4 +
// 8. A new binding with events changes the last line as well as the binding count.
TEST_F(MarMedallionTest, TheGraphHasItsFiveNodesTwoMethodStepsAndNoPerFrameWork) {
  MAR_Medallion graph;
  const std::string dump = Structure(graph);
  ExpectLines(
      dump,
      {"nodes 7\n", "  SetPuzzleStateNode x1: N001\n", "  SetInventoryItemStateNode x1: N002\n",
       "  SetHintAvailableNode x1: N003\n", "  SaveProgressAndCheckpointNode x1: N004\n",
       "  CopyTransformNode x1: N005\n", "  MethodStepNode x2: M001 M002\n", "bindings 12\n",
       "  O001 \"MAR_MedallionCase\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved, On Unsolved)\n",
       "  O002 \"MAR_MedallionPickup\" kind InventoryItemPickup events InventoryItemPickup (On "
       "Message Dimissed, On Solved, On UnSolved, LockedTouch)\n",
       "  O003 \"MAR_MedallionPickup\"\n", "  O004 \"DOL_Receiver065\" kind HintLink\n",
       "  O005 \"MAR_MedallionMark\"\n", "  O006 \"MAR_MedallionSeat\"\n",
       "  O010 \"MAR_MedallionPlacement4\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved, On Unsolved)\n",
       "  O011 \"Inventory\" kind InventoryManager\n", "  O012 \"Inventory\"\n", "variables 0\n",
       "subscriptions: node events 0, scene events 14, shared events 0\n"});
  EXPECT_EQ(dump.find("per frame: N"), std::string::npos) << "no per-frame work\n" << dump;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarMedallionTest, TheOpeningWakesThePickupAndTheDismissedMessageExaminesSetsOffersAndSaves) {
  Build();
  // Held beforehand, since the state is set on an item in the inventory; without it ItemState
  // would stay at "(none)".
  Collect(maritime::kMedallionItem);
  ASSERT_FALSE(pickup_->IsActive());
  Open();
  EXPECT_TRUE(pickup_->IsActive());
  // A bare tap instead of Take, which would dismiss the message too and leave no moment to check
  // what has not happened yet.
  Tap(kPickupAt);
  ASSERT_TRUE(inventory_->IsHeld(maritime::kMedallionExamined));
  // Taken, the message still up: only the refresh has run.
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_NE(ItemState(), maritime::kMedallionItemState);
  EXPECT_FALSE(HintOffered());
  EXPECT_FALSE(Checkpointed(MAR_Medallion::kCheckpoint));
  DismissPrompt();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_EQ(ItemState(), maritime::kMedallionItemState);
  EXPECT_TRUE(HintOffered());
  EXPECT_TRUE(Checkpointed(MAR_Medallion::kCheckpoint));
  // Exactly one, so the message's chain ran once for one dismissal.
  EXPECT_EQ(CheckpointCount(MAR_Medallion::kCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Gives the mark a new local pose in each round, solves a different placement and expects the seat
// to follow, which shows that the copy is neither tied to one placement nor limited to the first
// solve.
TEST_F(MarMedallionTest, EachPlacementSolveCopiesTheMarksLocalPoseAgain) {
  Build();
  // The parent at x 10 makes the mark's local and world positions differ: local (1, 2, 3) is world
  // (11, 2, 3). Without it a world-space copy could pass unnoticed.
  engine::GameObject* holder = engine::GameObject::CreateIn(game_scene_, "Holder");
  holder->GetTransform()->SetPosition({10, 0, 0});
  engine::Transform* mark = skeleton_->Find(MAR_Medallion::kPlaceSource)->GetTransform();
  mark->SetParent(holder->GetTransform(), false);
  engine::Transform* seat = skeleton_->Find(MAR_Medallion::kPlaceTarget)->GetTransform();
  const Vector3 marks[] = {{1, 2, 3}, {0, 1, 0}, {4, 0, 0}, {2, 2, 2}};
  // Every placement is used once, out of label order: the first round taps kPlacements[2], the
  // last kPlacements[1].
  const int order[] = {2, 0, 3, 1};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    mark->SetLocalPosition(marks[i]);
    // The angles are 30, 60, 90 and 120 degrees, so a rotation left from the round before is 30
    // degrees off and fails the 0.01 limit.
    mark->SetLocalRotation(engine::Quaternion::Euler(0, 30.0f * static_cast<float>(i + 1), 0));
    // None of the marks is at zero, so after this reset a matching position can only come from
    // this round's copy.
    seat->SetLocalPosition({0, 0, 0});
    TapItem(MAR_Medallion::kPlacements[order[i]]);
    EXPECT_EQ(seat->LocalPosition(), marks[i]);
    EXPECT_LT(engine::Quaternion::Angle(seat->LocalRotation(), mark->LocalRotation()), 0.01f);
  }
  EXPECT_FALSE(pickup_->IsActive()) << "placements do not touch the pickup";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Unsolves, the pickup's locked touch and a state-less item change nothing.
TEST_F(MarMedallionTest, UnsolvesAndLockedTouchesDoNothingAndAnUnheldItemIsNotHandedOver) {
  Build();
  auto* opening = Item<PuzzleItemButton>(MAR_Medallion::kOpening);
  // Marked as solved first, so that Unsolve has a solved state to leave. The graph hears On
  // Unsolved but links nothing to it.
  opening->SetSolvedFlag();
  opening->Unsolve();
  // Locked, the pickup answers the tap with its locked touch instead of being taken. The 30 frames
  // after it leave time for a wrongly linked chain to show.
  pickup_->SetState(PuzzleItem::kLocked);
  Tap(kPickupAt);
  Step(30);
  EXPECT_FALSE(pickup_->IsActive());
  EXPECT_FALSE(inventory_->IsHeld(maritime::kMedallionExamined));
  // Taken without the doll's house item held: it is not handed over, the rest runs.
  pickup_->SetState(PuzzleItem::kActive);
  Take();
  // Setting the state of an item that is not held does not add it, and the chain still goes on to
  // the hint and the save.
  EXPECT_FALSE(inventory_->IsHeld(maritime::kMedallionItem));
  EXPECT_TRUE(HintOffered());
  EXPECT_TRUE(Checkpointed(MAR_Medallion::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A missing inventory object ends each method step's chain with an error naming the graph and
// the step; without its manager only the method steps are skipped, each with its error.
TEST_F(MarMedallionTest, AMissingInventoryObjectEndsTheMessageChainAtTheExamine) {
  // errors counts one for M002 at the take and one for M001 at the dismissal. rest_runs tells
  // whether the item's state, the hint and the save still follow the failed examine.
  struct Case {
    const char* what;
    bool bare_host;
    int errors;
    bool rest_runs;
  };
  // With no object of that name the variable is empty and the chain ends at M001. With a bare
  // object the variable is filled, so the step reports its error and passes control on. Both rows
  // give 2 errors, and only rest_runs tells them apart.
  const Case cases[] = {{"no inventory object", false, 2, false},
                        {"an inventory object without its manager", true, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(nullptr, [&] {
      // Renamed, not destroyed: the graph no longer finds it by name, while the test can still
      // collect items, take the pickup and read the inventory through inventory_.
      inventory_->GetGameObject()->SetName("ElsewhereInventory");
      if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kInventoryHost);
    });
    Collect(maritime::kMedallionItem);
    Open();
    Take();
    EXPECT_FALSE(inventory_->IsExamining());
    EXPECT_EQ(ItemState() == maritime::kMedallionItemState, c.rest_runs);
    EXPECT_EQ(HintOffered(), c.rest_runs);
    EXPECT_EQ(Checkpointed(MAR_Medallion::kCheckpoint), c.rest_runs);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    if (c.errors > 0) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'MAR_Medallion': step 'M002'"))
          << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'MAR_Medallion': step 'M001'"))
          << Logged().Dump();
    }
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
