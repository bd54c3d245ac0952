// The drive over three segment dials: the speed table, the modes' states, the top-speed and
// stop events, the scrubbed rotation and pressure animations, the gauge's delay and ramp, the
// level table's bounds, completion and the saved mode.
#include "game/puzzles/machines/PuzzleDriveController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/scenefx/motion/LocalSpringMover.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Each test builds the whole machine with Make, turns the dials, switches modes by message, steps
// frames and reads the drive and its parts back. The pointers below belong to the scene built
// last, so a test that restarts must call Make again before using them.
class PuzzleDriveControllerTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Drive", "Wheel", "Dial0", "Dial1", "Dial2", "Linked"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }

  // Runs twice in the save tests, so the dial list and the event log are emptied first. With start
  // false no frame is stepped, which lets a test load a save before the drive's Start has run.
  void Make(std::vector<float> levels = {5, 20, 40, 80}, bool start = true) {
    dials_.clear();
    events_.clear();
    wheel_ = MakeItem<PuzzleItemRotatable>("Wheel", {-3, 0, 10});
    std::vector<engine::Ref<PuzzleItemRotateSegments>> dials;
    for (int i = 0; i < 3; ++i) {
      auto* dial = MakeItem<PuzzleItemRotateSegments>("Dial" + std::to_string(i),
                                                      {static_cast<float>(i), -3, 10});
      dial->SetSegmentCount(4);
      dials_.push_back(dial);
      dials.emplace_back(dial);
    }
    linked_ = MakeItem<PuzzleItemRotatable>("Linked", {3, 3, 10});
    engine::GameObject* gauge = engine::GameObject::CreateIn(game_scene_, "Gauge");
    gauge_ = gauge->AddComponent<LocalSpringMover>();
    gauge_->SetEnds({0, 0, 0}, {0, 1, 0});
    // The tests read this 1 back to prove that the drive has not yet written to the gauge.
    gauge_->SetDrive(1.0f);
    gauge_->SetStrength(20.0f);
    drive_ = MakeItem<PuzzleDriveController>("Drive", {0, 0, 30});
    // The "Turn" clip finds this child by its path, so only its name and parent matter and the
    // pointer goes unused.
    engine::GameObject* drum = engine::GameObject::Create("Drum", drive_->GetTransform());
    (void)drum;
    rotation_ = drive_->GetGameObject()->AddComponent<engine::Animation>();
    // With automatic play off, clip time moves only when the drive scrubs it.
    rotation_->SetPlayAutomatically(false);
    rotation_->AddClip(Clip("Turn", "Drum"));
    engine::GameObject* needle = engine::GameObject::CreateIn(game_scene_, "Needle");
    pressure_ = needle->AddComponent<engine::Animation>();
    pressure_->SetPlayAutomatically(false);
    pressure_->AddClip(Clip("Pressure", ""));
    drive_->SetDriveWheel(wheel_);
    drive_->SetDials(std::move(dials));
    drive_->SetPressureGauge(gauge_);
    drive_->SetLinkedItem(linked_);
    drive_->SetSpeedLevels(std::move(levels));
    drive_->SetAcceleration(10.0f);
    drive_->SetRotationAnimation(rotation_, "Turn");
    drive_->SetPressureAnimation(pressure_, "Pressure");
    // Half a second each of delay and ramp, in place of the defaults of 3 and 4, keeps both phases
    // inside short runs.
    drive_->SetPressure(1.2f, 7.0f, 0.5f, 0.5f);
    // All three events append to one string, so a single comparison checks their order, their
    // number and that nothing else was raised.
    for (auto* e : {&drive_->Stopped, &drive_->ReachedTopSpeed, &drive_->StateRestored}) {
      e->Add([this, e](engine::Object*, const engine::EventArgs&) {
        events_ += e == &drive_->Stopped           ? "stopped "
                   : e == &drive_->ReachedTopSpeed ? "top "
                                                   : "restored ";
      });
    }
    if (start) Step();
  }
  // One second long, moving x of the object at the path from 0 to 1.
  engine::AnimationClip* Clip(const std::string& name, const std::string& path) {
    // The fixture owns the clips and hands out raw pointers. Make never clears this list, so clips
    // from an earlier scene stay alive until the test ends.
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, 1.0f));
    clips_.back()->SetCurve(path, "Transform", "localPosition.x",
                            engine::AnimationCurve::Linear(0, 0, 1, 1));
    return clips_.back().get();
  }
  void SetDials(int a, int b, int c) {
    dials_[0]->SetSegment(a);
    dials_[1]->SetSegment(b);
    dials_[2]->SetSegment(c);
  }
  // The level graph's calls arrive as messages by name.
  void GraphSetMode(int mode) { drive_->GetGameObject()->SendMessage("SetMode", mode); }
  // Rounds to whole frames, because truncating a quotient that falls just under a whole number
  // would lose a frame.
  void Seconds(float s) { Step(static_cast<int>(std::lround(s / kFrameTime))); }

  PuzzleItemRotatable* wheel_ = nullptr;
  std::vector<PuzzleItemRotateSegments*> dials_;
  PuzzleItemRotatable* linked_ = nullptr;
  LocalSpringMover* gauge_ = nullptr;
  PuzzleDriveController* drive_ = nullptr;
  engine::Animation* rotation_ = nullptr;
  engine::Animation* pressure_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  std::string events_;
};

