// The foyer graph on its skeleton scene: its switches kept by the state saver beside it across
// a fresh World, the developer commands and their cutscenes, and the scene and shared handlers
// that a disable removes and an enable restores once.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/rendering/QMPostFXStack.h"

namespace cindral::levels {
namespace {

using FoyerRunTest = testing::FoyerAreaTest;

TEST_F(FoyerRunTest, BothSwitchesComeBackFromASaveInAFreshWorld) {
  BuildFoyer();
  EXPECT_FALSE(component_->GetVariable(Foyer::kFaceTextPending).AsBool());
  component_->SetVariable(Foyer::kFaceTextPending, engine::Variant(true));
  component_->SetVariable(Foyer::kMessageFaceShown, engine::Variant(true));
  std::string saved = SavedGameScene();
  Again();
  BuildFoyer(saved);
  EXPECT_TRUE(component_->GetVariable(Foyer::kFaceTextPending).AsBool());
  EXPECT_TRUE(component_->GetVariable(Foyer::kMessageFaceShown).AsBool());
}

// Another text does nothing; command 2 hides two objects and plays cutscene 3, command 3 sets
// bloom alone and plays cutscene 4, each ending on its face.
TEST_F(FoyerRunTest, OnlyTheTwoCommandTextsDoAnythingAndEachStartsItsCutscene) {
  BuildFoyer();
  Command("no such command");
  for (const char* variable : {"debugCommand1", "debugCommand2", "debugCommand3"})
    EXPECT_EQ(Variable(variable), "no such command") << variable;
  EXPECT_TRUE(Visible(52));
  EXPECT_TRUE(Visible(50));
  EXPECT_FALSE(controller_->IsCutscenePlaying());
  auto* stack = Component<QMPostFXStack>(195);
  ASSERT_NE(stack, nullptr);
  stack->SetFeatures(false, true, true, true, true);

  Command(Text(45));
  EXPECT_FALSE(Visible(52));
  EXPECT_FALSE(Visible(50));
  EXPECT_FALSE(stack->BloomOn());
  EXPECT_EQ(controller_->RunningCutscene(), Component<engine::Cutscene>(71));
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(72));

  Command(Text(53));
  EXPECT_EQ(controller_->RunningCutscene(), Component<engine::Cutscene>(197));
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(196));
  // Bloom alone, after the cutscene too.
  EXPECT_TRUE(stack->BloomOn());
  EXPECT_FALSE(stack->SaturationOn());
  EXPECT_FALSE(stack->VignettingOn());
  EXPECT_FALSE(stack->FisheyeOn());
  EXPECT_FALSE(stack->ChromaticAberrationOn());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// 167 scene handlers and 4 shared ones go with a disable and come back once with each enable;
// the node events stay.
TEST_F(FoyerRunTest, ADisableTakesTheSceneAndSharedHandlersAndAnEnableGivesThemBackOnce) {
  BuildFoyer();
  auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  auto* drops = Find(9)->GetComponent<InventoryDroppedOnReceiverEvent>();
  auto* cube = Component<PuzzleItemSpinningCube>(11);
  auto* face = Component<Face>(89);
  const int area_left = controller_->SubLevelUnloaded.Count();
  const int cutscenes = controller_->CutsceneFinished.Count();
  auto counts = [&] {
    return std::vector<int>{commands->Fired.Count(), drops->ValidItemDropped.Count(),
                            cube->FirstTargetReached.Count(), face->OnFocused.Count(),
                            controller_->SubLevelUnloaded.Count() - area_left};
  };
  EXPECT_EQ(counts(), (std::vector<int>{3, 2, 2, 1, 0}));
  component_->SetEnabled(false);
  EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0, 0, -1}));
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(counts(), (std::vector<int>{3, 2, 2, 1, 0}));
  EXPECT_EQ(controller_->CutsceneFinished.Count(), cutscenes) << "the area-left event alone";
  EXPECT_EQ(Blocks(), 0);
}

// A disable while a reaction holds input: the delay lets its block go, and after an enable a
// drop runs the reaction again from its start.
TEST_F(FoyerRunTest, ADisableDuringAHoldGivesTheInputBackAndTheReactionsComeBackWithTheEnable) {
  BuildFoyer();
  ItemOf(10)->SetState(PuzzleItem::kActive);
  auto* cube = Component<PuzzleItemSpinningCube>(11);
  cube->SecondTargetReached.Invoke(cube, {});
  ASSERT_EQ(Blocks(), 1);
  component_->SetEnabled(false);
  StepSeconds(1.0f);
  EXPECT_EQ(Blocks(), 0);
  component_->SetEnabled(true);
  cube->SecondTargetReached.Invoke(cube, {});
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(3.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(Checkpointed(Text(18))) << "and runs on to the flash's checkpoint";
}

}  // namespace
}  // namespace cindral::levels
