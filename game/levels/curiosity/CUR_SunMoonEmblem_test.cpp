// The sun-and-moon emblem on its skeleton scene: the solve by a real tap, the pause and the
// clip behind the input block, the two messages strictly in turn, the examine view kept open
// but free to leave, the removal, the hints in order and the checkpoint; a second solve, and
// the gaps that end the chain.
#include "game/levels/curiosity/CUR_SunMoonEmblem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/levels/curiosity/CuriosityData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using E = CUR_SunMoonEmblem;
constexpr float kClipSeconds = 0.5f;
constexpr const char* kExamined = "CUR_EmblemCase";

class CurSunMoonEmblemTest : public testing::CuriosityGraphTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::function<void()>& before_start = nullptr, bool second_known = true) {
    Define(E::kEmblem, PuzzleItem::kActive);
    for (const char* item : {E::kFirstItem, E::kRemovedItem, kExamined}) DefineItem(item);
    if (second_known) DefineItem(E::kSecondItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kCuriosityInventoryHost);  // the game's own
    skeleton_->Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, object.Name()), false);
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<CUR_SunMoonEmblemComponent, CUR_SunMoonEmblem>(
        *skeleton_, [&](engine::GameObject&) {
          if (engine::GameObject* lid = skeleton_->Find(E::kAnimated)) {
            lid_ = GiveClip(lid, E::kOpeningClip, kClipSeconds);
            lid->AddComponent<AnimationSaver>();
          }
          if (before_start) before_start();
        });
    emblem_ = Item<PuzzleItemButton>(E::kEmblem);
    Step();
    Collect(E::kRemovedItem);
    Collect(kExamined);
    Logged().Clear();
  }
  bool HintOn(const char* name) const {
    return hints_->IsHintAvailable(Item<HintLink>(name));
  }
  bool Held(const char* item) const { return inventory_->IsHeld(item); }
  bool PromptShown() const { return prompt_->GetGameObject()->ActiveSelf(); }

  std::unique_ptr<LevelSkeleton> skeleton_;
  CUR_SunMoonEmblemComponent* component_ = nullptr;
  PuzzleItemButton* emblem_ = nullptr;
  engine::Animation* lid_ = nullptr;
};