// One row: the segments of the three dials, the signed count they give and the speed expected from
// it.
struct LevelCase {
  int a, b, c;
  int count;
  float speed;  // where the running speed settles
};

// Segment 1 adds one and segment 3 takes one away; the size of the sum picks the level and its
// sign the direction. For 3, 3, 2 the sum is -1 - 1 + 0 = -2, so level 2 with its speed of 40 runs
// at -40.
TEST_F(PuzzleDriveControllerTest, TheDialsChooseTheLevelAndItsDirection) {
  const LevelCase cases[] = {
      {2, 2, 2, 0, 5.0f},     // neutral: level 0 still turns at its own speed
      {1, 1, 3, 1, 20.0f},    // two forwards, one back
      {3, 3, 2, -2, -40.0f},  // backwards
      {1, 1, 1, 3, 80.0f},    // top
      {0, 2, 0, 0, 5.0f},     // segments other than 1 and 3 count nothing
  };
  Make();
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a << c.b << c.c);
    GraphSetMode(PuzzleDriveController::kFree);
    SetDials(c.a, c.b, c.c);
    GraphSetMode(PuzzleDriveController::kRunning);
    // Read straight after the message with no frame between, so count and level must be up to date
    // when the mode switch returns.
    EXPECT_EQ(drive_->Count(), c.count);
    EXPECT_EQ(drive_->Level(), std::abs(c.count));
    // At count 0 the machine is running and turning at 5, yet does not count as driving.
    EXPECT_EQ(drive_->IsDriving(), c.count != 0);
    // The cases share one drive, so each starts from whatever the previous one left; six seconds
    // is enough to settle from there.
    Seconds(6.0f);
    EXPECT_NEAR(drive_->Speed(), c.speed, 0.05f);
  }
}

TEST_F(PuzzleDriveControllerTest, TheModesSetWheelDialsAndLinkedItem) {
  Make();
  EXPECT_EQ(drive_->Mode(), PuzzleDriveController::kFree) << "free from the start";
  struct {
    int mode, wheel, dials, linked;
  } table[] = {
      {PuzzleDriveController::kRunning, 0, 0, 2},
      {PuzzleDriveController::kFree, 2, 2, 0},
      {PuzzleDriveController::kStopped, 0, 2, 0},
  };
  // The drive starts free and the rows go running, free, stopped, so each row is a real change of
  // mode. The wheel is on only when free, the dials are off only when running, and the linked item
  // is on only when running.
  for (const auto& row : table) {
    GraphSetMode(row.mode);
    EXPECT_EQ(wheel_->GetState(), row.wheel) << row.mode;
    for (auto* dial : dials_) EXPECT_EQ(dial->GetState(), row.dials) << row.mode;
    EXPECT_EQ(linked_->GetState(), row.linked) << row.mode;
  }
}

// The top-speed flag guards the event: while it is set no second report comes, and a stop that has
// subscribers clears it.
TEST_F(PuzzleDriveControllerTest, TopSpeedIsReportedOnceAndStoppedOnlyToSubscribers) {
  Make();
  SetDials(1, 1, 1);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(1.0f);
  GraphSetMode(PuzzleDriveController::kRunning);  // level 3 again without leaving it
  Seconds(1.0f);
  EXPECT_EQ(events_, "top ");
  EXPECT_TRUE(drive_->ReachedTop());
  GraphSetMode(PuzzleDriveController::kFree);
  EXPECT_EQ(events_, "top stopped ");
  EXPECT_FALSE(drive_->ReachedTop()) << "cleared with the stop";

  // Without subscribers the stop is silent and the flag stays.
  drive_->Stopped.Clear();
  // The earlier stop still had its handler and cleared the flag, so this run reports top speed a
  // second time.
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(1.0f);
  EXPECT_EQ(events_, "top stopped top ");
  GraphSetMode(PuzzleDriveController::kFree);
  EXPECT_TRUE(drive_->ReachedTop());

  // Leaving at level 0: no stop.
  events_.clear();
  // Clear also removed the fixture's own handler. Without a new one the empty log at the end would
  // prove nothing.
  drive_->Stopped.Add([this](engine::Object*, const engine::EventArgs&) { events_ += "stopped "; });
  SetDials(2, 2, 2);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(0.5f);
  GraphSetMode(PuzzleDriveController::kFree);
  EXPECT_EQ(events_, "");
}

