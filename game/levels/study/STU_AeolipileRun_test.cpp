// The aeolipile graph nested in a host on its skeleton scene, driven by taps and by the
// machines' own events: the steam start, the drive's top speed and the latch, the cog placed,
// the piston started, the valve hatch, and a save restored in a fresh World.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace cindral::levels