TEST_F(CurSunMoonEmblemTest, TheGraphHasItsSevenNodesThreeStepsAndSevenBindings) {
  CUR_SunMoonEmblem graph;
  ExpectLines(Structure(graph),
              {"nodes 10\n", "  WaitNode x1: N001\n", "  PlaySavedAnimationNode x1: N002\n",
               "  AddToInventoryNode x2: N003 N004\n", "  RemoveInventoryItemsNode x1: N005\n",
               "  SetHintAvailableNode x1: N006\n", "  SaveProgressAndCheckpointNode x1: N007\n",
               "  MethodStepNode x3: M001 M002 M003\n", "bindings 7\n",
               "  O001 \"CUR_SunMoonEmblem\" kind PuzzleItemButton events PuzzleItemSolvedEvent "
               "(On Solved)\n",
               "  O002 \"CUR_SunMoonEmblemLid\" kind Animation\n",
               "  O003 \"Inventory\" kind InventoryManager\n",
               "  O005 \"Inventory\" kind InventoryManager\n",
               "  O006 \"CUR_IronLatch\" kind HintLink\n",
               "  O007 \"CUR_SunMoonHintB\" kind HintLink\n", "variables 0\n",
               "per frame: N002 N001*\n",
               "subscriptions: node events 3, scene events 1, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CurSunMoonEmblemTest, TheSolveOpensTheEmblemAndHandsOverTwoItemsOneMessageAtATime) {
  Build();
  // The emblem is worked inside the examine view of its case (the view takes the touches, so
  // the solve is reported as the case's own item would report it).
  inventory_->ExamineItem(kExamined);
  Step();
  ASSERT_TRUE(inventory_->IsExamining());
  emblem_->ItemSolved();
  int most = 0;
  int frames = FramesUntil([&] { return lid_->IsPlaying(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, E::kPause, 2 * kFrameTime);
  EXPECT_EQ(most, 1) << "input held through the pause";
  EXPECT_EQ(Blocks(), 1) << "and through the clip";
  FramesUntil([&] { return PromptShown(); });
  EXPECT_TRUE(Held(E::kFirstItem));
  EXPECT_FALSE(Held(E::kSecondItem)) << "the second waits for the first message";
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(Blocks(), 0);

  DismissPrompt();
  EXPECT_TRUE(Held(E::kSecondItem));
  EXPECT_TRUE(PromptShown());
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  EXPECT_TRUE(Held(E::kRemovedItem));
  EXPECT_FALSE(Checkpointed(E::kCheckpoint));

  DismissPrompt();
  // The view was asked to close while leaving it was still forbidden: it stays open, and may
  // now be left.
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_FALSE(Held(E::kRemovedItem));
  EXPECT_TRUE(HintOn(E::kFirstHint));
  EXPECT_TRUE(HintOn(E::kSecondHint));
  EXPECT_TRUE(Checkpointed(E::kCheckpoint));
  inventory_->ExitExamine();
  Step();
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CurSunMoonEmblemTest, ASecondSolveRunsTheWholeChainAgain) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(emblem_->IsSolved());
  StepSeconds(E::kPause + kClipSeconds + 0.1f);
  DismissPrompt();
  DismissPrompt();
  ASSERT_EQ(CheckpointCount(E::kCheckpoint), 1);
  inventory_->RemoveItem(E::kFirstItem);
  inventory_->RemoveItem(E::kSecondItem);
  Step();
  emblem_->Unsolve();
  emblem_->ItemSolved();
  StepSeconds(E::kPause + kClipSeconds + 0.1f);
  EXPECT_TRUE(Held(E::kFirstItem));
  DismissPrompt();
  EXPECT_TRUE(Held(E::kSecondItem));
  DismissPrompt();
  EXPECT_EQ(CheckpointCount(E::kCheckpoint), 2);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// What each gap leaves, and the error it names: a lid without its object never finishes its
// clip; an item the table lacks is skipped and nothing follows it; an inventory object without
// its manager skips the steps that call it; no inventory object ends the chain at the first such
// step.
TEST_F(CurSunMoonEmblemTest, EachGapEndsTheChainWhereTheLevelSaysOrSkipsTheCall) {
  struct Case {
    const char* what;
    const char* left_out;
    bool second_known;
    bool inventory_elsewhere;
    bool bare_host;
    bool first_held;
    bool checkpoint;
    int errors;
    const char* error;
  };
  const Case cases[] = {
      // First: a later case's game would already know the item.
      {"an unknown second item", nullptr, false, false, false, true, false, 1,
       "no inventory item 'CUR_MoonDisc' is defined"},
      {"no lid", E::kAnimated, true, false, false, false, false, 0, nullptr},
      // Each of the three calls on the manager says it is skipped.
      {"an inventory object without its manager", nullptr, true, true, true, true, true, 3,
       "step 'M003' finds no InventoryManager on 'Inventory'"},
      {"no inventory object", nullptr, true, true, false, false, false, 1,
       "'CUR_SunMoonEmblem': step 'M001'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(
        [&](LevelSkeleton& skeleton) {
          if (c.left_out != nullptr) skeleton.LeaveOut(c.left_out);
        },
        [&] {
          if (c.inventory_elsewhere) inventory_->GetGameObject()->SetName("ElsewhereInventory");
          if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kCuriosityInventoryHost);
        },
        c.second_known);
    emblem_->ItemSolved();
    StepSeconds(E::kPause + kClipSeconds + 0.2f);
    EXPECT_EQ(Held(E::kFirstItem), c.first_held);
    if (c.first_held) DismissPrompt();
    if (Held(E::kSecondItem)) DismissPrompt();
    StepSeconds(0.5f);
    EXPECT_EQ(Checkpointed(E::kCheckpoint), c.checkpoint);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    if (c.error != nullptr) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    }
    Again();
    lid_ = nullptr;
  }
}

}  // namespace
}  // namespace cindral::levels
