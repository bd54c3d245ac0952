// The three-valve steam machine: handles turned open by touches build the pressure that runs
// the rumble, raises the first-two event and activates the downstream item; the edges of its
// rumble, needle, latches, lock and flows.
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kValveRadius = 0.4f;

class SteamPistonThreeValvesTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Make();
  }

  // `powered`: the machine's own setting, before any graph powers it; `start`: its first frame
  // runs (a load comes before it).
  void Make(bool powered = true, bool start = true) {
    Define("Door", 0);
    MakeDefinitionsAndScene();
    const char* names[] = {"Item", "Other", "Combo"};
    for (int i = 0; i < 3; ++i) {
      handles_[i] =
          MakeItem<PuzzleItemAutoRotateBetweenPoints>(names[i], Centre(i) + Vector3(0, 0, 0.5f));
      handles_[i]->SetMaxAngle(90.0f);
      handles_[i]->SetAngleToPushToMax(30.0f);
      handles_[i]->SetPushSpeed(200.0f);
    }
    door_ = MakeItem<PuzzleItem>("Door", {0, 3, 5});
    rumble_ = GameObject::CreateIn(game_scene_, "Rumble")->AddComponent<SteamRumble>();
    GameObject* machine = GameObject::CreateIn(game_scene_, "Engine");
    wheel_ = GameObject::CreateIn(game_scene_, "Wheel")->GetTransform();
    needle_ = GameObject::CreateIn(game_scene_, "Needle")->GetTransform();
    main_steam_ = MakeSteam("Chimney");
    for (int i = 0; i < 3; ++i) vents_[i] = MakeSteam("Vent");
    piston_ = machine->AddComponent<PuzzleItemSteamPistonThreeValves>();
    piston_->SetHandles(handles_[0], handles_[1], handles_[2]);
    piston_->SetPressureItem(door_);
    piston_->SetRumble(rumble_);
    piston_->SetWheel(wheel_);
    piston_->SetNeedle(needle_);
    piston_->SetMainSteam(main_steam_);
    piston_->SetVents(vents_[0], vents_[1], vents_[2]);
    piston_->SetSpeedByPressure({30, 60, 90, 90});
    piston_->SetFlowByPressure({1, 2, 3, 3});
    piston_->SetSpeedRate(4.0f);
    piston_->SetFlowRate(4.0f);
    piston_->SetInitiallyPowered(powered);
    piston_->FirstTwoHandlesSolved.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++first_two_; });
    if (start) Step();
  }

  static Vector3 Centre(int i) { return {-1.5f + 1.5f * static_cast<float>(i), 0.0f, 4.5f}; }

  engine::ParticleSystem* MakeSteam(const char* name) {
    auto* system = GameObject::CreateIn(game_scene_, name)->AddComponent<engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    return system;
  }

  // A finger turns the handle to the angle and lets go; the handle then runs on by itself.
  void TurnOpen(int i, float degrees) {
    Down(OnCircle(Centre(i), kValveRadius, 0.0f));
    TurnTo(handles_[i], Centre(i), kValveRadius, degrees);
    Up();
    Step(60);
  }

  // Places the handles at angles and lets a frame pass.
  void Place(float a, float b, float c) {
    handles_[0]->SetAngle(a);
    handles_[1]->SetAngle(b);
    handles_[2]->SetAngle(c);
    for (PuzzleItemRotatable* handle : handles_) handle->Wake();
    Step();
  }

  PuzzleItemAutoRotateBetweenPoints* handles_[3] = {};
  PuzzleItem* door_ = nullptr;
  SteamRumble* rumble_ = nullptr;
  engine::Transform* wheel_ = nullptr;
  engine::Transform* needle_ = nullptr;
  engine::ParticleSystem* main_steam_ = nullptr;
  engine::ParticleSystem* vents_[3] = {};
  PuzzleItemSteamPistonThreeValves* piston_ = nullptr;
  int first_two_ = 0;
};

TEST_F(SteamPistonThreeValvesTest, HandlesTurnedOpenByTouchBuildThePressureStepByStep) {
  struct Row {
    float pressure;
    int rumble_state;
    int door_state;
    int first_two;
  };
  // Before any handle; then A, B and C turned open in turn.
  const Row rows[] = {
      {0, SteamRumble::kRunning, PuzzleItem::kDisabled, 0},
      {1, SteamRumble::kRunning, PuzzleItem::kDisabled, 0},
      {2, SteamRumble::kStarting, PuzzleItem::kDisabled, 1},
      {3, SteamRumble::kStarting, PuzzleItem::kActive, 1},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(::testing::Message() << "handles open: " << i);
    if (i > 0) TurnOpen(i - 1, 60.0f);  // past half of A's and B's travel, past C's own latch
    EXPECT_NEAR(piston_->Pressure(), rows[i].pressure, 1e-4f);
    EXPECT_EQ(rumble_->State(), rows[i].rumble_state);
    EXPECT_EQ(door_->GetState(), rows[i].door_state);
    EXPECT_EQ(first_two_, rows[i].first_two);
  }
  Step(120);
  EXPECT_EQ(first_two_, 1);
  EXPECT_GT(piston_->Speed(), 80.0f);
  EXPECT_TRUE(main_steam_->IsPlaying());
  for (engine::ParticleSystem* vent : vents_) EXPECT_TRUE(vent->IsPlaying());
}

