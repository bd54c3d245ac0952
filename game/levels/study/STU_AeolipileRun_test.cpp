// The aeolipile graph nested in a host on its skeleton scene, driven by taps, drags and turns
// and by the machines' own events: the steam start, the drive's top speed and the latch, the
// cog placed, the piston started, the valve hatch, and a save restored in a fresh World.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameEventArgs.h"
#include "game/levels/study/STU_Aeolipile.h"
#include "game/levels/study/STU_AeolipileData.h"
#include "game/levels/study/STU_AeolipileTestSupport.h"
#include "game/levels/study/StudyData.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/machines/PuzzleDriveController.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::levels {
namespace {

using namespace aeolipile;

class AeolipileRunTest : public testing::AeolipileTest {
 protected:
  PuzzleDriveController* Drive() const { return Component<PuzzleDriveController>(2); }
  PuzzleItemMultiModeRotor* Rotor() const { return Component<PuzzleItemMultiModeRotor>(13); }
  SteamRumble* Rumble() const { return Component<SteamRumble>(15); }
  PuzzleItemRotateBetweenPoints* Handle() const {
    return Component<PuzzleItemRotateBetweenPoints>(25);
  }
  PuzzleItemSteamPistonThreeValves* Piston() const {
    return Component<PuzzleItemSteamPistonThreeValves>(33);
  }

  PuzzleItemSpringSlider* Slider(int o) const { return Component<PuzzleItemSpringSlider>(o); }

