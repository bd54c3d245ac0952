// The inro on its skeleton scene: both stages after real taps on its two puzzles, timed by the
// delays' own countdowns (the sliders' speeds at 0.5, 0.9 and 1.3 s, slider 3 first, the second
// clip at 2.1 s), input and the examine exit held closed through stage 2, a save after the
// checkpoint, and what each gap in the level leaves undone.
#include "game/levels/japan/JPN_Inro.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/JPN_ShelvesData.h"
#include "game/levels/japan/JapanData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

constexpr float kFirstClipSeconds = 0.4f;
constexpr float kSecondClipSeconds = 0.5f;

class JpnInroTest : public testing::JapanGraphTest {
 protected:
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string()) {
    Define(JPN_Inro::kFirstPuzzle, PuzzleItem::kActive);
    Define(JPN_Inro::kSecondPuzzle, PuzzleItem::kActive);
    for (const char* name : JPN_Inro::kSliders) Define(name, PuzzleItem::kDisabled);
    for (const char* name : JPN_Inro::kPieces) Define(name, PuzzleItem::kDisabled);
    DefineItem(JPN_Inro::kInro);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kInventoryHost);  // the game's own
    // Out of the taps' way: the graph only cancels their touches and writes their speed.
    skeleton_->Kind("PuzzleItemCollidingSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 5});
      object.AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.3f});
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemCollidingSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetAxis({1, 0, 0});
      slider->SetLength(1.0f);
    });
    if (shape) shape(*skeleton_);
    component_ = BuildGraph<JPN_Inro_Component, JPN_Inro>(*skeleton_, [&](engine::GameObject&) {
      if (engine::GameObject* inro = skeleton_->Find(JPN_Inro::kInro)) {
        inro_ = GiveClip(inro, JPN_Inro::kFirstClip, kFirstClipSeconds);
        GiveClip(inro, JPN_Inro::kSecondClip, kSecondClipSeconds);
        inro->AddComponent<AnimationSaver>();
      }
      if (engine::GameObject* second = skeleton_->Find(JPN_Inro::kSecondPuzzle))
        second->AddComponent<HintLink>();
      hints_->AddHint(SecondKey(), false);
      hints_->AddHint(ShelvesKey(), false);
      if (!saved.empty()) LoadGameScene(saved);
    });
    first_ = Item<PuzzleItemButton>(JPN_Inro::kFirstPuzzle);
    second_ = Item<PuzzleItemButton>(JPN_Inro::kSecondPuzzle);
    Step();
  }
  static std::string SecondKey() {
    return CrossSceneReference::MakeKey(kGameScene, JPN_Inro::kSecondPuzzle);
  }
  static std::string ShelvesKey() {
    return CrossSceneReference::MakeKey(japan::kJapanScene, shelves::kObjects[1].name);
  }
  bool Hinted(const std::string& key) const { return hints_->IsHintAvailableByKey(key); }
  PuzzleItemCollidingSlider* Slider(int k) const {
    return Item<PuzzleItemCollidingSlider>(JPN_Inro::kSliders[k]);
  }
  // The six inner pieces' states, sliders first.
  std::array<int, 6> Pieces() const {
    std::array<int, 6> states{};
    for (int k = 0; k < 3; ++k) {
      states[k] = Slider(k)->GetState();
      states[3 + k] = Item<PuzzleItem>(JPN_Inro::kPieces[k])->GetState();
    }
    return states;
  }
  static std::array<int, 6> All(int state) { return {state, state, state, state, state, state}; }
  std::string InroState() { return inventory_->FindItem(JPN_Inro::kInro)->state_string; }
  void StageOne() {
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(first_->IsSolved());
    FramesUntil([&] { return Hinted(SecondKey()); });
    Step(2);
  }
  void StageTwo() {
    Tap(LevelSkeleton::ItemPosition(1));
    ASSERT_TRUE(second_->IsSolved());
    FramesUntil([&] { return Checkpointed(JPN_Inro::kCheckpoint); });
    Step(2);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  JPN_Inro_Component* component_ = nullptr;
  PuzzleItemButton* first_ = nullptr;
  PuzzleItemButton* second_ = nullptr;
  engine::Animation* inro_ = nullptr;
};

