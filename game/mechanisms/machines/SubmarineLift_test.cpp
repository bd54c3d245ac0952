/*
 * Rides the lift frame by frame and checks heights, speeds, modes, events, sounds and hints at the
 * top, on the way, at the bottom and after a save. The tests count on SetLever running one frame
 * itself, so a pull followed by Step(4) makes five updates. Several case tables rebuild the scene
 * with Restart, MakeDefinitionsAndScene and MakeLift, so that a case does not inherit the mode the
 * last one ended in. Heights at the ends are compared exactly because the lift clamps to them.
 */
#include "game/mechanisms/machines/SubmarineLift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/mechanisms/machines/SubmarineLiftTestSupport.h"

namespace cindral {
namespace {

using testing::SubmarineLiftTest;

TEST_F(SubmarineLiftTest, StartsRestingAtTheTopAndAnnouncesALeverPulledThere) {
  EXPECT_EQ(lift_->Height(), 22.0f);
  EXPECT_NEAR(BodyY(), 22.0f, 1e-4f);
  EXPECT_TRUE(hints_->IsPuzzleActiveByKey(HintKey("FirstHintObject")));
  EXPECT_TRUE(hints_->IsPuzzleActiveByKey(HintKey("SecondHintObject")));

  struct Case {
    bool invert;
    int pulls;  // over five frames with the lever up
  };
  // With the normal lever each of the five updates finds the lift at the top and raises the event.
  // Inverted, the first update raises it and then turns the direction down, so the other four do
  // not.
  const Case cases[] = {{false, 5}, {true, 1}};  // inverted, the first pull sends it down
  for (const Case& c : cases) {
    pulled_ = 0;
    lift_->SetInvertLever(c.invert);
    SetLever(lever_, 90.0f);
    Step(4);
    EXPECT_EQ(pulled_, c.pulls) << c.invert;
    EXPECT_EQ(tops_, 0) << "no arrival before it has left the top";
    SetLever(lever_, 45.0f);
  }
}

TEST_F(SubmarineLiftTest, EasesDownToTheBottomAndStopsHard) {
  SetLever(lever_, 0.0f);
  EXPECT_EQ(Starts(sounds_.lever_at_end), 1) << "the direction changed at the top";
  // Toward -7.5 at 3 per second: v(n) = -7.5 (1 - (1 - 3 dt)^n).
  struct Sample {
    int frame;
  };
  const Sample samples[] = {{1}, {30}, {60}, {120}};
  // SetLever has run the first frame already.
  int frame = 1;
  for (const Sample& s : samples) {
    while (frame < s.frame) {
      Step();
      ++frame;
    }
    // At 60 frames a second each frame keeps 0.95 of the gap: the speed is -0.375 after 1 frame,
    // about -5.89 after 30 and about -7.15 after 60.
    float expected = -7.5f * (1.0f - std::pow(1.0f - 3.0f / 60.0f, static_cast<float>(s.frame)));
    EXPECT_NEAR(lift_->Velocity(), expected, 1e-3f) << s.frame;
    EXPECT_NEAR(BodyY(), lift_->Height(), 1e-4f);
  }
  EXPECT_TRUE(sounds_.moving_loop->IsPlaying());
  ASSERT_TRUE(StepUntil([&] { return lift_->Height() == 0.0f; }, 600));
  // The height meets 0 in one frame and the arrival is noticed in the next, which still finds a
  // downward speed.
  EXPECT_EQ(bottoms_, 0);
  Step();
  EXPECT_EQ(lift_->Velocity(), 0.0f);
  EXPECT_EQ(bottoms_, 1);
  EXPECT_EQ(Starts(sounds_.bottom_impact), 1);
  EXPECT_EQ(Starts(sounds_.splash), 1) << "crossed 0 going down";
  Step(10);
  EXPECT_EQ(bottoms_, 1);
  EXPECT_EQ(Starts(sounds_.bottom_impact), 1);
  EXPECT_FALSE(sounds_.moving_loop->IsPlaying());
}

// Which sound plays depends on whether the height is within 0.1 of an end after the first frame of
// the new direction.
TEST_F(SubmarineLiftTest, ReversingMidwayAndNearAnEndPlayTheirOwnSounds) {
  SetLever(lever_, 0.0f);
  StepUntil([&] { return lift_->Height() < 11.0f; });
  SetLever(lever_, 90.0f);
  EXPECT_EQ(Starts(sounds_.lever_midway), 1);
  EXPECT_EQ(Starts(sounds_.lever_at_end), 1);
  ASSERT_TRUE(StepUntil([&] { return tops_ == 1; }, 1200));
  EXPECT_EQ(Starts(sounds_.top_impact), 1);
  sounds_.lever_at_end->Stop();
  // Leaves the top this time, so the midway count stays at the 1 from the reversal near 11.
  SetLever(lever_, 0.0f);
  EXPECT_EQ(Starts(sounds_.lever_at_end), 2);
  EXPECT_EQ(Starts(sounds_.lever_midway), 1);
}

// Where a ride down ends, by what the level graph and the tilt drive have switched on.
TEST_F(SubmarineLiftTest, TheBottomDecidesTheMode) {
  struct Case {
    const char* name;
    bool tilted, suppressed, lower_bottom;
    int mode;
    float bottom;
    int started, stopped;
  };
  // In the last case the tilt asks for a release, but the suppression rules it out and the lower
  // bottom gets its turn. Its -17 is the start height of 0 less the default depth of 17.
  const Case cases[] = {
      {"plain", false, false, false, SubmarineLift::kBottomClipPlayed, 0.0f, 0, 0},
      {"tilted forward", true, false, false, SubmarineLift::kReleasing, 0.0f, 1, 0},
      {"tilted, release suppressed", true, true, false, SubmarineLift::kBottomClipPlayed, 0.0f,
       0, 0},
      {"lower bottom", false, false, true, SubmarineLift::kHalted, -17.0f, 0, 1},
      {"suppressed, lower bottom", true, true, true, SubmarineLift::kHalted, -17.0f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    stopped_ = started_ = bottoms_ = tops_ = pulled_ = 0;
    MakeLift();
    lift_->SetIsTiltedForward(c.tilted);
    if (c.suppressed) lift_->SuppressRelease();
    if (c.lower_bottom) lift_->EnableLowerBottom();
    ASSERT_TRUE(RideDown());
    Step(30);
    EXPECT_EQ(lift_->Mode(), c.mode);
    EXPECT_EQ(lift_->Height(), c.bottom);
    EXPECT_NEAR(BodyY(), c.bottom, 1e-4f);
    EXPECT_EQ(started_, c.started);
    EXPECT_EQ(stopped_, c.stopped);
    EXPECT_EQ(lift_->IsReleasing(), c.mode == SubmarineLift::kReleasing);
    EXPECT_EQ(lift_->IsHalted(), c.mode == SubmarineLift::kHalted);
    EXPECT_TRUE(lift_->IsLeverDown());
    EXPECT_EQ(animation_->IsPlaying("Dock"), c.mode == SubmarineLift::kBottomClipPlayed);
    EXPECT_EQ(animation_->IsPlaying("Release"), c.mode == SubmarineLift::kReleasing);
    EXPECT_EQ(Plays(dock_sound_, sub_->GetTransform()),
              c.mode == SubmarineLift::kBottomClipPlayed ? 1 : 0);
    EXPECT_EQ(Plays(release_clip_sound_, sub_->GetTransform()), c.started);
    EXPECT_EQ(Starts(sounds_.release), c.started);
    EXPECT_EQ(Starts(sounds_.lower_bottom), c.stopped);
    // A docked lift still follows its lever, so the frozen check applies to the other modes.
    if (c.mode != SubmarineLift::kBottomClipPlayed) {
      // Modes 2 and 3 freeze the lift until the graph resets it.
      SetLever(lever_, 90.0f);
      Step(30);
      EXPECT_EQ(lift_->Height(), c.bottom);
    }
  }
}

TEST_F(SubmarineLiftTest, RisingPastTheReverseHeightRunsTheBottomClipBackward) {
  ASSERT_TRUE(RideDown());
  Step();
  ASSERT_EQ(lift_->Mode(), SubmarineLift::kBottomClipPlayed);
  // Overshoots 8 by at most 0.125, which keeps the lift below the reverse height of 9.
  ASSERT_TRUE(RideUpTo(8.0f));
  ASSERT_LT(lift_->Height(), 9.0f);
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kBottomClipPlayed);
  ASSERT_TRUE(RideUpTo(9.0f));
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kFree);
  engine::AnimationState* dock = animation_->GetState("Dock");
  EXPECT_EQ(dock->Speed(), -1.0f);
  EXPECT_TRUE(animation_->IsPlaying("Dock"));
  EXPECT_EQ(Plays(undock_sound_, sub_->GetTransform()), 1);
  // Still free at the top, so the next ride down can dock, release or halt again.
  ASSERT_TRUE(StepUntil([&] { return tops_ == 1; }, 1200));
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kFree);
}

