// The radio through its power item, its dials and the blackboard: static and signal by the
// tuning, the first set-up solving when tuned while powered, the second choosing among stations
// and taking over the first dial's angle once.
#include "game/puzzles/items/PuzzleItemNoiseRotor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/audio/AudioByTriggerBox.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

using engine::LogLevel;
using R = PuzzleItemNoiseRotor;

// Only board_ is set by SetUp. The radio, dials and sources stay null until a test calls
// MakeRadio, and a test that wants the second set-up puts its flag on the blackboard before that
// call.
class NoiseRotorTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Radio", "Power", "DialA", "DialB"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    board_ = engine::GameObject::CreateIn(game_scene_, "Blackboard")
                 ->AddComponent<ObjectSyncBlackboard>();
    Step();
  }

  // The solution angles double as the radio's stations. Each dial gets a VisibilityController
  // because the second set-up test checks which of the two dials is shown.
  PuzzleItemFreeRotateWithSolution* MakeDial(const std::string& name, std::vector<float> angles) {
    auto* dial = MakeItem<PuzzleItemFreeRotateWithSolution>(name);
    dial->SetTargetAngles(std::move(angles));
    dial->SetSnapDistance(5.0f);
    dial->SetSolveDistance(1.0f);
    dial->GetGameObject()->AddComponent<VisibilityController>();
    return dial;
  }
  // The trigger box belongs to every source made here, because Heard reads its enabled flag
  // through GetComponent.
  AudioEventSource* MakeSource(const std::string& name) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->AddComponent<AudioByTriggerBox>();
    auto* source = object->AddComponent<AudioEventSource>();
    source->SetReference(MakeSound(name));
    return source;
  }
  // The radio with two dials, the power item and its sources; the set-up comes from the
  // blackboard as it stands.
  void MakeRadio(std::vector<float> angles_a = {90.0f},
                 std::vector<float> angles_b = {0.0f, 120.0f, 240.0f}) {
    // All references are handed over before the closing Step, so the radio's first stepped frame
    // already has its dials, power item and sources.
    power_ = MakeItem<PuzzleItemEmpty>("Power");
    dial_a_ = MakeDial("DialA", std::move(angles_a));
    dial_b_ = MakeDial("DialB", std::move(angles_b));
    noise_ = MakeSource("Noise");
    signal_ = MakeSource("Signal");
    // One source for each default angle of the second dial, in the same order: Station1 goes with
    // 120 degrees, Station2 with 240.
    for (int i = 0; i < 3; ++i) stations_.emplace_back(MakeSource("Station" + std::to_string(i)));
    hidden_ =
        engine::GameObject::CreateIn(game_scene_, "Hidden")->AddComponent<VisibilityController>();
    shown_ =
        engine::GameObject::CreateIn(game_scene_, "Shown")->AddComponent<VisibilityController>();
    radio_ = MakeItem<R>("Radio");
    radio_->SetDials(dial_a_, dial_b_);
    radio_->SetPowerItem(power_);
    radio_->SetSources(noise_, signal_, stations_);
    radio_->SetSyncedVisibility(hidden_, shown_);
    Step();
  }
  // Setting the angle is enough to change the closeness. A test that needs the dial itself to
  // solve also wakes it and gives it three frames.
  void Tune(PuzzleItemFreeRotateWithSolution* dial, float angle) {
    dial->SetAngle(angle);
    dial->Wake();
    Step(3);
  }
  // Playing alone does not count: a source that runs while its trigger box is disabled is not
  // heard.
  bool Heard(const AudioEventSource* source) const {
    return source->IsPlaying() && source->GetComponent<AudioByTriggerBox>()->get_Enabled();
  }
  // Raises the restore event by hand, without loading a save, then runs a frame so that Update
  // works on what the handlers changed.
  void Restored() {
    SaveManager::Instance()->SceneRestored.Invoke(SaveManager::Instance(),
                                                  SceneRestoredEventArgs{kGameScene, false});
    Step();
  }

  ObjectSyncBlackboard* board_ = nullptr;
  PuzzleItemEmpty* power_ = nullptr;
  PuzzleItemFreeRotateWithSolution* dial_a_ = nullptr;
  PuzzleItemFreeRotateWithSolution* dial_b_ = nullptr;
  AudioEventSource* noise_ = nullptr;
  AudioEventSource* signal_ = nullptr;
  std::vector<engine::Ref<AudioEventSource>> stations_;
  VisibilityController* hidden_ = nullptr;
  VisibilityController* shown_ = nullptr;
  R* radio_ = nullptr;
};

// The checks right after ItemSolved and Unsolve run without a frame between, so the switching has
// to happen in the power item's events and not in a later Update. The signal is checked only after
// a Step.
TEST_F(NoiseRotorTest, ThePowerItemSwitchesTheStaticAndTheDialsSolveTest) {
  MakeRadio();
  EXPECT_FALSE(radio_->Enabled());
  power_->ItemSolved();
  EXPECT_TRUE(radio_->Enabled());
  EXPECT_TRUE(Heard(noise_));
  EXPECT_TRUE(dial_a_->Solvable());
  // The fallback passed to GetValue is the opposite of the expected value, here and in the checks
  // below, so a value that was never written fails the test.
  EXPECT_TRUE(board_->GetValue<bool>(R::kBlackboardObject, R::kPowerOn, false));
  Step();
  EXPECT_TRUE(signal_->IsPlaying());
  power_->Unsolve();
  EXPECT_FALSE(radio_->Enabled());
  EXPECT_FALSE(noise_->IsPlaying());
  EXPECT_FALSE(signal_->IsPlaying());
  EXPECT_FALSE(dial_a_->Solvable());
  EXPECT_FALSE(dial_b_->Solvable());
  EXPECT_FALSE(board_->GetValue<bool>(R::kBlackboardObject, R::kPowerOn, true));
}