TEST_F(JpnInroTest, TheGraphHasItsEighteenNodesFiveDelaysThreeSpeedWritesAndTwelveNames) {
  JPN_Inro graph;
  ExpectLines(
      Structure(graph),
      {"nodes 23\n",
       "  WaitNode x5: N001 N006 N007 N008 N012\n",
       "  AnimateToPointWithinFaceNode x2: N002 N013\n",
       "  PlaySavedAnimationNode x2: N003 N014\n",
       "  SetPuzzleStateNode x2: N004 N015\n",
       "  SetHintAvailableNode x2: N005 N017\n",
       "  SetFloatNode x3: N009 N010 N011\n",
       "  SetInventoryItemStateNode x1: N016\n",
       "  SaveProgressAndCheckpointNode x1: N018\n",
       "  MethodStepNode x5: M001 M002 M003 M004 M005\n",
       "bindings 13\n",
       "  O001 \"JPN_Inro\" kind Animation\n",
       "  O002 \"InroFirstPuzzle\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On Solved, "
       "On Unsolved)\n",
       "  O003 \"InroSecondPuzzle\" kind PuzzleItemButton events PuzzleItemSolvedEvent (On "
       "Solved, On Unsolved)\n",
       "  O004 \"InroSlider1\" kind PuzzleItemCollidingSlider\n",
       "  O009 \"InroPiece6\" kind PuzzleItemButton\n",
       "  O010 \"InroCameraPoint1\"\n",
       "  O011 \"InroCameraPoint2\"\n",
       "  O012 \"Inventory\" kind InventoryManager\n",
       "  O013 \"Inventory\"\n",
       "variables 1\n",
       "  V001 float 1.5\n",
       "properties 3\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(JpnInroTest, StageOneOpensTheInroThenWakesTheSixPiecesAndOffersTheSecondHint) {
  Build();
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(first_->IsSolved());
  EXPECT_EQ(Blocks(), 1);
  int frames = FramesUntil([&] { return inro_->IsPlaying(JPN_Inro::kFirstClip); });
  EXPECT_NEAR(frames * kFrameTime, JPN_Inro::kFirstPause, 2 * kFrameTime);
  EXPECT_FALSE(driver_->IsIdle()) << "the camera moves as the clip starts";
  EXPECT_EQ(Pieces(), All(PuzzleItem::kDisabled));
  frames = FramesUntil([&] { return Hinted(SecondKey()); });
  EXPECT_NEAR(frames * kFrameTime, kFirstClipSeconds, 2 * kFrameTime);
  EXPECT_EQ(Pieces(), All(PuzzleItem::kActive));
  Step();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_FALSE(Checkpointed(JPN_Inro::kCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each speed written when its delay runs out, slider 3 first; the input blocked and the exit
// closed from the tap until the second clip ends, the exit reopened before the save.
TEST_F(JpnInroTest, StageTwoReleasesTheSlidersInTurnPlaysTheSecondClipAndRetiresThePieces) {
  Build();
  Collect(JPN_Inro::kInro);
  StageOne();
  Tap(LevelSkeleton::ItemPosition(1));
  ASSERT_TRUE(second_->IsSolved());
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  std::array<int, 3> released{-1, -1, -1};
  int clip_at = -1, least = Blocks();
  bool exit_closed = true;
  int frame = 0;
  for (; frame < 400 && !Checkpointed(JPN_Inro::kCheckpoint); ++frame) {
    Step();
    for (int k = 0; k < 3; ++k)
      if (released[k] < 0 && Slider(k)->AutoMoveSpeed() == JPN_Inro::kSliderSpeed)
        released[k] = frame + 1;
    if (clip_at < 0 && inro_->IsPlaying(JPN_Inro::kSecondClip)) clip_at = frame + 1;
    if (!Checkpointed(JPN_Inro::kCheckpoint)) {
      least = std::min(least, Blocks());
      exit_closed = exit_closed && !inventory_->ExamineExitAllowed();
    }
  }
  EXPECT_NEAR(released[2] * kFrameTime, 0.5f, 2 * kFrameTime);
  EXPECT_NEAR(released[1] * kFrameTime, 0.9f, 3 * kFrameTime);
  EXPECT_NEAR(released[0] * kFrameTime, 1.3f, 4 * kFrameTime);
  EXPECT_LT(released[2], released[1]);
  EXPECT_LT(released[1], released[0]);
  EXPECT_NEAR(clip_at * kFrameTime, 2.1f, 5 * kFrameTime);
  EXPECT_GE(least, 1) << "input blocked throughout";
  EXPECT_TRUE(exit_closed);
  EXPECT_EQ(Pieces(), All(PuzzleItem::kDisabled));
  EXPECT_EQ(InroState(), dragon::kReceiverBState);
  EXPECT_TRUE(Hinted(ShelvesKey()));
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  Step();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Fingers held on the sliders when the second puzzle is solved are let go, all three.
TEST_F(JpnInroTest, StageTwoCancelsTheTouchesHeldOnTheSliders) {
  Build();
  StageOne();
  std::vector<std::shared_ptr<TouchRecord>> held;
  for (const char* name : JPN_Inro::kSliders) {
    held.push_back(std::make_shared<TouchRecord>());
    skeleton_->Find(name)->GetComponent<TouchInterface>()->TouchStart(held.back());
    ASSERT_EQ(skeleton_->Find(name)->GetComponent<TouchInterface>()->TouchCount(), 1);
  }
  Tap(LevelSkeleton::ItemPosition(1));
  ASSERT_TRUE(second_->IsSolved());
  for (const char* name : JPN_Inro::kSliders)
    EXPECT_EQ(skeleton_->Find(name)->GetComponent<TouchInterface>()->TouchCount(), 0) << name;
  StepSeconds(3.0f);
  EXPECT_TRUE(Checkpointed(JPN_Inro::kCheckpoint));
}

// Un-solves change nothing; once stage 2 has run the pieces stay disabled.
TEST_F(JpnInroTest, UnsolvesChangeNothingAndThePiecesStayDisabledForGood) {
  Build();
  StageOne();
  first_->Unsolve();
  StepSeconds(1.0f);
  EXPECT_EQ(Pieces(), All(PuzzleItem::kActive));
  EXPECT_EQ(Blocks(), 0);
  StageTwo();
  second_->Unsolve();
  StepSeconds(3.0f);
  EXPECT_EQ(Pieces(), All(PuzzleItem::kDisabled));
  EXPECT_EQ(CheckpointCount(JPN_Inro::kCheckpoint), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the checkpoint, restored in a fresh World: the pieces disabled, the item's state
// and the hints back from their owners, nothing runs again.
TEST_F(JpnInroTest, SavedAfterTheCheckpointTheRestoreReplaysNothing) {
  Build();
  Collect(JPN_Inro::kInro);
  StageOne();
  StageTwo();
  std::string saved = SavedGameScene();

  Again();
  Build(nullptr, saved);
  StepSeconds(3.0f);
  EXPECT_EQ(Pieces(), All(PuzzleItem::kDisabled));
  EXPECT_EQ(InroState(), dragon::kReceiverBState);
  EXPECT_FALSE(inro_->IsPlaying());
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_EQ(CheckpointCount(JPN_Inro::kCheckpoint), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// What each gap in the level leaves undone. The inro not in the inventory: only the state step
// is skipped. A slider without its colliding slider keeps no speed and the chain goes on, each
// step that lacks what it acts on saying so. A
// missing slider object or second camera point ends stage 2 with an error naming the step, the
// examine exit left closed: the level must hold them.
TEST_F(JpnInroTest, EachGapLeavesOnlyItsOwnStepUndone) {
  struct Case {
    const char* what;
    bool held;
    const char* left_out;
    const char* bare;  // made without its kind's components
    const char* error;
    int errors;
    bool saved;
  };
  const Case cases[] = {
      {"the inro not held", false, nullptr, nullptr, nullptr, 0, true},
      // The pieces' two state steps (playable, then retired) and its touch cancel.
      {"a third slider without its colliding slider", true, nullptr, JPN_Inro::kSliders[2],
       "step 'M004' finds no TouchInterface on 'InroSlider3'", 3, true},
      {"no third slider", true, JPN_Inro::kSliders[2], nullptr, "'JPN_Inro': step 'M004'", 1,
       false},
      {"no second camera point", true, JPN_Inro::kCameraPoints[1], nullptr,
       "'JPN_Inro': step 'N013'", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build([&](LevelSkeleton& skeleton) {
      if (c.left_out != nullptr) skeleton.LeaveOut(c.left_out);
      if (c.bare != nullptr) skeleton.WithoutComponent(c.bare);
    });
    if (c.held) Collect(JPN_Inro::kInro);
    StageOne();
    Tap(LevelSkeleton::ItemPosition(1));
    StepSeconds(4.0f);
    EXPECT_EQ(Checkpointed(JPN_Inro::kCheckpoint), c.saved);
    EXPECT_EQ(Hinted(ShelvesKey()), c.saved);
    EXPECT_EQ(inventory_->ExamineExitAllowed(), c.saved);
    if (c.held && c.saved) {
      EXPECT_EQ(InroState(), dragon::kReceiverBState);
    }
    if (c.bare != nullptr) {
      EXPECT_EQ(Slider(0)->AutoMoveSpeed(), JPN_Inro::kSliderSpeed);
    }
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    if (c.error != nullptr) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    }
    Again();
    inro_ = nullptr;
  }
}

}  // namespace
}  // namespace cindral::levels