TEST_F(SubmarineLiftTest, TheLowerBottomIsMeasuredFromTheStartHeightAndPassesTheOldBottom) {
  struct Case {
    float start_y, bottom;
  };
  // A start y of 3 gives a bottom of 3 - 17 = -14. That height is added to the start again when
  // the body is placed, so the body ends at y = -11.
  const Case cases[] = {{0.0f, -17.0f}, {3.0f, -14.0f}};
  for (const Case& c : cases) {
    Restart();
    MakeDefinitionsAndScene();
    stopped_ = bottoms_ = 0;
    MakeLift({0, c.start_y, 0});
    lift_->EnableLowerBottom();
    EXPECT_EQ(lift_->Bottom(), c.bottom) << c.start_y;
    EXPECT_TRUE(hints_->IsHintAvailableByKey(HintKey("SecondHintObject")));
    ASSERT_TRUE(RideDown());
    Step();
    EXPECT_EQ(lift_->Mode(), SubmarineLift::kHalted);
    EXPECT_NEAR(BodyY(), c.start_y + c.bottom, 1e-4f);
    EXPECT_EQ(Plays(dock_sound_), 0) << "no clip on the way past the old bottom";
  }
}

TEST_F(SubmarineLiftTest, ALiftDockedAtTheOldBottomOnlyStopsAtTheNewOne) {
  ASSERT_TRUE(RideDown());
  Step();
  ASSERT_EQ(lift_->Mode(), SubmarineLift::kBottomClipPlayed);
  // The lever is still down and 0 now lies above the bottom, so the lift sets off by itself. Its
  // mode is still kBottomClipPlayed, which blocks the choice at the new bottom: it arrives a
  // second time but does not halt.
  lift_->EnableLowerBottom();
  ASSERT_TRUE(StepUntil([&] { return lift_->Height() == -17.0f; }, 1200));
  Step(5);
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kBottomClipPlayed);
  EXPECT_EQ(stopped_, 0);
  EXPECT_EQ(bottoms_, 2);
}

