/*
 * Drives a clip from a real lever item and follows speed, position, events and sound starts frame
 * by frame. The clip moves the car's x from 0 to 2, so x is a fifth of the position and shows that
 * the clip keeps up. SetUp builds one machine and steps once; tests that need a different start
 * call Restart, make the scene again and build their own.
 */
#include "game/mechanisms/driven/LeverDrivenAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/LeverTestSupport.h"

namespace cindral {
namespace {

class LeverDrivenAnimationTest : public testing::LeverTest {
 protected:
  void SetUp() override {
    LeverTest::SetUp();
    MakeMachine();
  }

  // The dumbwaiter: a lever and a 2-second clip whose x shows the travel.
  void MakeMachine(bool with_sounds = true) {
    // The lever must exist before the first Step, because the drive looks it up by name once, when
    // it starts.
    lever_ = MakeLever("Item");
    car_ = engine::GameObject::CreateIn(game_scene_, "Car");
    animation_ = MakeAnimation(car_, {MakeClip("Ride", 2.0f)});
    drive_ = car_->AddComponent<LeverDrivenAnimation>();
    drive_->SetAnimation(animation_);
    drive_->SetLeverName("Item");
    // Without sounds the four source members keep what an earlier call gave them, so such a test
    // must leave them alone.
    if (with_sounds) {
      end_start_ = MakeSource("EndStart");
      moving_ = MakeSource("Moving");
      reverse_ = MakeSource("Reverse");
      arrival_ = MakeSource("Arrival");
      drive_->SetSounds(end_start_, moving_, reverse_, arrival_);
    }
    // The counters are attached before the first frame, so an event raised at start would be
    // counted too.
    drive_->Departed.Add([this](engine::Object*, const engine::EventArgs&) { ++departed_; });
    drive_->Arrived.Add([this](engine::Object*, const engine::EventArgs&) { ++arrived_; });
    Step();
  }

  float CarX() const { return car_->GetTransform()->LocalPosition().x; }