  // Step 3: the steam start by the slider, to its checkpoint and free input.
  void StartSteam() {
    Slide(1);
    ASSERT_LT(Until([&] { return Checkpointed(kSteamCheckpoint); }), 1200);
    StepThroughBlocks();
  }
  // Step 4: top speed, the handle turned, the latch tapped, the pickup's message dismissed.
  void RunDrive() {
    RunUp();
    ASSERT_LT(Until([&] { return Checkpointed(kTopSpeedCheckpoint); }), 1200);
    StepThroughBlocks();
    TurnHandle();
    ASSERT_TRUE(Handle()->IsSolved()) << "turned to its upper limit";
    ASSERT_LT(Until([&] { return ItemOf(5)->IsActive() && Blocks() == 0; }), 1200);
    TapItem(5);
    ASSERT_TRUE(ItemOf(5)->IsSolved());
    ASSERT_LT(Until([&] { return ItemOf(6)->IsActive() && Blocks() == 0; }), 1200);
    TapItem(6);
    ASSERT_TRUE(inventory_->IsHeld(kItemName)) << "the pickup gave the cog";
    ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "the found-item prompt";
    StepSeconds(1.0f);
    EXPECT_FALSE(Checkpointed(kPickupCheckpoint)) << "only once the prompt is closed";
    Touches().TouchDown(0, engine::Vector2{1000, 700});
    Step();
    Touches().TouchUp(0);
    Step(2);
    ASSERT_TRUE(Checkpointed(kPickupCheckpoint));
  }
  // The piston's handles A and B opened: it reports them on its next frame.
  void OpenFirstTwoValves() {
    handle_a_->ItemSolved();
    handle_b_->ItemSolved();
    Step();
  }
  // The message box dismissed by a tap once it takes one.
  void DismissMessage() {
    StepSeconds(1.1f);
    Touches().TouchDown(0, engine::Vector2{50, 1400});
    Step();
    Touches().TouchUp(0);
    Step();
  }
};

TEST_F(AeolipileRunTest, TheSteamStartWaitsForTheMachineFlag) {
  machine_flag_ = false;
  Build();
  Slide(1);
  Step(120);
  EXPECT_FALSE(Flag("SteamStarted"));
  EXPECT_FALSE(Slider(1)->DisableOnSolve());
  EXPECT_TRUE(Slider(1)->Enabled()) << "let go, it springs back";
  EXPECT_LT(Slider(1)->NormalisedPosition(), 0.9f);
  EXPECT_FALSE(Checkpointed(kSteamCheckpoint));
  EXPECT_EQ(StateOf(2), PuzzleItem::kDisabled);
  EXPECT_FALSE(Rotor()->SteamOn());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AeolipileRunTest, TheSteamStartRunsItsFifteenStepsToTheCheckpoint) {
  Build();
  ASSERT_FALSE(Slider(1)->DisableOnSolve());
  Slide(1);
  EXPECT_TRUE(Flag("SteamStarted"));
  EXPECT_TRUE(Drive()->GraphFlag()) << "the bound flag of the drive";
  EXPECT_TRUE(Slider(1)->DisableOnSolve()) << "written through DisableWhenSolvedVar";
  EXPECT_FALSE(Slider(1)->Enabled()) << "so the solved slider turned itself off";
  EXPECT_TRUE(Slider(1)->IsSolved());
  EXPECT_EQ(StateOf(1), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(2), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(13), PuzzleItem::kActive);
  EXPECT_TRUE(Rotor()->SteamOn());
  EXPECT_TRUE(Locked(11));
  EXPECT_FALSE(Locked(12));
  EXPECT_GT(Blocks(), 0);
  EXPECT_FALSE(Checkpointed(kSteamCheckpoint)) << "only once the camera has arrived";
  ASSERT_LT(Until([&] { return Checkpointed(kSteamCheckpoint); }), 1200);
  EXPECT_EQ(controller_->CurrentFaceObject(), Find(12));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(host_->Graph()->VariableValue(testing::AeolipileHost::kHeardExternal)->AsBool());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Top speed opens the handle to 360 and offers its hint, the first time with the cutscene and
// checkpoint 4; stopping closes it to 120 and withdraws the hint, the cutscene latch kept.
TEST_F(AeolipileRunTest, TheDrivesSpeedOpensAndClosesTheHandle) {
  Build();
  StartSteam();
  ASSERT_NE(Handle(), nullptr);
  RunUp();
  EXPECT_TRUE(Flag("DriveAtTopSpeed"));
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 360.0f);
  EXPECT_TRUE(HintOn(25));
  EXPECT_TRUE(Flag("TopSpeedCutscenePlayed"));
  EXPECT_EQ(StateOf(23), PuzzleItem::kDisabled) << "no drop while the drive runs";
  ASSERT_LT(Until([&] { return Checkpointed(kTopSpeedCheckpoint); }), 1200);
  StepThroughBlocks();
  SwitchOff();
  EXPECT_EQ(Drive()->Mode(), PuzzleDriveController::kFree);
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 120.0f);
  EXPECT_FALSE(HintOn(25));
  EXPECT_TRUE(Flag("TopSpeedCutscenePlayed"));
  EXPECT_FALSE(Flag("DriveAtTopSpeed"));
  EXPECT_EQ(StateOf(23), PuzzleItem::kActive);
  // The handle turned now cannot reach its solve.
  TurnHandle();
  EXPECT_FALSE(Handle()->IsSolved());
  EXPECT_EQ(StateOf(5), PuzzleItem::kDisabled);
  // Again: the angle and the hint, no second cutscene or checkpoint.
  RunUp();
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 360.0f);
  EXPECT_TRUE(HintOn(25));
  Step(5);
  EXPECT_EQ(Blocks(), 0) << "no second cutscene";
  EXPECT_EQ(CheckpointCount(kTopSpeedCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Below top speed a solved handle changes nothing here.
TEST_F(AeolipileRunTest, TheHandleSolvedBelowTopSpeedDoesNothing) {
  Build();
  StartSteam();
  TurnHandle();
  EXPECT_TRUE(Handle()->IsSolved());
  Step(120);
  EXPECT_EQ(StateOf(25), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(5), PuzzleItem::kDisabled);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Steps 3 to 5 through the cog's placement and the piston's two starts to the hatch.
TEST_F(AeolipileRunTest, TheMachinePlaysFromTheSteamToTheValveHatch) {
  Build();
  StartSteam();
  RunDrive();
  EXPECT_TRUE(Flag("NamedObject5Solved"));
  EXPECT_EQ(StateOf(25), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(7));
  EXPECT_TRUE(HintOn(34));
  EXPECT_FALSE(HintOn(2));
  // After the latch, drive events only follow the speed; the switch off lets the receiver take
  // drops again.
  SwitchOff();
  EXPECT_FALSE(Flag("DriveAtTopSpeed"));
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 360.0f);
  EXPECT_EQ(StateOf(23), PuzzleItem::kActive);

  // The cog in the wrong state shows the message and stays; in the right one it completes the
  // drive.
  TapItem(22);                           // the state puzzle solved: the first state
  Component<PuzzleItem>(22)->Unsolve();  // and unsolved: the second
  Step();
  DragOnto(kItemName, 23);
  ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 120));
  EXPECT_EQ(box_->MessageKey(), kWrongStateMessage);
  EXPECT_FALSE(Flag("ItemPlaced"));
  EXPECT_TRUE(inventory_->IsHeld(kItemName));
  DismissMessage();
  Component<PuzzleItem>(22)->ItemSolved();
  DragOnto(kItemName, 23);
  EXPECT_TRUE(Flag("ItemPlaced"));
  EXPECT_TRUE(Drive()->IsSolved());
  EXPECT_TRUE(HintOn(9));
  EXPECT_FALSE(HintOn(34));
  ASSERT_LT(Until([&] { return Checkpointed(kPlacedCheckpoint); }), 1200);
  EXPECT_FALSE(inventory_->IsHeld(kItemName));
  EXPECT_EQ(controller_->CurrentFaceObject(), Find(8));
  StepThroughBlocks();

  // The spring slider with the rumble not starting: the hint and a plain save, no piston.
  ASSERT_FALSE(Rumble()->IsStarting());
  ASSERT_FLOAT_EQ(Slider(9)->SpringStrength(), kSpring);
  Slide(9);
  EXPECT_TRUE(Flag("NamedObject9Solved"));
  EXPECT_EQ(StateOf(9), PuzzleItem::kDisabled);
  EXPECT_FLOAT_EQ(Slider(9)->SpringStrength(), 0.0f) << "written through SpringForceVar";
  Step(60);
  EXPECT_GT(Slider(9)->NormalisedPosition(), 0.9f) << "without its spring it stays open";
  ASSERT_LT(Until([&] { return HintOn(35); }), 1200);
  EXPECT_FALSE(Piston()->Powered());
  EXPECT_FALSE(Flag("CutscenePlayed"));
  StepThroughBlocks();

  // The switch powers it, with the cutscene and checkpoint 2.
  TapItem(17);
  EXPECT_TRUE(Piston()->Powered());
  EXPECT_FALSE(HintOn(35));
  EXPECT_TRUE(Flag("CutscenePlayed"));
  ASSERT_LT(Until([&] { return Checkpointed(kPistonCheckpoint); }), 1200);
  StepThroughBlocks();
  EXPECT_EQ(CheckpointCount(kPistonCheckpoint), 1);

  // Two valves open, reported by the piston twice (B closed and opened again in between): the
  // hatch sequence once, checkpoint 7.
  int reports = 0;
  auto reported = Piston()->FirstTwoHandlesSolved.Add(
      [&](engine::Object*, const engine::EventArgs&) { ++reports; });
  OpenFirstTwoValves();
  handle_b_->Unsolve();
  Step();
  handle_b_->ItemSolved();
  Step();
  EXPECT_EQ(reports, 2);
  Piston()->FirstTwoHandlesSolved.Remove(reported);
  ASSERT_LT(Until([&] { return Checkpointed(kValvesCheckpoint); }), 1200);
  EXPECT_EQ(StateOf(29), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(30), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(40), PuzzleItem::kDisabled);
  StepThroughBlocks();
  EXPECT_EQ(CheckpointCount(kValvesCheckpoint), 1);
  // The handle the hatch wakes is the piston's third: opened with the first two, it brings the
  // piston to full pressure, which wakes the pressure item.
  ASSERT_NE(handle_c_, nullptr);
  EXPECT_EQ(pressure_->GetState(), PuzzleItem::kDisabled);
  for (PuzzleItemAutoRotateBetweenPoints* handle : {handle_a_, handle_b_, handle_c_})
    handle->SetAngle(handle->MaxAngle());
  Step();
  EXPECT_FLOAT_EQ(Piston()->Pressure(), 3.0f);
  EXPECT_EQ(pressure_->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(Checkpointed(kValveFaceCheckpoint)) << "nothing starts Delay4";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(host_->Graph()->VariableValue(testing::AeolipileHost::kHeardExternal)->AsBool());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the placement, restored in a fresh World: the saver beside the host brings the
// latches back, nothing replays, and the run goes on to the hatch.
TEST_F(AeolipileRunTest, SavedAfterThePlacementAFreshWorldGoesOnToTheHatch) {
  Build();
  StartSteam();
  RunDrive();
  SwitchOff();
  // The rotor run up and held by its brake: solved, so the next entry powers the rumble.
  SetValves(true);
  ASSERT_LT(Until([&] { return Rotor()->IsRunning(); }), 1200);
  EXPECT_TRUE(Rumble()->Powered());
  brake_->ItemSolved();
  ASSERT_LT(Until([&] { return Rotor()->IsSolved(); }), 1200);
  TapItem(22);
  Step();
  DragOnto(kItemName, 23);
  ASSERT_LT(Until([&] { return Checkpointed(kPlacedCheckpoint); }), 1200);
  StepThroughBlocks();
  const std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  Build(saved);
  Step(60);
  EXPECT_EQ(Blocks(), 0) << "nothing replays";
  for (const char* flag :
       {"TopSpeedCutscenePlayed", "SteamStarted", "ItemPlaced", "NamedObject5Solved"})
    EXPECT_TRUE(Flag(flag)) << flag;
  for (const char* flag : {"CutscenePlayed", "NamedObject9Solved", "HandlesSequencePlayed"})
    EXPECT_FALSE(Flag(flag)) << flag;
  EXPECT_FALSE(Flag("DriveAtTopSpeed")) << "not kept";
  EXPECT_TRUE(Drive()->GraphFlag()) << "kept by the drive";
  // The area entered again: steam on at once, the solved rotor powers the rumble, the lever
  // not solved: running.
  controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{kStudyScene});
  EXPECT_TRUE(Rotor()->SteamOn());
  EXPECT_TRUE(Rumble()->Powered());
  EXPECT_TRUE(Rumble()->Running());
  // The piston by the switch, then the hatch.
  Slide(9);
  ASSERT_LT(Until([&] { return HintOn(35); }), 1200);
  StepThroughBlocks();
  TapItem(17);
  ASSERT_LT(Until([&] { return Checkpointed(kPistonCheckpoint); }), 1200);
  StepThroughBlocks();
  OpenFirstTwoValves();
  ASSERT_LT(Until([&] { return Checkpointed(kValvesCheckpoint); }), 1200);
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