// Level 0 is given speed 0 here, so that a neutral run can bring the drive to rest; with the usual
// table it would keep turning at 5.
TEST_F(PuzzleDriveControllerTest, TheWheelCoastsOnUnlessTheSpeedIsNearlyZero) {
  Make({0, 20, 40, 80});
  SetDials(1, 2, 2);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(4.0f);
  GraphSetMode(PuzzleDriveController::kFree);
  EXPECT_NEAR(wheel_->AngularVelocity(), 20.0f, 0.1f) << "the wheel takes the engine's speed";
  EXPECT_TRUE(wheel_->Enabled());

  // Neutral at a level speed of 0: the speed stays 0 and the wheel is left alone.
  wheel_->Stop();
  SetDials(2, 2, 2);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(8.0f);
  // An assertion that ends the test, since the wheel check below means nothing unless the drive
  // has really come to rest.
  ASSERT_NEAR(drive_->Speed(), 0.0f, 0.01f);
  // 33 matches no level speed, so it survives only if the switch to free writes nothing to the
  // wheel.
  wheel_->SetAngularVelocity(33.0f);
  GraphSetMode(PuzzleDriveController::kFree);
  EXPECT_FLOAT_EQ(wheel_->AngularVelocity(), 33.0f);
}

TEST_F(PuzzleDriveControllerTest, TheRotationAndPressureAnimationsAreScrubbed) {
  Make();
  SetDials(1, 1, 1);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(2.0f);
  const float y = drive_->GetTransform()->EulerAngles().y;
  engine::AnimationState* turn = rotation_->GetState("Turn");
  // The clip lasts one second and a cycle is 360 degrees, so clip time is the angle over 360: at
  // 90 degrees it is 0.25. The curve is linear from 0 to 1, which puts the drum's x at 0.25 too.
  EXPECT_NEAR(turn->Time(), y / 360.0f, 0.01f);
  EXPECT_FALSE(turn->Enabled()) << "posed, not left playing";
  const float drum_x = drive_->GetTransform()->Find("Drum")->LocalPosition().x;
  EXPECT_NEAR(drum_x, engine::Mathf::Clamp01(y / 360.0f), 0.02f);
  engine::AnimationState* needle = pressure_->GetState("Pressure");
  // This clip is also one second long, so its time compares directly with the gauge's travel from
  // 0 to 1.
  EXPECT_NEAR(needle->Time(), gauge_->TravelFraction(), 0.05f);
}

TEST_F(PuzzleDriveControllerTest, TheGaugeWaitsRampsAndSettlesAndItsTimersNeverReset) {
  Make();
  SetDials(1, 1, 1);
  GraphSetMode(PuzzleDriveController::kRunning);
  // Shorter than the 0.5 delay, so the gauge must still be untouched.
  Seconds(0.3f);
  EXPECT_NEAR(gauge_->TravelFraction(), 0.0f, 1e-4f) << "held during the delay";
  EXPECT_NEAR(gauge_->Drive(), 1.0f, 1e-4f) << "the gauge's own drive value";
  const float delay_so_far = drive_->DelayTimer();
  EXPECT_GT(delay_so_far, 0.2f);

  // Off and on again: the delay goes on from where it was.
  GraphSetMode(PuzzleDriveController::kFree);
  GraphSetMode(PuzzleDriveController::kRunning);
  // The two runs add up to about 0.6 seconds, past the 0.5 delay, so the ramp has begun. A delay
  // started afresh would stand near 0.3 with the ramp still at zero.
  Seconds(0.3f);
  EXPECT_GE(drive_->DelayTimer(), 0.5f - 1e-4f);
  EXPECT_GT(drive_->RampTimer(), 0.0f) << "the ramp began before a fresh delay would end";
  Seconds(1.0f);
  EXPECT_TRUE(drive_->GaugeSettled());
  // The gauge is a spring, so it needs time to travel after the full drive is applied.
  Seconds(3.0f);
  EXPECT_GT(gauge_->TravelFraction(), 0.3f) << "full pressure pushes the gauge out";
}