TEST_F(SteamPistonThreeValvesTest, ThePowerSetsTheLatchAngleOfAAndB) {
  EXPECT_FLOAT_EQ(handles_[0]->AngleToPushToMax(), 45.0f);
  EXPECT_FLOAT_EQ(handles_[1]->AngleToPushToMax(), 45.0f);
  EXPECT_FLOAT_EQ(handles_[2]->AngleToPushToMax(), 30.0f);  // C keeps its own
  // Turned to 40, short of half: A falls back closed while powered.
  TurnOpen(0, 40.0f);
  Step(240);
  EXPECT_NEAR(handles_[0]->TotalAngle(), 0.0f, 1e-3f);
}

TEST_F(SteamPistonThreeValvesTest, UnpoweredWhileLatchedOpenBothHandlesFallClosed) {
  TurnOpen(0, 60.0f);
  TurnOpen(1, 60.0f);
  ASSERT_NEAR(handles_[0]->TotalAngle(), 90.0f, 1e-3f);
  Step(120);  // both at rest
  piston_->SetPowered(false);
  EXPECT_FLOAT_EQ(handles_[0]->AngleToPushToMax(), 90.0f);
  Step(300);
  EXPECT_NEAR(handles_[0]->TotalAngle(), 0.0f, 1e-3f);
  EXPECT_NEAR(handles_[1]->TotalAngle(), 0.0f, 1e-3f);
  EXPECT_EQ(piston_->Pressure(), 0.0f);
  EXPECT_EQ(rumble_->State(), SteamRumble::kOff);
  EXPECT_EQ(door_->GetState(), PuzzleItem::kDisabled);
}

TEST_F(SteamPistonThreeValvesTest, TheRumbleRunsOnlyBelowPressureTwo) {
  struct Case {
    float b;
    bool running;
  };
  // A full, B at 90 (exactly 2) or at 89.1 (1.99).
  for (const Case& c : {Case{90.0f, false}, Case{89.1f, true}}) {
    Place(90.0f, c.b, 0.0f);
    EXPECT_EQ(rumble_->Running(), c.running) << c.b;
  }
}

TEST_F(SteamPistonThreeValvesTest, BelowAFifthOfFullSpeedTheNeedleRestsWithoutJitter) {
  Place(10.0f, 0.0f, 0.0f);  // pressure 1/9: the speed eases to 10 of 90
  Step(120);
  ASSERT_LT(piston_->Speed(), 0.2f * 90.0f);
  EXPECT_EQ(piston_->NeedleJitter(), 0.0f);
  EXPECT_EQ(piston_->NeedleAngle(), 0.0f);
  Place(90.0f, 0.0f, 0.0f);
  Step(120);
  EXPECT_GT(piston_->NeedleAngle(), 0.0f);
}

TEST_F(SteamPistonThreeValvesTest, TheFirstTwoEventIsRaisedAgainOnlyAfterOneWasUnsolved) {
  Place(90.0f, 90.0f, 0.0f);
  Step(10);
  EXPECT_EQ(first_two_, 1);
  handles_[1]->SetEnabled(false);  // asleep, so it does not solve itself again at its limit
  handles_[1]->Unsolve();
  Step();
  handles_[1]->ItemSolved();
  Step(10);
  EXPECT_EQ(first_two_, 2);
  // Locked at full the event is no longer evaluated.
  piston_->LockAtFull();
  handles_[1]->Unsolve();
  Step();
  handles_[1]->ItemSolved();
  Step();
  EXPECT_EQ(first_two_, 2);
}

TEST_F(SteamPistonThreeValvesTest, LockedAtFullTheOutputsHoldAtTheirMaximaAndFlowACanClose) {
  piston_->LockAtFull();
  piston_->CloseFlowA();
  door_->SetState(PuzzleItem::kLocked);
  Step(300);
  EXPECT_NEAR(piston_->Speed(), 90.0f, 0.1f);
  EXPECT_NEAR(piston_->FlowB(), 3.0f, 0.01f);
  EXPECT_NEAR(piston_->FlowA(), 0.0f, 0.01f);
  EXPECT_EQ(door_->GetState(), PuzzleItem::kLocked);  // no longer touched
}

// The machine saves nothing, but a graph's power comes back with its rumble's saved flag: a
// game continued after the graph powered it opens A and B past half their travel again (without
// it the handles fell closed, the first two never came, and the player was stuck).
TEST_F(SteamPistonThreeValvesTest, AGameContinuedAfterAGraphPoweredTheMachineFindsItPowered) {
  struct Case {
    bool powered_before;
    bool loaded_before_start;  // the scene's saved state comes before its first frame
  };
  for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    const bool powered_before = c.powered_before;
    SCOPED_TRACE(::testing::Message()
                 << (powered_before ? "powered by the graph" : "never powered")
                 << (c.loaded_before_start ? ", loaded before" : ", loaded after")
                 << " the first frame");
    Restart();
    PuzzleTest::SetUp();
    Make(/*powered=*/false);
    if (powered_before) piston_->SetPowered(true);
    const std::string saved = SavedGameScene();
    Restart();
    PuzzleTest::SetUp();
    Make(/*powered=*/false, /*start=*/!c.loaded_before_start);
    first_two_ = 0;
    LoadGameScene(saved);
    Step();
    EXPECT_EQ(piston_->Powered(), powered_before);
    EXPECT_EQ(rumble_->Powered(), powered_before);
    TurnOpen(0, 60.0f);
    TurnOpen(1, 60.0f);
    Step(120);
    // Unpowered, A falls closed once let go.
    EXPECT_NEAR(handles_[0]->TotalAngle(), powered_before ? 90.0f : 0.0f, 1e-3f);
    if (powered_before) {
      EXPECT_EQ(first_two_, 1);
    }
  }
}

}  // namespace
}  // namespace cindral