TEST_F(SubmarineLiftTest, SuppressingTheReleaseWithdrawsTheFirstHint) {
  EXPECT_TRUE(hints_->IsHintAvailableByKey(HintKey("FirstHintObject")));
  lift_->SuppressRelease();
  EXPECT_TRUE(lift_->ReleaseSuppressed());
  EXPECT_FALSE(hints_->IsHintAvailableByKey(HintKey("FirstHintObject")));
  // A tilt alone no longer counts once the release is suppressed.
  lift_->SetIsTiltedForward(true);
  EXPECT_FALSE(lift_->WillRelease());
}

TEST_F(SubmarineLiftTest, TheTiltEasesOutOverTheTiltHeight) {
  struct Case {
    float tilt_height;
  };
  // Zero and negative heights take the branch without a division; zero would otherwise give 0 / 0
  // at the bottom, which the isfinite check would catch.
  const Case cases[] = {{2.0f}, {0.0f}, {-1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt_height);
    Restart();
    MakeDefinitionsAndScene();
    MakeLift();
    lift_->SetTilt({0, 0, 1}, -4.0f, c.tilt_height);
    ASSERT_TRUE(RideDown());
    Step();
    ASSERT_EQ(lift_->Mode(), SubmarineLift::kBottomClipPlayed);
    EXPECT_NEAR(Tilt(), 0.0f, 1e-3f) << "not tilted forward";
    // Tilting after docking gives the tilt without a release, which needs a free lift at the
    // bottom.
    lift_->SetIsTiltedForward(true);
    Step();
    EXPECT_NEAR(Tilt(), -4.0f, 1e-3f);
    SetLever(lever_, 90.0f);
    float previous = -4.0f;
    // Stays below 9, where the mode would turn free and end the tilt.
    while (lift_->Height() < 3.0f) {
      float h = lift_->Height();
      float tilt = Tilt();
      EXPECT_TRUE(std::isfinite(tilt));
      if (c.tilt_height > 0.0f) {
        // Eases from -4 toward 0 without turning back; at height 1 of 2 it is -2.
        EXPECT_GE(tilt, previous - 1e-4f) << h;
        if (h >= c.tilt_height) EXPECT_NEAR(tilt, 0.0f, 1e-3f) << h;
        if (h > 0.0f && h < c.tilt_height) EXPECT_LT(tilt, -1e-4f) << h;
      } else {
        // Without a usable height: full tilt only at the bottom.
        EXPECT_NEAR(tilt, h > 0.0f ? 0.0f : -4.0f, 1e-3f) << h;
      }
      previous = tilt;
      Step();
    }
  }
}

