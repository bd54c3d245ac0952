// The cicada on its skeleton scene: the whole completion sequence after a real tap on its
// puzzle, in order and with its waits, the hint reached by its object and by its scene and name
// (also with the garden, which holds the hint object, not loaded), the reruns of every solve, a save after the checkpoint, and
// the run that stops in the examine view when the camera point is missing.
#include "game/levels/japan/JPN_Cicada.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

constexpr float kClipSeconds = 0.5f;
const engine::Vector3 kGivenPosition{0.3f, -0.2f, 0.7f};

class JpnCicadaTest : public testing::JapanGraphTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string(),
             const std::function<void()>& before_start = nullptr) {
    Define(JPN_Cicada::kPuzzle, PuzzleItem::kActive);
    DefineItem(kGardenHouseItem);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kInventoryHost);  // the game's own
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<JPN_Cicada_Component, JPN_Cicada>(*skeleton_, [&](engine::GameObject&) {
      // The hint object as the garden's scene holds it, that scene loaded beside the cicada.
      if (garden_loaded_)
        engine::GameObject::CreateIn(game_scene_, kGardenFinalItemHint)->AddComponent<HintLink>();
      hints_->AddHint(DirectKey(), false);
      hints_->AddHint(CrossKey(), false);
      if (engine::GameObject* body = skeleton_->Find(JPN_Cicada::kAnimated)) {
        clip_ = GiveClip(body, JPN_Cicada::kClip, kClipSeconds);
        body->AddComponent<AnimationSaver>();
      }
      if (engine::GameObject* giver = skeleton_->Find(JPN_Cicada::kPoseGiver)) {
        giver->GetTransform()->SetLocalPosition(kGivenPosition);
        giver->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 40, 0));
      }
      if (before_start) before_start();
      if (!saved.empty()) LoadGameScene(saved);
    });
    puzzle_ = Item<PuzzleItemButton>(JPN_Cicada::kPuzzle);
    Step();
  }
  static std::string DirectKey() {
    return CrossSceneReference::MakeKey(kGameScene, kGardenFinalItemHint);
  }
  static std::string CrossKey() {
    return CrossSceneReference::MakeKey(kGardenFinalItemHintScene, kGardenFinalItemHint);
  }
  bool Hinted(const std::string& key) const { return hints_->IsHintAvailableByKey(key); }
  int HintSet(const std::string& key) const { return hints_->FindHint(key)->set_index; }
  std::string ItemState() { return inventory_->FindItem(kGardenHouseItem)->state_string; }
  // The cicada item held, as when the garden's final item has handed it over (the examine view
  // itself would take the taps the puzzle needs here).
  void Examine() { Collect(kGardenHouseItem); }
  void Solve() {
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(puzzle_->IsSolved());
  }
  WaitNode* Pause() const { return component_->Graph()->NodeAs<WaitNode>("N002"); }
  engine::Transform* Taker() const {
    return skeleton_->Find(JPN_Cicada::kPoseTaker)->GetTransform();
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  bool garden_loaded_ = true;
  JPN_Cicada_Component* component_ = nullptr;
  PuzzleItemButton* puzzle_ = nullptr;
  engine::Animation* clip_ = nullptr;
};

