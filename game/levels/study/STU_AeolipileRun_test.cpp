// The aeolipile graph nested in a host on its skeleton scene, driven by taps and by the
// machines' own events: the steam start, the drive's top speed and the latch, the cog placed,
// the piston started, the valve hatch, and a save restored in a fresh World.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameEventArgs.h"
#include "game/levels/study/STU_Aeolipile.h"
#include "game/levels/study/STU_AeolipileData.h"
#include "game/levels/study/STU_AeolipileTestSupport.h"
#include "game/levels/study/StudyData.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/machines/PuzzleDriveController.h"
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

  // Step 3: the steam start by a tap, to its checkpoint and free input.
  void StartSteam() {
    TapItem(1);
    ASSERT_LT(Until([&] { return Checkpointed(kSteamCheckpoint); }), 1200);
    StepThroughBlocks();
  }
  // Step 4: top speed, the handle solved, the latch tapped, the pickup's message dismissed.
  void RunDrive() {
    Drive()->ReachedTopSpeed.Invoke(Drive());
    ASSERT_LT(Until([&] { return Checkpointed(kTopSpeedCheckpoint); }), 1200);
    StepThroughBlocks();
    Handle()->ItemSolved();
    ASSERT_LT(Until([&] { return ItemOf(5)->IsActive() && Blocks() == 0; }), 1200);
    TapItem(5);
    ASSERT_TRUE(ItemOf(5)->IsSolved());
    ASSERT_LT(Until([&] { return ItemOf(6)->IsActive() && Blocks() == 0; }), 1200);
    auto* pickup = Component<InventoryItemPickup>(6);
    pickup->OnMessageDismissed.Invoke(pickup);
    ASSERT_TRUE(Checkpointed(kPickupCheckpoint));
  }
  // The message box dismissed by a tap once it takes one.
  void DismissMessage() {
    StepSeconds(1.1f);
    Touches().TouchDown(0, engine::Vector2{50, 1400});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // The cog dropped on the receiver in its state.
  void Drop(const std::string& item) {
    auto* receiver = Component<InventoryDroppedOnReceiverEvent>(23);
    ASSERT_NE(receiver, nullptr) << "added by the graph";
    receiver->OnItemDropped(item);
  }
};

TEST_F(AeolipileRunTest, TheSteamStartWaitsForTheMachineFlag) {
  machine_flag_ = false;
  Build();
  TapItem(1);
  Step(120);
  EXPECT_FALSE(Flag("SteamStarted"));
  EXPECT_FALSE(Checkpointed(kSteamCheckpoint));
  EXPECT_EQ(StateOf(2), PuzzleItem::kDisabled);
  EXPECT_FALSE(Rotor()->SteamOn());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(AeolipileRunTest, TheSteamStartRunsItsFifteenStepsToTheCheckpoint) {
  Build();
  TapItem(1);
  Step();
  EXPECT_TRUE(Flag("SteamStarted"));
  EXPECT_TRUE(Drive()->GraphFlag()) << "the bound flag of the drive";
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
  Drive()->ReachedTopSpeed.Invoke(Drive());
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 360.0f);
  EXPECT_TRUE(HintOn(25));
  EXPECT_TRUE(Flag("TopSpeedCutscenePlayed"));
  ASSERT_LT(Until([&] { return Checkpointed(kTopSpeedCheckpoint); }), 1200);
  StepThroughBlocks();
  Drive()->Stopped.Invoke(Drive());
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 120.0f);
  EXPECT_FALSE(HintOn(25));
  EXPECT_TRUE(Flag("TopSpeedCutscenePlayed"));
  EXPECT_FALSE(Flag("DriveAtTopSpeed"));
  // Again: the angle and the hint, no second cutscene or checkpoint.
  Drive()->ReachedTopSpeed.Invoke(Drive());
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
  Handle()->ItemSolved();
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
  // After the latch, drive events only follow the speed.
  Drive()->Stopped.Invoke(Drive());
  EXPECT_FLOAT_EQ(Handle()->MaxAngle(), 360.0f);

  // The cog in the wrong state shows the message and stays; in the right one it completes the
  // drive.
  Collect(kItemName);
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
  TapItem(9);
  EXPECT_TRUE(Flag("NamedObject9Solved"));
  EXPECT_EQ(StateOf(9), PuzzleItem::kDisabled);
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

  // Two valves open, reported twice: the hatch sequence once, checkpoint 7.
  Piston()->FirstTwoHandlesSolved.Invoke(Piston());
  Piston()->FirstTwoHandlesSolved.Invoke(Piston());
  ASSERT_LT(Until([&] { return Checkpointed(kValvesCheckpoint); }), 1200);
  EXPECT_EQ(StateOf(29), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(30), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(40), PuzzleItem::kDisabled);
  StepThroughBlocks();
  EXPECT_EQ(CheckpointCount(kValvesCheckpoint), 1);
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
  Rotor()->ItemSolved();  // the rotor solved: the next entry powers the rumble
  Collect(kItemName);
  TapItem(22);
  Drop(kItemName);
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
  TapItem(9);
  ASSERT_LT(Until([&] { return HintOn(35); }), 1200);
  StepThroughBlocks();
  TapItem(17);
  ASSERT_LT(Until([&] { return Checkpointed(kPistonCheckpoint); }), 1200);
  StepThroughBlocks();
  Piston()->FirstTwoHandlesSolved.Invoke(Piston());
  ASSERT_LT(Until([&] { return Checkpointed(kValvesCheckpoint); }), 1200);
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
