// The two-position switch, flipped by real touches.
#include "game/puzzles/families/PuzzleItemSwitch.h"

#include <gtest/gtest.h>

#include <string>

#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::Vector3;


// Each test gets a fresh switch with the default range of 90, so halfway is 45. changes_ counts
// SwitchChanged over the whole test and isn't reset between releases.
class SwitchTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    switch_ = MakeItem<PuzzleItemSwitch>("Item");
    click_ = MakeSound("Click");
    switch_->SetAudio(click_);
    switch_->SwitchChanged.Add([this](engine::Object*, const auto&) { ++changes_; });
    Step();
  }

  void ReleaseAt(float angle) { FamilyTest::ReleaseAt(switch_, angle, 600); }
  void TurnTo(float degrees) { FamilyTest::TurnTo(switch_, kFront, 0.4f, degrees); }

  PuzzleItemSwitch* switch_ = nullptr;
  AudioEventReference click_;
  int changes_ = 0;
};

TEST_F(SwitchTest, LetGoPastHalfwayItDrivesOnAndOtherwiseFallsBack) {
  struct Case {
    float released_at;
    bool on;
    float rests_at;
  };
  // 45 is exactly half of 90 and the test for on is strict, so it falls back while 46 drives on.
  const Case cases[] = {
      {45.0f, false, 0.0f}, {46.0f, true, 90.0f}, {80.0f, true, 90.0f}, {10.0f, false, 0.0f}};
  for (const Case& c : cases) {
    ReleaseAt(c.released_at);
    EXPECT_EQ(switch_->IsOn(), c.on) << c.released_at;
    EXPECT_NEAR(switch_->TotalAngle(), c.rests_at, 1e-3f) << c.released_at;
    EXPECT_EQ(switch_->IsSolved(), c.on) << c.released_at;
    // Undoes the solve and sends the lever back to 0, then waits until the switch is no longer
    // enabled, so the next case doesn't start from this one's result.
    switch_->ForceOff();
    StepUntil([&] { return !switch_->Enabled(); }, 600);
  }
}

TEST_F(SwitchTest, AFingerFlipsItWithOneClickAndItSolvesOnceLetGoAtTheTop) {
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(60.0f);
  EXPECT_TRUE(switch_->IsOn());
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(Plays(click_), 1);
  EXPECT_FALSE(switch_->IsSolved());
  // 90 is above the solving threshold of 89.9, so only the touch still down keeps Update from
  // reaching ItemSolved.
  TurnTo(90.0f);
  EXPECT_FALSE(switch_->IsSolved());  // held at the top
  Up();
  EXPECT_TRUE(StepUntil([&] { return switch_->IsSolved(); }, 300));
  EXPECT_NEAR(switch_->TotalAngle(), 90.0f, 1e-3f);
}

TEST_F(SwitchTest, EveryCrossingOfHalfwayClicksEvenWhileHeld) {
  Down(OnCircle(kFront, 0.4f, 0.0f));
  TurnTo(60.0f);
  TurnTo(30.0f);
  TurnTo(60.0f);
  // From 0 to 60 turns it on, 60 to 30 off and 30 to 60 on again: three crossings of 45.
  EXPECT_EQ(changes_, 3);
  EXPECT_EQ(Plays(click_), 3);
  EXPECT_FALSE(switch_->IsSolved());
}

TEST_F(SwitchTest, SpringBackKeepsItOffAndTurnsAnAwakeOnSwitchOff) {
  switch_->SetSpringBack(true);
  ReleaseAt(70.0f);
  EXPECT_FALSE(switch_->IsOn());
  EXPECT_NEAR(switch_->TotalAngle(), 0.0f, 1e-3f);
  // 70 is past halfway, yet the state stayed false throughout, so there was no change to report.
  EXPECT_EQ(changes_, 0);
  EXPECT_FALSE(switch_->IsSolved());
  switch_->SetSpringBack(false);
  ReleaseAt(70.0f);
  ASSERT_TRUE(switch_->IsOn());
  // The state is only recomputed in Update, so the resting switch is woken before the flag is set;
  // the next step then turns it off although its angle is still past halfway.
  switch_->Wake();
  switch_->SetSpringBack(true);
  Step();
  EXPECT_FALSE(switch_->IsOn());
  // One change for turning on at 70 and one for being sprung off.
  EXPECT_EQ(changes_, 2);
}

