// The lean three-valve machine: its needle by pressure, its main steam, frozen valves and the
// locked flows.
#include "game/puzzles/families/PuzzleItemSteamPistonGauge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// Builds one machine with three real handles, a door as its pressure item and a steam system with
// known rates, so expected values can be worked out by hand.
class SteamPistonGaugeTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Door", 0);
    MakeDefinitionsAndScene();
    const char* names[] = {"Item", "Other", "Combo"};
    for (int i = 0; i < 3; ++i) {
      // With a 90 degree travel, an angle of 45 counts as a handle value of 0.5.
      handles_[i] = MakeItem<PuzzleItemAutoRotateBetweenPoints>(
          names[i], {-1.5f + 1.5f * static_cast<float>(i), 0, 5});
      handles_[i]->SetMaxAngle(90.0f);
      handles_[i]->SetDisableAutoReturn(true);  // stays where it is put
    }
    door_ = MakeItem<PuzzleItem>("Door", {0, 3, 5});
    steam_ = GameObject::CreateIn(game_scene_, "Steam")->AddComponent<engine::ParticleSystem>();
    steam_->SetPlayOnAwake(false);
    steam_->SetStartSpeed(4.0f);
    // The level scales this rate, so level 0.5 is expected to emit 10.
    steam_->SetEmissionRate(20.0f);
    gauge_ = GameObject::CreateIn(game_scene_, "Gauge")->AddComponent<PuzzleItemSteamPistonGauge>();
    gauge_->SetHandles(handles_[0], handles_[1], handles_[2]);
    gauge_->SetPressureItem(door_);
    gauge_->SetRumble(GameObject::CreateIn(game_scene_, "Rumble")->AddComponent<SteamRumble>());
    gauge_->SetWheel(GameObject::CreateIn(game_scene_, "Wheel")->GetTransform());
    gauge_->SetNeedle(GameObject::CreateIn(game_scene_, "Needle")->GetTransform());
    gauge_->SetMainSteam(steam_);
    gauge_->SetSpeedByPressure({30, 60, 90, 90});
    gauge_->SetFlowByPressure({1, 2, 3, 3});
    gauge_->SetSpeedRate(4.0f);
    gauge_->SetFlowRate(4.0f);
    gauge_->SetNeedleBlend(5.0f);
    gauge_->SetInitiallyPowered(true);
    Step();
  }

  // Sets all three handles at once, wakes them and runs the given number of frames. Pressure
  // follows within a frame, but speed, flows and needle ease towards their targets, so tests that
  // check those ask for many frames.
  void Place(float a, float b, float c, int frames = 1) {
    const float angles[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
      handles_[i]->SetAngle(angles[i]);
      handles_[i]->Wake();
    }
    Step(frames);
  }

  PuzzleItemAutoRotateBetweenPoints* handles_[3] = {};
  PuzzleItem* door_ = nullptr;
  engine::ParticleSystem* steam_ = nullptr;
  PuzzleItemSteamPistonGauge* gauge_ = nullptr;
};

TEST_F(SteamPistonGaugeTest, TheNeedleShowsThePressureAndTheSteamPlaysAtHalfOfItAboveOne) {
  struct Case {
    float a;
    float pressure;
    float needle;
    float steam_rate;
  };
  // B and C full; A sets the rest.
  for (const Case& c : {Case{0, 2, 230.0f * 2 / 3, 10}, Case{45, 2.5f, 230.0f * 2.5f / 3, 15},
                        Case{90, 3, 230, 20}}) {
    SCOPED_TRACE(c.pressure);
    Place(c.a, 90, 90, 300);
    EXPECT_NEAR(gauge_->Pressure(), c.pressure, 1e-4f);
    EXPECT_NEAR(gauge_->NeedleAngle(), c.needle, 0.5f);
    // Sway depends on the noise at that moment, so only its bound is checked, an amplitude of 18
    // times the pressure.
    EXPECT_LE(std::fabs(gauge_->NeedleJitter()), c.pressure * 18.0f);
    EXPECT_NEAR(steam_->EmissionRate(), c.steam_rate, 1e-3f);
    EXPECT_TRUE(steam_->IsPlaying());
  }
  // Below pressure 1 the level is clamped to 0, but the machine never stops the steam.
  Place(0, 0, 0, 300);
  EXPECT_EQ(steam_->EmissionRate(), 0.0f);
  EXPECT_EQ(gauge_->NeedleJitter(), 0.0f);
  EXPECT_TRUE(steam_->IsPlaying());
}

TEST_F(SteamPistonGaugeTest, WhileTheValvesAreInactiveTheTargetsStateAndEventStay) {
  int first_two = 0;
  gauge_->FirstTwoHandlesSolved.Add(
      [&](engine::Object*, const engine::EventArgs&) { ++first_two; });
  Place(90, 90, 90, 5);
  ASSERT_EQ(door_->GetState(), PuzzleItem::kActive);
  // Five frames with both handles solved must still raise the event only once.
  ASSERT_EQ(first_two, 1);
  gauge_->SetValvesActive(false);
  Place(0, 0, 0, 120);
  // The handles are shut by now, yet the pressure is the one read before the valves went inactive.
  EXPECT_NEAR(gauge_->Pressure(), 3.0f, 1e-4f);
  EXPECT_EQ(door_->GetState(), PuzzleItem::kActive);
  // The speed goes on easing towards its kept target while the valves are inactive.
  EXPECT_NEAR(gauge_->Speed(), 90.0f, 0.5f);
  gauge_->SetValvesActive(true);
  // One frame is enough, because pressure is assigned directly and not eased.
  Step();
  EXPECT_EQ(gauge_->Pressure(), 0.0f);
  EXPECT_EQ(door_->GetState(), PuzzleItem::kDisabled);
}

// With the handles put at 0, flows worked out from them would be 0, so reaching 3 shows that the
// lock overrides the handle values.
TEST_F(SteamPistonGaugeTest, LockedAtFullBothFlowsHoldTheirMaximum) {
  gauge_->LockAtFull();
  Place(0, 0, 0, 300);
  EXPECT_NEAR(gauge_->FlowA(), 3.0f, 0.01f);
  EXPECT_NEAR(gauge_->FlowB(), 3.0f, 0.01f);
  EXPECT_NEAR(gauge_->Speed(), 90.0f, 0.1f);
}

}  // namespace
}  // namespace cindral