// With the default window of 30 degrees around the station at 90, 75 is 15 away and gives 1 -
// 15/30 = 0.5, while 60 and 120 lie exactly on the edge and give 0. The station stays 0 even
// outside the window, since it is the nearest one at any distance.
TEST_F(NoiseRotorTest, TheClosenessFallsToZeroAtTheEdgeOfTheTuningWindow) {
  MakeRadio();
  power_->ItemSolved();
  struct Case {
    float angle;
    float closeness;
  };
  // The distance is from the signed total angle: 450 is a full turn away from 90.
  for (const Case& c : {Case{60, 0}, Case{75, 0.5f}, Case{120, 0}, Case{450, 0}, Case{-30, 0}}) {
    dial_a_->SetAngle(c.angle);
    Step();
    EXPECT_NEAR(radio_->Closeness(), c.closeness, 1e-4f) << c.angle;
    EXPECT_EQ(radio_->Station(), 0);
  }
}

TEST_F(NoiseRotorTest, TheFirstSetupSolvesWhileTunedAndPoweredAndUnsolvesWhenDetuned) {
  MakeRadio();
  power_->ItemSolved();
  Tune(dial_a_, 90.0f);
  // An assertion, because the radio's own state proves nothing about tuning if the dial did not
  // solve first.
  ASSERT_TRUE(dial_a_->IsSolved());
  EXPECT_TRUE(radio_->IsSolved());
  EXPECT_TRUE(board_->GetValue<bool>(R::kBlackboardObject, R::kTuned, false));
  // 60 degrees from the station, well outside both the solve distance and the tuning window.
  Tune(dial_a_, 150.0f);
  EXPECT_FALSE(radio_->IsSolved());
  EXPECT_FALSE(board_->GetValue<bool>(R::kBlackboardObject, R::kTuned, true));
}

TEST_F(NoiseRotorTest, TheSecondSetupPlaysTheNearestStationAndTakesTheFirstDialsAngleOnce) {
  // Set before the radio is made: the dial states and visibilities checked below must already
  // follow the second set-up while the power is still off.
  board_->Set(R::kBlackboardObject, R::kSecondSetup, true);
  MakeRadio();
  EXPECT_EQ(dial_a_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(dial_b_->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(dial_a_->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_TRUE(dial_b_->GetComponent<VisibilityController>()->IsVisible());

  // The first dial is disabled here, yet its angle is the one to be carried over to the second.
  dial_a_->SetAngle(130.0f);
  // The flag is set before the restore event, so the radio finds the power item solved when the
  // event arrives.
  power_->SetSolvedFlag();
  Restored();  // powers on and syncs
  EXPECT_FLOAT_EQ(dial_b_->TotalAngle(), 130.0f);
  EXPECT_TRUE(board_->GetValue<bool>(R::kBlackboardObject, R::kDialsSynced, false));
  EXPECT_FALSE(hidden_->IsVisible());
  EXPECT_TRUE(shown_->IsVisible());
  EXPECT_EQ(radio_->Station(), 1);
  // 130 is 10 degrees from the station at 120, so the closeness is 1 - 10/30 = 2/3.
  EXPECT_NEAR(radio_->Closeness(), 2.0f / 3.0f, 1e-4f);
  // The fallback -2 is neither the expected station nor kNoStation, so a missing value cannot pass
  // for either.
  EXPECT_EQ(board_->GetValue<int>(R::kBlackboardObject, R::kStation, -2), 1);
  EXPECT_TRUE(Heard(stations_[1].Get()));
  EXPECT_FALSE(stations_[0]->IsPlaying());
  EXPECT_FALSE(signal_->IsPlaying());

  // 5 degrees from 240 and 115 from 120, so the nearest station changes and the previous one has
  // to stop.
  dial_b_->SetAngle(235.0f);
  Step();
  EXPECT_EQ(radio_->Station(), 2);
  EXPECT_TRUE(Heard(stations_[2].Get()));
  EXPECT_FALSE(stations_[1]->IsPlaying());

  // A second sync would pull the second dial to 10. It keeps 235 because DialsSynced is already
  // set.
  dial_a_->SetAngle(10.0f);
  Restored();  // synced once per play-through
  EXPECT_FLOAT_EQ(dial_b_->TotalAngle(), 235.0f);
  EXPECT_FALSE(radio_->IsSolved());  // the second set-up only publishes
}

// A dial without solution angles has no station to tune to.
TEST_F(NoiseRotorTest, ADialWithoutSolutionAnglesGivesNoStationAndNoSignal) {
  // Both lists are empty, so neither dial could supply a station.
  MakeRadio({}, {});
  power_->ItemSolved();
  // Several frames run so that the single error expected below shows it is logged once and not on
  // each Update.
  Step(5);
  EXPECT_EQ(radio_->Station(), R::kNoStation);
  EXPECT_EQ(radio_->Closeness(), 0.0f);
  // The fallback 0 would be a valid station, so the check passes only if kNoStation was really
  // written.
  EXPECT_EQ(board_->GetValue<int>(R::kBlackboardObject, R::kStation, 0), R::kNoStation);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
