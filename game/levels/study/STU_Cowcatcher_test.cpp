// The cowcatcher on its skeleton scene: its solve with a finger still on the item, the copy in
// local space, the item's state, the hint and the checkpoint; an unsolve does nothing.
#include "game/levels/study/STU_Cowcatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/StudyData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

const engine::Vector3 kFitAt{1, 2, 3};
const engine::Vector3 kRigAt{5, 5, 5};

class StuCowcatcherTest : public testing::StudyGraphTest {
 protected:
  void Build(bool item_known = true) {
    Define(STU_Cowcatcher::kPuzzle, PuzzleItem::kActive);
    if (item_known) DefineItem(STU_Cowcatcher::kItem, "Loose");
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    component_ = BuildGraph<STU_CowcatcherComponent, STU_Cowcatcher>(
        *skeleton_, [&](engine::GameObject&) {
          hints_->AddHint(std::string(kStudyScene) + "::" + STU_Cowcatcher::kHintTarget, false);
          // The fit point sits under a rig, so that its local placement is not its world one.
          engine::GameObject* rig = engine::GameObject::CreateIn(game_scene_, "Rig");
          rig->GetTransform()->SetPosition(kRigAt);
          engine::Transform* source = skeleton_->Find(STU_Cowcatcher::kSource)->GetTransform();
          source->SetParent(rig->GetTransform());
          source->SetLocalPosition(kFitAt);
          source->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        });
    if (item_known) Collect(STU_Cowcatcher::kItem);
    puzzle_ = Item<PuzzleItemButton>(STU_Cowcatcher::kPuzzle);
    touch_ = Item<TouchInterface>(STU_Cowcatcher::kPuzzle);
    Step();  // the solved-event component added at the graph's start hooks up in its own
    Logged().Clear();
  }
  engine::Transform* Fitted() const {
    return skeleton_->Find(STU_Cowcatcher::kDestination)->GetTransform();
  }
  bool HintAvailable() const {
    return hints_->IsHintAvailableInScene(kStudyScene, STU_Cowcatcher::kHintTarget);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  STU_CowcatcherComponent* component_ = nullptr;
  PuzzleItemButton* puzzle_ = nullptr;
  TouchInterface* touch_ = nullptr;
};

TEST_F(StuCowcatcherTest, TheGraphHasItsFourNodesOneStepAndHearsOnlyTheSolve) {
  STU_Cowcatcher graph;
  ExpectLines(Structure(graph),
              {"nodes 5\n", "  CopyTransformNode x1: N001\n",
               "  SetInventoryItemStateNode x1: N002\n", "  SetHintAvailableNode x1: N003\n",
               "  SaveProgressAndCheckpointNode x1: N004\n", "  MethodStepNode x1: M001\n",
               "bindings 3\n",
               "  O001 \"STU_Cowcatcher\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
               "Solved)\n",
               "  O002 \"STU_CowcatcherFitted\"\n", "  O003 \"STU_CowcatcherFitPoint\"\n",
               "variables 1\n", "  V001 string STU_CowcatcherItem\n",
               "subscriptions: node events 0, scene events 1, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Solved under a finger that stays down: the finger is let go before anything moves, so its
// lift reaches the item no more; the fitted part takes the fit point's local placement.
TEST_F(StuCowcatcherTest, TheSolveLetsGoOfTheFingerThenFitsThePartSetsTheStateOffersTheHintAndSaves) {
  Build();
  puzzle_->SetSolveOnTouch(true);
  int ends = 0;
  engine::ScopedSubscription heard =
      touch_->TouchEnded.Add([&](engine::Object*, const EventArgs&) { ++ends; });
  Touches().TouchDown(0, ScreenOf(LevelSkeleton::ItemPosition(0)));
  FramesUntil([&] { return puzzle_->IsSolved(); }, nullptr, 10);
  ASSERT_TRUE(puzzle_->IsSolved());
  EXPECT_EQ(touch_->TouchCount(), 0) << "the finger still down is let go";
  EXPECT_TRUE((Fitted()->LocalPosition() - kFitAt).Magnitude() < 1e-4f);
  EXPECT_TRUE((Fitted()->Position() - (kRigAt + kFitAt)).Magnitude() > 1.0f) << "not the world";
  EXPECT_NEAR(Fitted()->LocalRotation().EulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(inventory_->FindItem(STU_Cowcatcher::kItem)->state_string, STU_Cowcatcher::kItemState);
  EXPECT_TRUE(HintAvailable());
  EXPECT_TRUE(Checkpointed(STU_Cowcatcher::kCheckpoint));
  Touches().TouchUp(0);
  Step(2);
  EXPECT_EQ(ends, 0) << "its lift reaches the item no more";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(StuCowcatcherTest, EachSolveRepeatsTheReactionAndAnUnsolveDoesNothing) {
  Build();
  puzzle_->ItemSolved();
  Fitted()->SetLocalPosition({0, 0, 0});
  puzzle_->Unsolve();
  Step();
  EXPECT_TRUE(Fitted()->LocalPosition().Magnitude() < 1e-4f) << "the unsolve moves nothing";
  EXPECT_EQ(CheckpointCount(STU_Cowcatcher::kCheckpoint), 1);
  puzzle_->ItemSolved();
  EXPECT_TRUE((Fitted()->LocalPosition() - kFitAt).Magnitude() < 1e-4f);
  EXPECT_EQ(CheckpointCount(STU_Cowcatcher::kCheckpoint), 2);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(StuCowcatcherTest, AnItemTheInventoryDoesNotKnowIsLeftAloneAndTheRestRuns) {
  Build(/*item_known=*/false);
  puzzle_->ItemSolved();
  EXPECT_FALSE(inventory_->HasItem(STU_Cowcatcher::kItem));
  EXPECT_TRUE(HintAvailable()) << Logged().Dump();
  EXPECT_TRUE(Checkpointed(STU_Cowcatcher::kCheckpoint));
  // The item the inventory does not know is named.
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no inventory item 'STU_CowcatcherItem'"))
      << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