TEST_F(PuzzleDriveControllerTest, ALevelBeyondTheTableIsLoggedOnceAndSkipped) {
  // Two entries cover levels 0 and 1, while three dials on segment 1 ask for level 3. The lookup
  // fails through a whole second of frames, yet only one error may be logged.
  Make({5, 20});
  SetDials(1, 1, 1);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(1.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SpeedLevels"));
  EXPECT_FLOAT_EQ(drive_->Speed(), 0.0f) << "no speed change without a speed";
}

TEST_F(PuzzleDriveControllerTest, ATopSpeedOfZeroLeavesTheGaugeAloneWithOneError) {
  Make({5, 20, 40, 0});
  // One dial forwards selects level 1, not the faulty top entry. The error therefore comes from
  // the gauge, which needs the top level's speed whichever level is running.
  SetDials(1, 2, 2);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(1.0f);
  EXPECT_NEAR(drive_->Speed(), 20.0f, 0.5f) << "the other levels still run";
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "top level"));
  EXPECT_FLOAT_EQ(gauge_->Drive(), 1.0f) << "the gauge is not driven";
}

TEST_F(PuzzleDriveControllerTest, CompleteSolvesAndDisablesTheParts) {
  Make();
  SetDials(1, 1, 1);
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(0.5f);
  drive_->GetGameObject()->SendMessage("Complete");
  EXPECT_TRUE(drive_->IsSolved());
  EXPECT_EQ(wheel_->GetState(), 0);
  EXPECT_EQ(linked_->GetState(), 0);
  for (auto* dial : dials_) EXPECT_EQ(dial->GetState(), 0);
  // On an unsolved drive this switch would set the dials to state 2, as the mode table above
  // shows.
  GraphSetMode(PuzzleDriveController::kFree);
  for (auto* dial : dials_) EXPECT_EQ(dial->GetState(), 0) << "a solved drive keeps its dials off";
}

// Each condition is broken in turn: neutral but not armed, then armed with one dial off segment 2.
// No frames are stepped, so the answer comes from the dials as they stand.
TEST_F(PuzzleDriveControllerTest, ArmedAndNeutralNeedsTheArmAndEveryDialOnTwo) {
  Make();
  SetDials(2, 2, 2);
  EXPECT_FALSE(drive_->IsArmedAndNeutral());
  drive_->GetGameObject()->SendMessage("Arm");
  EXPECT_TRUE(drive_->IsArmedAndNeutral());
  SetDials(2, 1, 2);
  EXPECT_FALSE(drive_->IsArmedAndNeutral());
}

TEST_F(PuzzleDriveControllerTest, ModeArmAndSettledGaugeComeBackFromTheSave) {
  Make();
  SetDials(1, 1, 1);
  drive_->Arm();
  GraphSetMode(PuzzleDriveController::kRunning);
  Seconds(2.0f);
  ASSERT_TRUE(drive_->GaugeSettled());
  // Stopped differs from the free mode a new drive starts in, so finding it after the load shows
  // that it came from the save.
  GraphSetMode(PuzzleDriveController::kStopped);
  const std::string saved = SavedGameScene();

  Restart();
  SetUp();
  // The second machine is loaded before its first frame, so Start runs on restored values and must
  // not overwrite them. Make has also emptied the log, which leaves only events raised from here
  // on.
  Make({5, 20, 40, 80}, /*start=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(drive_->Mode(), PuzzleDriveController::kStopped) << "the saved mode outlives Start";
  EXPECT_TRUE(drive_->Armed());
  EXPECT_TRUE(drive_->GaugeSettled());
  // The restored mode is set as the graph set it, but the stop it heard then, before the save,
  // is not reported again: a continued game's graph would react to it twice.
  EXPECT_EQ(events_, "restored ");
  EXPECT_EQ(wheel_->GetState(), 0);
}

TEST_F(PuzzleDriveControllerTest, EachModeAndASolvedDriveComeBackFromTheSave) {
  struct Case {
    int mode;
    bool solved;
    int dials, linked;
  };
  const Case cases[] = {
      {PuzzleDriveController::kRunning, false, 0, 2},
      {PuzzleDriveController::kFree, false, 2, 0},
      {PuzzleDriveController::kStopped, false, 2, 0},
      {PuzzleDriveController::kFree, true, 0, 0},  // a solved drive keeps its dials off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " solved " << c.solved);
    Restart();
    SetUp();
    Make();
    // Completed before the mode is set, so the save holds a solved drive that was switched to free
    // afterwards.
    if (c.solved) drive_->Complete();
    GraphSetMode(c.mode);
    const std::string saved = SavedGameScene();

    Restart();
    SetUp();
    Make({5, 20, 40, 80}, /*start=*/false);
    LoadGameScene(saved);
    Step();
    EXPECT_EQ(drive_->Mode(), c.mode);
    EXPECT_EQ(drive_->IsSolved(), c.solved);
    for (auto* dial : dials_) EXPECT_EQ(dial->GetState(), c.dials);
    EXPECT_EQ(linked_->GetState(), c.linked);
    // Holds for the running case as well: coming back into a mode reports neither a stop nor top
    // speed.
    EXPECT_EQ(events_, "restored ");
  }
}

}  // namespace
}  // namespace cindral