TEST_F(SwitchTest, BackAtZeroItUnsolvesOnlyWithUnsolveAtZeroButForceOffAlwaysDoes) {
  ReleaseAt(80.0f);
  ASSERT_TRUE(switch_->IsSolved());
  // 20 is below halfway, so the lever returns to 0 and turns off, but the solve stays because
  // unsolve_at_zero_ is false by default.
  ReleaseAt(20.0f);
  EXPECT_TRUE(switch_->IsSolved());
  ReleaseAt(80.0f);
  switch_->SetUnsolveAtZero(true);
  ReleaseAt(20.0f);
  EXPECT_FALSE(switch_->IsSolved());
  switch_->SetUnsolveAtZero(false);
  ReleaseAt(80.0f);
  switch_->ForceOff();
  EXPECT_FALSE(switch_->IsSolved());
  EXPECT_TRUE(switch_->Enabled());
}

TEST_F(SwitchTest, ARequestedMoveWaitsForTheSwitchToWake) {
  switch_->SetOn(true);
  // SetOn only stores the request and doesn't wake the switch, so thirty steps leave it off.
  Step(30);
  EXPECT_FALSE(switch_->IsOn());
  switch_->Wake();
  EXPECT_TRUE(StepUntil([&] { return switch_->IsSolved(); }, 600));
  // Update returns before ItemSolved while a move is forced, so the request must have been cleared
  // for the solve to happen.
  EXPECT_FALSE(switch_->IsForcedMove());
}

TEST_F(SwitchTest, SavedInTheMiddleOfARequestedMoveItLoadsAtTheTarget) {
  switch_->SetOn(true);
  // The switch hasn't been woken since SetOn, so its angle is still 0; the 90 expected below comes
  // from SaveState writing the target in its place.
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  std::string error;
  auto read = SceneSaveState::FromXml(saved->ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  EXPECT_FLOAT_EQ(switch_->TotalAngle(), 90.0f);
}

TEST_F(SwitchTest, IsOnIsSavedBesideTheAngle) {
  ReleaseAt(80.0f);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moves the switch to the opposite state, so both the flag and the angle have to come from the
  // record.
  ReleaseAt(10.0f);
  ASSERT_FALSE(switch_->IsOn());
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_TRUE(switch_->IsOn());
  EXPECT_FLOAT_EQ(switch_->TotalAngle(), 90.0f);
}

// A switch the level holds off and the game released: the release comes back from a save, and a
// save written before the flag was kept loads with the level's value.
TEST_F(SwitchTest, TheReleasedHoldOffIsSavedAndASaveWithoutItKeepsTheLevelsValue) {
  struct Case {
    const char* name;
    bool drop_flag_from_record;
    bool turns_on;
  };
  // With the flag in the record, the load overwrites the true set just before it and 70 turns the
  // switch on. With the field erased, that true stands and the same release stays off.
  const Case cases[] = {{"saved release", false, true}, {"older save", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    switch_->SetSpringBack(true);
    ReleaseAt(0.0f);
    switch_->SetSpringBack(false);
    manager_->FlushPending();
    auto saved = RegistrationOf(game_scene_)->CaptureScene();
    if (c.drop_flag_from_record) {
      for (auto& state : saved->states)
        std::erase_if(state->fields, [](const auto& field) { return field.first == "springBack"; });
    }
    std::string error;
    auto read = SceneSaveState::FromXml(saved->ToXml(), &error);
    ASSERT_NE(read, nullptr) << error;
    switch_->SetSpringBack(true);  // as the level builds it
    RegistrationOf(game_scene_)->ApplySceneState(*read);
    ReleaseAt(70.0f);
    EXPECT_EQ(switch_->IsOn(), c.turns_on);
    // Brings the switch back to off and unsolved before the next case.
    switch_->ForceOff();
    StepUntil([&] { return !switch_->Enabled(); }, 600);
  }
}

}  // namespace
}  // namespace cindral