  PuzzleItemRotateBetweenPoints* lever_ = nullptr;
  engine::GameObject* car_ = nullptr;
  engine::Animation* animation_ = nullptr;
  LeverDrivenAnimation* drive_ = nullptr;
  AudioEventSource* end_start_ = nullptr;
  AudioEventSource* moving_ = nullptr;
  AudioEventSource* reverse_ = nullptr;
  AudioEventSource* arrival_ = nullptr;
  int departed_ = 0;
  int arrived_ = 0;
};

TEST_F(LeverDrivenAnimationTest, TheWholeRunTakesAboutSixPointEightSecondsAndStopsAtOnce) {
  ASSERT_EQ(drive_->Lever(), lever_);
  EXPECT_TRUE(drive_->IsAtStart());
  SetLever(lever_, 90.0f);
  EXPECT_EQ(departed_, 1);

  // The speed eases toward 1.5 at 5.92 per second: v = 1.5 (1 - e^(-5.92 t)), and the
  // position is its integral, until the slow zone.
  struct Sample {
    float seconds;
  };
  const Sample samples[] = {{0.25f}, {0.5f}, {1.0f}, {3.0f}, {6.0f}};
  float elapsed = kFrameTime;  // the frame that found the lever
  for (const Sample& s : samples) {
    // The small margin keeps rounding in the summed frame times from adding a frame.
    while (elapsed < s.seconds - 1e-4f) {
      Step();
      elapsed += kFrameTime;
    }
    // At 0.25 s, e is about 0.228, which gives a speed of 1.16 and a position of 0.18. The last
    // sample, at 6 s, lies near 8.75, still short of the slow zone at 9.15 where the formula stops
    // holding.
    float e = std::exp(-5.92f * s.seconds);
    EXPECT_NEAR(drive_->Speed(), 1.5f * (1.0f - e), 0.03f) << s.seconds;
    EXPECT_NEAR(drive_->Position(), 1.5f * (s.seconds - (1.0f - e) / 5.92f), 0.03f) << s.seconds;
    EXPECT_NEAR(CarX(), drive_->Position() / 10.0f * 2.0f, 1e-3f) << "the clip follows";
  }

  float arrival_speed = 0.0f;
  // The speed is read before each step, so the loop ends with the value from just before the end
  // was reached. The time limit stops a drive that never gets there.
  while (drive_->Position() < 10.0f && elapsed < 10.0f) {
    arrival_speed = drive_->Speed();
    Step();
    elapsed += kFrameTime;
  }
  EXPECT_NEAR(elapsed, 6.8f, 0.1f);
  EXPECT_GT(arrival_speed, 1.35f) << "the slow-down rate is small: nearly full speed at the end";
  EXPECT_EQ(arrived_, 0) << "arrival is seen on the next update";
  Step();
  EXPECT_EQ(drive_->Speed(), 0.0f);
  EXPECT_EQ(arrived_, 1);
  EXPECT_EQ(Starts(arrival_), 1);
  EXPECT_FALSE(moving_->IsPlaying());
  EXPECT_FLOAT_EQ(drive_->State()->NormalizedTime(), 1.0f);
  EXPECT_NEAR(CarX(), 2.0f, 1e-4f);
  // Another second at rest must not raise either event again.
  Step(60);
  EXPECT_EQ(arrived_, 1);
  EXPECT_EQ(departed_, 1);
  EXPECT_EQ(Starts(reverse_) + Starts(end_start_), 1) << "only the first pull";
}

TEST_F(LeverDrivenAnimationTest, DirectionChangesPlayTheEndSoundAtAnEndAndTheReverseSoundMidway) {
  SetLever(lever_, 90.0f);
  EXPECT_EQ(Starts(end_start_), 1) << "pulled while at the start";
  EXPECT_EQ(Starts(reverse_), 0);
  // The first frame reaches 5.92 / 60 = 0.099 of full speed, just under the limit.
  EXPECT_FALSE(moving_->IsPlaying()) << "below a tenth of full speed the loop waits";
  Step(5);
  EXPECT_TRUE(moving_->IsPlaying());
  // Far enough along to be near full speed and well away from both ends, so the turn counts as
  // midway.
  StepUntil([&] { return drive_->Position() > 3.0f; });
  float before = drive_->Speed();
  ASSERT_GT(before, 1.4f);

  SetLever(lever_, 0.0f);
  EXPECT_EQ(Starts(reverse_), 1);
  EXPECT_EQ(Starts(end_start_), 1);
  // The signed speed must fall to reach -1.5, so it eases at the speed-up rate and changes
  // sign within a fraction of a second.
  Step(9);
  // Ten frames, one inside SetLever and nine here, each leave 0.901 of the gap to -1.5. From
  // nearly 1.5 that is -1.5 + 3 * 0.354, about -0.44.
  float expected = -1.5f + (before + 1.5f) * std::pow(1.0f - 5.92f / 60.0f, 10.0f);
  EXPECT_NEAR(drive_->Speed(), expected, 0.02f);
  EXPECT_TRUE(StepUntil([&] { return drive_->Speed() < 0.0f; }, 30)) << "the sign changes";
  EXPECT_LT(drive_->Position(), 4.0f);
  // Turning round midway leaves no end, so Departed is not raised again.
  EXPECT_EQ(departed_, 1);

  EXPECT_TRUE(StepUntil([&] { return arrived_ == 1; }, 1200));
  EXPECT_TRUE(drive_->IsAtStart());
  EXPECT_EQ(drive_->Position(), 0.0f);
  end_start_->Stop();  // a sound still playing is not started again
  SetLever(lever_, 90.0f);
  EXPECT_EQ(Starts(end_start_), 2);
  EXPECT_EQ(departed_, 2);
  EXPECT_EQ(Starts(reverse_), 1);
}

TEST_F(LeverDrivenAnimationTest, WhichLimitSendsItWhere) {
  struct Case {
    float lever;
    bool invert;
    int direction;
  };
  const Case cases[] = {
      {90, false, 1}, {0, false, 0}, {90, true, 0}, {0, true, 1},
      {45, false, 0},  // between the limits the direction stays
  };
  // Each case has to begin with direction 0, or the row at 45 degrees, where the direction is
  // merely kept, would show what the row before it left.
  for (const Case& c : cases) {
    drive_->SetInvert(c.invert);
    SetLever(lever_, c.lever);
    EXPECT_EQ(drive_->Direction(), c.direction) << c.lever << " " << c.invert;
    SetLever(lever_, 0.0f);
    drive_->SetInvert(false);
    // With invert on, the lever at 0 has just sent the drive to the far end; this frame, with
    // invert off, brings the direction back to 0.
    Step();
  }
}

TEST_F(LeverDrivenAnimationTest, AZeroMaxSpeedKeepsTheLoopSilentAtItsLowestPitch) {
  // The target speed is then 0 as well, so the position never leaves the start, while the pitch
  // sits at the lower end of its range.
  drive_->SetMaxSpeed(0.0f);
  SetLever(lever_, 90.0f);
  Step(30);
  EXPECT_EQ(moving_->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(moving_->Pitch(), 0.9f);
  EXPECT_FALSE(moving_->IsPlaying());
  EXPECT_EQ(drive_->Position(), 0.0f);
}

TEST_F(LeverDrivenAnimationTest, WithoutItsLeverTheClipIsStillHeldWhereItIs) {
  // SetUp's machine has a lever, so the test starts over in a scene without one.
  Restart();
  MakeDefinitionsAndScene();
  auto* car = engine::GameObject::CreateIn(game_scene_, "Car");
  auto* drive = car->AddComponent<LeverDrivenAnimation>();
  drive->SetAnimation(MakeAnimation(car, {MakeClip("Ride", 2.0f)}));
  drive->SetLeverName("Nowhere");
  drive->SetStartAtFarEnd(1);
  // The first frame logs the missing lever; the others show that the clip goes on being held at
  // its far end.
  Step(5);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "Nowhere"));
  EXPECT_EQ(drive->Position(), 10.0f);
  EXPECT_NEAR(car->GetTransform()->LocalPosition().x, 2.0f, 1e-4f);
  EXPECT_EQ(drive->Lever(), nullptr);
}

TEST_F(LeverDrivenAnimationTest, OnlyTheDirectionIsSavedAndARestoreShowsItsEnd) {
  SetLever(lever_, 90.0f);
  Step(60);
  // The position must be clear of both ends, so that the 10 found after loading can only come from
  // the restore.
  ASSERT_GT(drive_->Position(), 0.5f);
  ASSERT_LT(drive_->Position(), 9.0f);
  std::string saved = SavedGameScene();

  // Restored into the running drive, mid-travel: the next update finds the end and
  // announces it once.
  LoadGameScene(saved);
  // Read before any further frame: loading itself puts the position on the end.
  EXPECT_EQ(drive_->Position(), 10.0f);
  Step();
  // The drive was under way when the save was loaded, so its resting flag was down and the end
  // counts as an arrival.
  EXPECT_EQ(arrived_, 1);
  EXPECT_EQ(Starts(arrival_), 1);
  EXPECT_FLOAT_EQ(drive_->State()->NormalizedTime(), 1.0f);

  // A fresh game: the end is shown and, resting already, nothing is announced.
  Restart();
  MakeDefinitionsAndScene();
  // The counts so far belong to the first machine.
  departed_ = arrived_ = 0;
  MakeMachine(/*with_sounds=*/false);
  // Between its limits the lever gives no direction. Left at 0 it would send the drive back on the
  // next update and hide the loaded direction.
  SetLever(lever_, 45.0f);
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(drive_->Direction(), 1);
  EXPECT_FLOAT_EQ(drive_->State()->NormalizedTime(), 1.0f);
  EXPECT_NEAR(CarX(), 2.0f, 1e-4f);
  EXPECT_EQ(arrived_, 0);
  EXPECT_EQ(departed_, 0);
}

}  // namespace
}  // namespace cindral