TEST_F(JpnCicadaTest, TheGraphHasItsEightNodesTwoStepsOneDelayAndEightObjectVariables) {
  JPN_Cicada graph;
  ExpectLines(Structure(graph),
              {"nodes 10\n",
               "  SetInventoryItemStateNode x1: N001\n",
               "  WaitNode x1: N002\n",
               "  SetHintAvailableNode x1: N003\n",
               "  SaveProgressAndCheckpointNode x1: N004\n",
               "  PlaySavedAnimationNode x1: N005\n",
               "  AnimateToPointWithinFaceNode x1: N006\n",
               "  CopyTransformNode x1: N007\n",
               "  SetHintSetNode x1: N008\n",
               "  MethodStepNode x2: M001 M002\n",
               "bindings 8\n",
               "  O001 \"Inventory\" kind InventoryManager\n",
               "  O002 \"JPN_CicadaPuzzle\" kind PuzzleItemButton events PuzzleItem (On Solved, On "
               "UnSolved, LockedTouch)\n",
               "  O003 \"JPN_CicadaBody\" kind Animation\n",
               "  O004 \"GAR_FinalItemSlot\" elsewhere\n",
               "  O005 \"JPN_CicadaCameraPoint\"\n",
               "  O006 \"JPN_CicadaShell\"\n",
               "  O007 \"JPN_CicadaShellPose\"\n",
               "  O008 \"Inventory\"\n",
               "variables 0\n",
               "per frame: N005 N002*\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each wait ends before the next step: the pose and the closed exit at once, the camera after
// the 1 s pause, the clip on the camera's arrival, then the item, the hints, the exit and the
// save, in that order, with input blocked throughout.
TEST_F(JpnCicadaTest, ASolveRunsTheWholeSequenceInOrderAndEndsWithTheExitOpenAndASave) {
  Build();
  Examine();
  Solve();
  EXPECT_FALSE(inventory_->ExamineExitAllowed()) << "forbidden at once";
  EXPECT_TRUE(engine::Vector3::Distance(Taker()->LocalPosition(), kGivenPosition) < 1e-4f)
      << "the pose copied at once";
  EXPECT_TRUE(Pause()->HoldsBlock());
  int most = 0;
  int frames = FramesUntil([&] { return !driver_->IsIdle(); }, &most);
  EXPECT_NEAR(frames * kFrameTime, JPN_Cicada::kPause, 2 * kFrameTime);
  EXPECT_FALSE(clip_->IsPlaying()) << "the clip waits for the camera";
  FramesUntil([&] { return clip_->IsPlaying(); });
  EXPECT_TRUE(driver_->IsIdle()) << "the camera has arrived";
  EXPECT_TRUE(ItemState().empty()) << "the item waits for the clip";
  EXPECT_FALSE(Hinted(DirectKey()));
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  EXPECT_GE(Blocks(), 1);
  FramesUntil([&] { return Checkpointed(JPN_Cicada::kCheckpoint); });
  EXPECT_EQ(ItemState(), JPN_Cicada::kNewState);
  for (const std::string& key : {DirectKey(), CrossKey()}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(Hinted(key));
    EXPECT_EQ(HintSet(key), JPN_Cicada::kHintSet);
  }
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(CheckpointCount(JPN_Cicada::kCheckpoint), 1);
  Step();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The garden not loaded, as while the Japanese area is played: the cicada's own scene holds no
// object of the hint's name, the start misses none, and the scene-and-name key is still reached,
// without a word.
TEST_F(JpnCicadaTest, WithoutTheHintObjectTheHintIsReachedByItsSceneAndName) {
  garden_loaded_ = false;
  Build();
  EXPECT_EQ(engine::GameObject::Find(kGardenFinalItemHint), nullptr);
  Examine();
  Solve();
  FramesUntil([&] { return Checkpointed(JPN_Cicada::kCheckpoint); });
  EXPECT_TRUE(Hinted(CrossKey()));
  EXPECT_EQ(HintSet(CrossKey()), JPN_Cicada::kHintSet);
  EXPECT_FALSE(Hinted(DirectKey()));
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Not guarded: solved, unsolved and solved again runs it all a second time; the unsolve alone
// does nothing. Without the item in the inventory the state step changes nothing.
TEST_F(JpnCicadaTest, EverySolveRunsTheSequenceAgainAndAnUnsolveAloneDoesNothing) {
  Build();
  Solve();
  FramesUntil([&] { return Checkpointed(JPN_Cicada::kCheckpoint); });
  EXPECT_FALSE(inventory_->IsHeld(kGardenHouseItem)) << "not held: the state step skips it";
  EXPECT_EQ(CheckpointCount(JPN_Cicada::kCheckpoint), 1);
  puzzle_->Unsolve();
  StepSeconds(3.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(CheckpointCount(JPN_Cicada::kCheckpoint), 1);
  Solve();
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  StepSeconds(4.0f);
  EXPECT_EQ(CheckpointCount(JPN_Cicada::kCheckpoint), 2);
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A second solve while the pause counts restarts it: the camera moves once, at the end of the
// new countdown, and the sequence ends once. Input is blocked then, so the solve comes from the
// item itself, as a scripted solve would.
TEST_F(JpnCicadaTest, ASecondSolveDuringThePauseRestartsItAndTheSequenceEndsOnce) {
  Build();
  Solve();
  StepSeconds(0.5f);
  puzzle_->Unsolve();
  puzzle_->ItemSolved();
  int frames = FramesUntil([&] { return !driver_->IsIdle(); });
  EXPECT_NEAR(frames * kFrameTime, JPN_Cicada::kPause, 2 * kFrameTime);
  StepSeconds(4.0f);
  EXPECT_EQ(CheckpointCount(JPN_Cicada::kCheckpoint), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the checkpoint, restored in a fresh World: the item's state and the hint come
// back from their owners, and nothing runs again.
TEST_F(JpnCicadaTest, SavedAfterTheCheckpointTheRestoreReplaysNothing) {
  Build();
  Examine();
  Solve();
  FramesUntil([&] { return Checkpointed(JPN_Cicada::kCheckpoint); });
  Step(2);
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  StepSeconds(3.0f);
  EXPECT_EQ(ItemState(), JPN_Cicada::kNewState);
  EXPECT_FALSE(clip_->IsPlaying());
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(CheckpointCount(JPN_Cicada::kCheckpoint), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The level must hold every object the graph names in its own scene: the run needs its camera
// point, and without it the run stops after the pause with an error, the examine view left
// closed to the player.
TEST_F(JpnCicadaTest, TheSceneHoldsEveryNamedObjectAndWithoutTheCameraPointTheRunStopsThere) {
  Build();
  for (const char* name : {JPN_Cicada::kPuzzle, JPN_Cicada::kAnimated, JPN_Cicada::kCameraPoint,
                           JPN_Cicada::kPoseTaker, JPN_Cicada::kPoseGiver})
    EXPECT_NE(skeleton_->Find(name), nullptr) << name;
  EXPECT_EQ(skeleton_->Find(kGardenFinalItemHint), nullptr) << "the garden's to hold";
  Again();

  Build([](LevelSkeleton& skeleton) { skeleton.LeaveOut(JPN_Cicada::kCameraPoint); });
  Examine();
  Solve();
  StepSeconds(3.0f);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'JPN_Cicada': step 'N006'"))
      << Logged().Dump();
  EXPECT_FALSE(clip_->IsPlaying());
  EXPECT_FALSE(Checkpointed(JPN_Cicada::kCheckpoint));
  EXPECT_FALSE(inventory_->ExamineExitAllowed()) << "left forbidden: the level must hold the point";
  EXPECT_EQ(Blocks(), 0);
}

// Objects whose absence only skips their step: no inventory-manager object (the exit calls), no
// pose objects (the copy), no animated object (the clip, which then never ends the run).
TEST_F(JpnCicadaTest, AMissingPoseObjectOnlySkipsTheCopy) {
  for (const char* left_out : {JPN_Cicada::kPoseTaker, JPN_Cicada::kPoseGiver}) {
    SCOPED_TRACE(left_out);
    Build([&](LevelSkeleton& skeleton) { skeleton.LeaveOut(left_out); });
    Examine();
    Solve();
    FramesUntil([&] { return Checkpointed(JPN_Cicada::kCheckpoint); });
    EXPECT_TRUE(Checkpointed(JPN_Cicada::kCheckpoint));
    EXPECT_TRUE(inventory_->ExamineExitAllowed());
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The inventory manager's object: without its manager both exit calls are skipped, each with an
// error naming what it lacks, and the run goes on to its save; missing altogether, the first call
// ends the run with an error naming it.
TEST_F(JpnCicadaTest, TheExitCallsWithoutTheirManagerAreSkippedAndWithoutTheirObjectEndTheRun) {
  struct Case {
    const char* what;
    bool bare_host;
    const char* error;
    int errors;
    bool saved;
  };
  const Case cases[] = {
      {"an inventory-manager object without its manager", true,
       "step 'M002' finds no InventoryManager", 2, true},
      {"no inventory-manager object", false, "'JPN_Cicada': step 'M001'", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(nullptr, std::string(), [&] {
      inventory_->GetGameObject()->SetName("ElsewhereInventory");
      if (c.bare_host) engine::GameObject::CreateIn(game_scene_, kInventoryHost);
    });
    Solve();
    StepSeconds(4.0f);
    EXPECT_EQ(Checkpointed(JPN_Cicada::kCheckpoint), c.saved);
    EXPECT_TRUE(inventory_->ExamineExitAllowed()) << "the manager itself never told";
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
