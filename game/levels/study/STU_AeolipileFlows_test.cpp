// The aeolipile graph's edges: area entry in each state of the machine, the two developer
// commands, the rumble's coupling to the rotor and the lever, the switch before the placement,
// the piston's two starts, the unreachable delay, and the graph on its own component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameEventArgs.h"
#include "game/levels/study/STU_Aeolipile.h"
#include "game/levels/study/STU_AeolipileData.h"
#include "game/levels/study/STU_AeolipileTestSupport.h"
#include "game/levels/study/StudyData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/driven/SteamRumble.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/items/PuzzleItemMultiModeRotor.h"
#include "game/puzzles/machines/PuzzleDriveController.h"

namespace cindral::levels {
namespace {

using namespace aeolipile;

class AeolipileFlowsTest : public testing::AeolipileTest {
 protected:
  PuzzleDriveController* Drive() const { return Component<PuzzleDriveController>(2); }
  PuzzleItemMultiModeRotor* Rotor() const { return Component<PuzzleItemMultiModeRotor>(13); }
  SteamRumble* Rumble() const { return Component<SteamRumble>(15); }
  PuzzleItemSteamPistonThreeValves* Piston() const {
    return Component<PuzzleItemSteamPistonThreeValves>(33);
  }
  bool GroupOn(int o) const { return Component<ObjectGroupToggle>(o)->IsPlaying(); }
  void Enter(const std::string& area) {
    controller_->SubLevelLoaded.Invoke(controller_, SubLevelEventArgs{area});
  }
  void SetFlag(const char* flag, bool value) {
    ASSERT_TRUE(graph_->SetVariableValue(flag, engine::Variant(value))) << flag;
  }
};

// Area entry puts the rotor, its steam group and the rumble in line with the machine flag,
// the steam latch and the solved rotor and lever.
TEST_F(AeolipileFlowsTest, AreaEntryPutsTheMachineBackInLine) {
  struct Case {
    const char* name;
    bool flag, started, rotor_solved, lever_solved;
    int group;  // 1 on, 0 off, -1 untouched
    bool steam, powered, running;
  };
  const Case kCases[] = {
      {"flag, not started: the group only", true, false, false, false, 1, false, false, false},
      {"rotor not solved: steam, no rumble", true, true, false, false, -1, true, false, false},
      {"rotor solved, lever not: running", true, true, true, false, -1, true, true, true},
      {"rotor and lever solved: powered only", true, true, true, true, -1, true, true, false},
      {"no flag: all off", false, true, true, false, 0, false, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    machine_flag_ = c.flag;
    Build();
    // What a previous visit left, the opposite of what the entry sets.
    Component<ObjectGroupToggle>(3)->SetActive(c.group == 0, false);
    Rotor()->SetSteamOn(!c.flag, true);
    Rumble()->SetPowered(!c.flag);
    SetFlag("SteamStarted", c.started);
    if (c.rotor_solved) Rotor()->SetSolvedFlag();
    if (c.lever_solved) ItemOf(16)->SetSolvedFlag();
    Enter(kStudyScene);
    EXPECT_EQ(GroupOn(3), c.group == 1) << "group";
    EXPECT_EQ(Rotor()->SteamOn(), c.steam) << "steam";
    EXPECT_EQ(Rumble()->Powered(), c.powered) << "powered";
    if (c.powered) {
      EXPECT_EQ(Rumble()->Running(), c.running) << "running";
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Another area's name is only logged.
TEST_F(AeolipileFlowsTest, AnotherAreasEntryOnlyLogs) {
  Build();
  SetFlag("SteamStarted", true);
  Component<ObjectGroupToggle>(3)->SetActive(false, false);
  Enter("Kitchen");
  EXPECT_TRUE(Logged().Contains(std::string(kAreaLogPrefix)));
  EXPECT_FALSE(GroupOn(3));
  EXPECT_FALSE(Rotor()->SteamOn());
  EXPECT_FALSE(Rumble()->Powered());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The first command flips the machine flag and checks the machine at once; given twice it
// leaves the flag as it was. The second powers the piston; other texts do nothing.
TEST_F(AeolipileFlowsTest, TheDeveloperCommandsFlipTheFlagAndPowerThePiston) {
  machine_flag_ = false;
  Build();
  Command("something else");
  EXPECT_FALSE(MachineFlag());
  Command(kFlipFlagCommand);
  EXPECT_TRUE(MachineFlag());
  EXPECT_TRUE(GroupOn(3)) << "the check with the new value: not started, the group on";
  Command(kFlipFlagCommand);
  EXPECT_FALSE(MachineFlag());
  EXPECT_FALSE(GroupOn(3));
  EXPECT_FALSE(Piston()->Powered());
  Command(kPowerPistonCommand);
  EXPECT_TRUE(Piston()->Powered());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The rumble follows the rotor's running and the lever's solve: the steam on, the valves
// opened, the rotor runs up and powers it; the outlet opened instead, it runs down and stops it.
TEST_F(AeolipileFlowsTest, TheRumbleFollowsTheRotorAndTheLever) {
  Build();
  Slide(1);
  ASSERT_TRUE(Rotor()->SteamOn());
  SetValves(true);
  ASSERT_LT(Until([&] { return Rotor()->IsRunning(); }), 1200);
  EXPECT_TRUE(Rumble()->Powered());
  // The lever turned to its stop and back.
  Turn(16, 0.0f, 96.0f);
  ASSERT_TRUE(ItemOf(16)->IsSolved());
  EXPECT_FALSE(Rumble()->Running());
  Turn(16, 90.0f, -6.0f);
  ASSERT_FALSE(ItemOf(16)->IsSolved());
  EXPECT_TRUE(Rumble()->Running());
  SetValves(false);
  ASSERT_LT(Until([&] { return !Rotor()->IsRunning(); }), 1200);
  EXPECT_FALSE(Rumble()->Powered());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Before the placement the switch sets the drive's mode: off 1 with the receiver active, on 2,
// the receiver disabled only when the drive's dials are counted (the drive's own reading).
TEST_F(AeolipileFlowsTest, TheSwitchBeforeThePlacementSetsTheDrivesMode) {
  struct Case {
    const char* name;
    int dial_segment;
    int receiver_while_on;
  };
  const Case kCases[] = {{"dials neutral: none counted", 2, PuzzleItem::kActive},
                         {"dials up: driving", 1, PuzzleItem::kDisabled}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (graph_ != nullptr) Again();
    Build();
    SetDials(c.dial_segment);
    TapItem(17);
    EXPECT_EQ(Drive()->Mode(), PuzzleDriveController::kRunning);
    EXPECT_EQ(StateOf(23), c.receiver_while_on);
    ItemOf(17)->Unsolve();
    EXPECT_EQ(Drive()->Mode(), PuzzleDriveController::kFree);
    EXPECT_EQ(StateOf(23), PuzzleItem::kActive);
    EXPECT_FALSE(Piston()->Powered());
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// After the placement the switch off stops the drive, the piston and both groups.
TEST_F(AeolipileFlowsTest, TheSwitchOffAfterThePlacementStopsEverything) {
  Build();
  SetFlag("ItemPlaced", true);
  SetFlag("NamedObject9Solved", true);
  TapItem(17);
  EXPECT_TRUE(Piston()->Powered());
  EXPECT_TRUE(GroupOn(18));
  ASSERT_LT(Until([&] { return Checkpointed(kPistonCheckpoint); }), 1200);
  StepThroughBlocks();
  ItemOf(17)->Unsolve();
  EXPECT_EQ(Drive()->Mode(), PuzzleDriveController::kStopped);
  EXPECT_FALSE(Piston()->Powered());
  EXPECT_FALSE(GroupOn(18));
  EXPECT_FALSE(GroupOn(24));
  // On again: the piston runs, no second cutscene.
  TapItem(17);
  EXPECT_TRUE(Piston()->Powered());
  Step(5);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(CheckpointCount(kPistonCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The spring slider with the rumble starting powers the piston with the second cutscene and
// the shared checkpoint; the rumble's later Started (read before its refresh) does not play the
// first.
TEST_F(AeolipileFlowsTest, TheSpringSliderWithTheRumbleStartingPowersThePiston) {
  Build();
  SetFlag("ItemPlaced", true);
  Rumble()->SetRunning(false);
  Rumble()->SetPowered(true);  // powered, not running: starting
  ASSERT_TRUE(Rumble()->IsStarting());
  Slide(9);
  ASSERT_LT(Until([&] { return Checkpointed(kPistonCheckpoint); }), 1200);
  EXPECT_TRUE(Piston()->Powered());
  EXPECT_TRUE(GroupOn(18));
  EXPECT_FALSE(GroupOn(24));
  EXPECT_TRUE(Flag("CutscenePlayed"));
  StepThroughBlocks();
  Rumble()->SetPowered(true);  // Started again, the flag read still true: the check passes
  EXPECT_TRUE(Piston()->Powered());
  Step(5);
  EXPECT_EQ(Blocks(), 0) << "no second cutscene";
  EXPECT_EQ(CheckpointCount(kPistonCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A scene whose piston drives the machine's own rumble: the piston check powers it inside the
// rumble's Started, which refreshes the rumble and raises Started again with the flag still
// reading true. The inner raise is dropped with one warning and the check runs to its end.
TEST_F(AeolipileFlowsTest, APistonDrivingTheMachinesRumbleDoesNotReenterStarted) {
  piston_drives_machine_rumble_ = true;
  Build();
  SetFlag("ItemPlaced", true);
  SetFlag("NamedObject9Solved", true);
  Rumble()->SetRunning(false);
  Rumble()->SetPowered(true);  // starting; the flag is stored after this first Started
  ASSERT_TRUE(Rumble()->IsStarting());
  Rumble()->SetPowered(true);  // Started, read true: the piston check
  EXPECT_TRUE(Piston()->Powered());
  EXPECT_TRUE(Flag("CutscenePlayed"));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "STU_Aeolipile"));
  ASSERT_LT(Until([&] { return Checkpointed(kPistonCheckpoint); }), 1200);
  StepThroughBlocks();
  EXPECT_EQ(CheckpointCount(kPistonCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Nothing fires Delay4: its chain never runs.
TEST_F(AeolipileFlowsTest, TheUnreachableDelayNeverRuns) {
  Build();
  StepSeconds(2.0f);
  EXPECT_FALSE(Checkpointed(kValveFaceCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// On its own component: switched off and on, each event has one handler again, and the graph
// still answers; its external output is never raised.
TEST_F(AeolipileFlowsTest, OnItsOwnComponentOffAndOnLeavesOneHandlerPerEvent) {
  alone_ = true;
  Build();
  int raised = 0;
  engine::Event<engine::EventArgs>* external = graph_->ExternalOutputEvent("External_1");
  ASSERT_NE(external, nullptr);
  external->Add(nullptr, [&](engine::Object*, const engine::EventArgs&) { ++raised; });
  auto counts = [&] {
    return std::vector<int>{
        Rumble()->Started.Count(),        Rumble()->StoppedOrRunning.Count(),
        Drive()->ReachedTopSpeed.Count(), Drive()->Stopped.Count(),
        Rotor()->RunningStarted.Count(),  Piston()->FirstTwoHandlesSolved.Count()};
  };
  const std::vector<int> ones(6, 1);
  EXPECT_EQ(counts(), ones);
  alone_component_->SetEnabled(false);
  EXPECT_EQ(counts(), std::vector<int>(6, 0));
  alone_component_->SetEnabled(true);
  EXPECT_EQ(counts(), ones);
  Slide(1);
  ASSERT_LT(Until([&] { return Checkpointed(kSteamCheckpoint); }), 1200);
  SetValves(true);
  ASSERT_LT(Until([&] { return Rotor()->IsRunning(); }), 1200);
  EXPECT_TRUE(Rumble()->Powered());
  EXPECT_EQ(CheckpointCount(kSteamCheckpoint), 1);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Kept as the level has them: the steam start repeats its checkpoint on every solve, and a
// delay started again before it ran out restarts and goes on once.
TEST_F(AeolipileFlowsTest, UnguardedRepeatsRunAgain) {
  Build();
  Slide(1);
  ASSERT_LT(Until([&] { return Checkpointed(kSteamCheckpoint); }), 1200);
  StepThroughBlocks();
  ItemOf(1)->Unsolve();
  ItemOf(1)->ItemSolved();
  ASSERT_LT(Until([&] { return CheckpointCount(kSteamCheckpoint) == 2; }), 1200);
  StepThroughBlocks();

  RunUp();
  ASSERT_LT(Until([&] { return Checkpointed(kTopSpeedCheckpoint); }), 1200);
  StepThroughBlocks();
  auto* handle = Component<PuzzleItemRotateBetweenPoints>(25);
  handle->ItemSolved();
  StepSeconds(0.3f);
  handle->Unsolve();
  handle->ItemSolved();  // Delay1 again, 0.3 s into its 0.5 s
  StepSeconds(0.3f);
  EXPECT_NE(controller_->CurrentFaceObject(), Find(26)) << "the countdown started again";
  ASSERT_LT(Until([&] { return ItemOf(5)->IsActive(); }), 1200);
  EXPECT_EQ(controller_->CurrentFaceObject(), Find(26));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The rumble raises Started before it stores its starting flag, and stores it only when the
// event was heard: a read inside Started sees the flag from before; unheard, the flag stays.
TEST_F(AeolipileFlowsTest, TheRumblesStartingFlagFollowsItsEventsHandlers) {
  struct Case {
    const char* name;
    bool heard;
    bool starting_after;
  };
  const Case kCases[] = {{"heard: stored after the handlers", true, true},
                         {"unheard: kept", false, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = engine::GameObject::Create(std::string("Rumble") + c.name);
    auto* rumble = object->AddComponent<SteamRumble>();
    std::vector<bool> read;
    if (c.heard)
      rumble->Started.Add(nullptr, [&](engine::Object*, const engine::EventArgs&) {
        read.push_back(rumble->IsStarting());
      });
    rumble->SetRunning(false);
    rumble->SetPowered(true);
    EXPECT_EQ(rumble->IsStarting(), c.starting_after);
    if (c.heard) {
      rumble->SetPowered(true);
      EXPECT_EQ(read, (std::vector<bool>{false, true})) << "each read sees the flag from before";
    }
  }
}

// A missing rotor ends the area entry at its first step with an error naming graph and step.
TEST_F(AeolipileFlowsTest, AMissingRotorEndsOnlyTheAreaEntry) {
  left_out_ = {Name(13)};
  Build();
  SetFlag("SteamStarted", true);
  Enter(kStudyScene);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains("STU_Aeolipile")) << Logged().Dump();
  EXPECT_FALSE(Rumble()->Powered());
}

}  // namespace
}  // namespace cindral::levels