TEST_F(SubmarineLiftTest, StopAnimationFreezesAndResetToTopStartsOver) {
  ASSERT_TRUE(RideDown());
  Step();
  lift_->StopAnimation();
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kStopped);
  EXPECT_FALSE(animation_->IsPlaying());
  SetLever(lever_, 90.0f);
  Step(30);
  EXPECT_EQ(lift_->Height(), 0.0f);

  lift_->ResetToTop();
  EXPECT_EQ(lift_->Mode(), SubmarineLift::kFree);
  EXPECT_EQ(lift_->Height(), 22.0f);
  EXPECT_EQ(lift_->Direction(), 1);
  EXPECT_EQ(animation_->GetState("Dock")->Speed(), -100.0f);
  // ResetToTop sets the height only; the body moves in the next Update.
  Step();
  EXPECT_NEAR(BodyY(), 22.0f, 1e-4f);
}

TEST_F(SubmarineLiftTest, EachModeComesBackFromASave) {
  struct Case {
    const char* name;
    int mode;
  };
  const Case cases[] = {
      {"free, mid-travel", SubmarineLift::kFree},
      {"docked", SubmarineLift::kBottomClipPlayed},
      {"released", SubmarineLift::kReleasing},
      {"halted", SubmarineLift::kHalted},
      {"stopped", SubmarineLift::kStopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    MakeLift();
    if (c.mode == SubmarineLift::kReleasing) lift_->SetIsTiltedForward(true);
    if (c.mode == SubmarineLift::kHalted) lift_->EnableLowerBottom();
    if (c.mode == SubmarineLift::kFree) {
      SetLever(lever_, 0.0f);
      Step(60);
      // The lever goes back between its limits, where it leaves the direction alone, so the
      // direction after the load has to come from the record.
      SetLever(lever_, 45.0f);
    } else {
      ASSERT_TRUE(RideDown());
      Step();
    }
    if (c.mode == SubmarineLift::kStopped) lift_->StopAnimation();
    ASSERT_EQ(lift_->Mode(), c.mode);
    float height = lift_->Height();
    float bottom = lift_->Bottom();
    int direction = lift_->Direction();
    std::string saved = SavedGameScene();

    Restart();
    MakeDefinitionsAndScene();
    manager_->FlushPending();
    // The scene's own placement, which only a stopped lift keeps.
    MakeLift({0, 5, 0}, /*start=*/false);
    // Loads before the lift's first frame, so Start runs after LoadState and must not put the lift
    // back at the top.
    LoadGameScene(saved);
    Step();
    EXPECT_EQ(lift_->Mode(), c.mode);
    // One frame from rest moves a free lift by 0.375 / 60 = 0.00625, inside the tolerance.
    EXPECT_NEAR(lift_->Height(), height, 0.01f) << "a free lift eases on from rest";
    EXPECT_EQ(lift_->Bottom(), bottom);
    EXPECT_EQ(lift_->Direction(), direction);
    EXPECT_EQ(lift_->LowerBottomEnabled(), c.mode == SubmarineLift::kHalted);
    EXPECT_EQ(lift_->IsTiltedForward(), c.mode == SubmarineLift::kReleasing);
    if (c.mode == SubmarineLift::kStopped) {
      EXPECT_NEAR(BodyY(), 5.0f, 1e-4f);
    } else {
      EXPECT_NEAR(BodyY(), 5.0f + height, 0.2f);
    }
    // The save was made just after the clip began, yet the load shows its end pose.
    if (c.mode == SubmarineLift::kBottomClipPlayed) EXPECT_NEAR(SubX(), 1.0f, 1e-4f);
    if (c.mode == SubmarineLift::kReleasing) EXPECT_NEAR(SubX(), 2.0f, 1e-4f);
  }
}

TEST_F(SubmarineLiftTest, MissingPartsAreLoggedOnceAndNothingMoves) {
  Restart();
  MakeDefinitionsAndScene();
  // A bare lift has none of its required parts. Start, the updates and ResetToTop each run into
  // the check, and a single error is logged.
  auto* lift = engine::GameObject::CreateIn(game_scene_, "Lift")->AddComponent<SubmarineLift>();
  Step(5);
  lift->ResetToTop();
  lift->StopAnimation();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();

  // A lift without its lever stays put but is still placed.
  Restart();
  MakeDefinitionsAndScene();
  MakeLift();
  lift_->SetLever(nullptr);
  // A missing lever skips the motion but not PlaceLift, so the body keeps its place at the top.
  Step(30);
  EXPECT_EQ(lift_->Height(), 22.0f);
  EXPECT_NEAR(BodyY(), 22.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
