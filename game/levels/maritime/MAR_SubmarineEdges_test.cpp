// The submarine's edges and faults: the hatch counter, a touch in the frame the release delay
// ended, the joint checkpoint in both orders, the final check with the eyepiece on and its
// latch, the developer commands, the curiosity area's event, and scenes that lack an object or
// a component.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/maritime/MAR_SubmarineStagesTestSupport.h"

namespace cindral::levels {
namespace {

using namespace submarine;

class SubmarineEdgesTest : public testing::SubmarineStagesTest {
 protected:
  void Release(int o) {
    TouchStart(o);
    Step();
    TouchEnd();
    Step();
  }
  bool ErrorNaming(const std::string& step) {
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.level == engine::LogLevel::kError &&
          entry.message.find("'MAR_Submarine'") != std::string::npos &&
          entry.message.find("'" + step + "'") != std::string::npos)
        return true;
    return false;
  }
};

// Two releases only count; from the third on each disables the handle behind the message, and
// the handle comes back 2 s after the message is dismissed.
TEST_F(SubmarineEdgesTest, TheHatchCounterAnswersTheThirdAndLaterReleases) {
  Build();
  struct Row {
    int counter;
    bool message;
  };
  const Row rows[] = {{1, false}, {2, false}, {2, true}, {2, true}};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r + 1);
    Release(kHandleB);
    EXPECT_EQ(graph_->Counter(), rows[r].counter);
    if (!rows[r].message) {
      Step(30);
      EXPECT_FALSE(box_->IsShown());
      EXPECT_EQ(State(kHandleB), PuzzleItem::kActive);
      continue;
    }
    EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled);
    DismissMessage();
    StepSeconds(1.9f);
    EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled);
    EXPECT_EQ(Blocks(), 0) << "touches stay possible during the wait";
    StepSeconds(0.2f);
    EXPECT_EQ(State(kHandleB), PuzzleItem::kActive);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A touch that starts in the frame the release delay ended, after the graph's update: the stop
// clears the delay's end, so the drive reads the handles once.
TEST_F(SubmarineEdgesTest, ATouchInTheFrameTheReleaseDelayEndedLeavesOneRead) {
  Build();
  int reads = 0;
  auto* drive = Of<LeverRotationDrive>(kDrive);
  engine::ScopedSubscription counted = drive->StartedTiltingStraight.Add(
      [&reads](engine::Object*, const engine::EventArgs&) { ++reads; });
  HandleTo(kPlacedB, 1);
  HandleTo(kHandleA, 1);
  Release(kHandleA);
  ASSERT_LT(FramesUntil([&] { return reads == 1; }), 60);
  Face* c = Of<Face>(kFaceC);
  EXPECT_TRUE(c->CanZoom());
  auto* handle = Of<TouchInterface>(kHandleA);
  c->SetCanZoom(false);
  handle->TouchStarted.Invoke(handle, engine::EventArgs{});
  EXPECT_TRUE(c->CanZoom());
  EXPECT_EQ(reads, 1);
  Step(60);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The checkpoint after the lift's return waits for both the closing clip and cutscene 1,
// whichever ends last.
TEST_F(SubmarineEdgesTest, TheJointCheckpointComesWithTheLaterOfTheClipAndTheCutscene) {
  struct Case {
    const char* name;
    float cutscene_seconds;
  };
  const Case cases[] = {{"the cutscene first", kCutsceneSeconds}, {"the clip first", 16.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    long_cutscene_ = Name(kCutscene1);
    long_cutscene_seconds_ = c.cutscene_seconds;
    Build();
    Of<Face>(kFaceG)->Unlock();  // as the lift lever's sequence leaves it
    Solve(kHologram);
    auto* lift = Of<SubmarineLift>(kLift);
    const bool clip_first = c.cutscene_seconds > 10.0f;
    FramesUntil([&] { return lift->LowerBottomEnabled() || (Locked(kFaceG) && !clip_first); },
                nullptr, 1500);
    if (clip_first) {
      EXPECT_TRUE(lift->LowerBottomEnabled());
      EXPECT_FALSE(Locked(kFaceG));
      EXPECT_FALSE(Checkpointed(kCheckpoints[3]));
      FramesUntil([&] { return Locked(kFaceG); }, nullptr, 600);
      EXPECT_TRUE(Checkpointed(kCheckpoints[3])) << "with the cutscene's end";
    } else {
      EXPECT_FALSE(lift->LowerBottomEnabled());
      EXPECT_FALSE(Checkpointed(kCheckpoints[3]));
      FramesUntil([&] { return lift->LowerBottomEnabled(); }, nullptr, 1500);
      EXPECT_TRUE(Checkpointed(kCheckpoints[3])) << "with the clip's end";
    }
    EXPECT_EQ(CheckpointCount(kCheckpoints[3]), 1);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// With the eyepiece on the retirement flashes the screen and switches it off silently under the
// flash before cutscene 2; the second watcher finds the latch set; developer command 2 repeats
// the retirement however often, the latch as it is.
TEST_F(SubmarineEdgesTest, TheFinalCheckWithTheEyepieceOnRunsOnceBehindAFlash) {
  Build();
  ASSERT_NE(goggles_, nullptr);
  goggles_->Activate(false);
  Step();
  ASSERT_TRUE(goggles_->IsActive());
  Solve(kCrossArea);
  SetRadioFlag(true);
  Solve(kS3);
  EXPECT_TRUE(graph_->Latch());
  EXPECT_FALSE(Shown(kV7));
  Solve(kS5);
  EXPECT_FALSE(Shown(kV7)) << "toggled once";
  StepSeconds(0.5f);
  Step();
  EXPECT_TRUE(goggles_->IsActive());
  EXPECT_FALSE(Of<engine::Cutscene>(kCutscene2)->IsPlaying()) << "the flash comes first";
  StepSeconds(0.2f);
  EXPECT_FALSE(goggles_->IsActive()) << "switched off while the screen is covered";
  EXPECT_TRUE(Of<engine::Cutscene>(kCutscene2)->IsPlaying());
  UntilCheckpoint(10);
  EXPECT_TRUE(Checkpointed(kCheckpoints[9]));
  for (int k = 1; k <= 2; ++k) {
    Command(kCommands[1]);
    Step();
    EXPECT_EQ(Shown(kV7), k == 1) << k;
  }
  EXPECT_TRUE(graph_->Latch());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The three developer commands, raised only here: the hologram's chain, the retirement without
// the check (the latch kept), the blackboard flag; another text does nothing.
TEST_F(SubmarineEdgesTest, TheDeveloperCommands) {
  Build();
  Command("submarine nothing");
  Step();
  EXPECT_EQ(State(kT1), PuzzleItem::kActive);
  Command(kCommands[0]);
  Step();
  EXPECT_EQ(State(kT1), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kT2), PuzzleItem::kDisabled);
  EXPECT_TRUE(Playing(kPart3, kClips[2]));
  EXPECT_FALSE(ObjectSyncBlackboard::Instance()->GetValue<bool>(
      maritime::kBlackboardObject, maritime::kBlackboardVariable, false));
  Command(kCommands[2]);
  Step();
  EXPECT_TRUE(ObjectSyncBlackboard::Instance()->GetValue<bool>(
      maritime::kBlackboardObject, maritime::kBlackboardVariable, false));
  Command(kCommands[1]);
  Step();
  EXPECT_EQ(State(kSolution), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kAngleSet), PuzzleItem::kDisabled);
  EXPECT_TRUE(Of<PuzzleItem>(kAngleSet)->IsSolved());
  EXPECT_FALSE(graph_->Latch());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The curiosity area's event resets the drive silently and disables its two levers; any other
// event does nothing.
TEST_F(SubmarineEdgesTest, TheCuriosityAreasEventResetsTheDriveSilently) {
  Build();
  Of<PuzzleItem>(kPlacedB)->SetState(PuzzleItem::kActive);
  events_->SendEvent("CUR_SomethingElse");
  Step();
  EXPECT_EQ(State(kHandleA), PuzzleItem::kActive);
  EXPECT_FALSE(Of<LeverRotationDrive>(kDrive)->Silent());
  Of<SubmarineLift>(kLift)->SuppressRelease();  // the tilted release is over
  events_->SendEvent(maritime::kCuriosityDoneEvent);
  Step();
  EXPECT_TRUE(Of<LeverRotationDrive>(kDrive)->Silent());
  EXPECT_EQ(State(kHandleA), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kPlacedB), PuzzleItem::kDisabled);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Before the lift's tilted release the drive is still the way to tilt it: the event leaves
// the drive and its handles alone, so a model finished early never strands the submarine.
TEST_F(SubmarineEdgesTest, TheCuriosityAreasEventBeforeTheReleaseLeavesTheDriveInPlay) {
  Build();
  Of<PuzzleItem>(kPlacedB)->SetState(PuzzleItem::kActive);
  events_->SendEvent(maritime::kCuriosityDoneEvent);
  Step();
  EXPECT_FALSE(Of<LeverRotationDrive>(kDrive)->Silent());
  EXPECT_EQ(State(kHandleA), PuzzleItem::kActive);
  EXPECT_EQ(State(kPlacedB), PuzzleItem::kActive);
  Face* c = Of<Face>(kFaceC);
  Release(kHandleA);
  StepSeconds(0.6f);
  EXPECT_TRUE(c->CanZoom()) << "the handle still works the drive";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Disabling and enabling the host moves no handler twice: one release counts once, one command
// toggles once.
TEST_F(SubmarineEdgesTest, AfterDisablesAndEnablesEachHandlerRunsOnce) {
  Build();
  engine::GameObject* holder = host_->GetGameObject();
  for (int k = 0; k < 2; ++k) {
    holder->SetActive(false);
    Step();
    holder->SetActive(true);
    Step();
  }
  Release(kHandleB);
  EXPECT_EQ(graph_->Counter(), 1);
  Command(kCommands[1]);
  Step();
  EXPECT_FALSE(Shown(kV7));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A missing object ends only the chain of the step that needs it, with an error naming the
// graph and the step; the rest of the graph goes on.
TEST_F(SubmarineEdgesTest, AMissingObjectEndsOnlyItsChain) {
  left_out_ = {Name(kDrive)};
  Build();
  Face* c = Of<Face>(kFaceC);
  Release(kHandleA);
  StepSeconds(0.6f);
  EXPECT_TRUE(c->CanZoom()) << "the step before the drive's ran";
  EXPECT_TRUE(ErrorNaming("M10")) << Logged().Dump();
  Logged().Clear();
  Of<SubmarineLift>(kLift)->SuppressRelease();
  events_->SendEvent(maritime::kCuriosityDoneEvent);
  Step();
  EXPECT_TRUE(ErrorNaming("M12"));
  EXPECT_EQ(State(kHandleA), PuzzleItem::kActive) << "the chain ended at the reset";
  Logged().Clear();
  Solve(kS1);
  ASSERT_LT(FramesUntil([&] { return State(kS2) == PuzzleItem::kActive; }), 300)
      << "other chains go on";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
  EXPECT_FALSE(Heard());
}

// An object without the component a step calls: the step is skipped with an error naming it,
// and the chain goes on.
TEST_F(SubmarineEdgesTest, AMissingComponentSkipsOnlyItsStep) {
  bare_ = {Name(kEyepiece), Name(kLift)};
  Build();
  Solve(kHologram);
  EXPECT_EQ(State(kT1), PuzzleItem::kDisabled);
  EXPECT_FALSE(Of<Face>(kFaceI)->CanGoBack()) << "after the eyepiece's step";
  EXPECT_TRUE(Playing(kPart3, kClips[2]));
  // Without its lift the lever's reads keep their last value: the sequences do not run.
  Of<PuzzleItem>(kLever)->SetState(PuzzleItem::kActive);
  LeverTo(-1);
  EXPECT_FALSE(Playing(kPart2, kClips[1]));
  EXPECT_EQ(State(kLever), PuzzleItem::kActive);
  // The lift's three heard bindings at the start, its two reads and the eyepiece's step.
  EXPECT_EQ(Errors(), 6) << Logged().Dump();
  for (const char* error : {"step 'M26' finds no GogglesController", "step 'M01' finds no SubmarineLift",
                            "binding 'E08' hears SubmarineLift"})
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, error)) << error;
}

// A cutscene that never runs leaves what waits for its end undone: without cutscene 1 the
// joint checkpoint is never saved; without cutscene 4 the HUD stays hidden.
TEST_F(SubmarineEdgesTest, ACutsceneThatNeverRunsLeavesItsFollowersUndone) {
  left_out_ = {Name(kCutscene1), Name(kCutscene4)};
  Build();
  Of<Face>(kFaceG)->Unlock();
  Solve(kHologram);
  auto* lift = Of<SubmarineLift>(kLift);
  ASSERT_LT(FramesUntil([&] { return lift->LowerBottomEnabled(); }, nullptr, 1500), 1500);
  StepSeconds(2.0f);
  EXPECT_FALSE(Checkpointed(kCheckpoints[3]));
  EXPECT_FALSE(Locked(kFaceG));
  EXPECT_GE(Logged().Count(engine::LogLevel::kWarning), 1) << "the cutscene node reports it";
  Logged().Clear();
  auto* solution = Of<PuzzleItemFreeRotateWithSolution>(kSolution);
  solution->SolvedAndStoppedMoving.Invoke(solution, engine::EventArgs{});
  StepSeconds(3.0f);
  EXPECT_FALSE(HudShown());
  EXPECT_FALSE(Checkpointed(kCheckpoints[8]));
  EXPECT_GE(Logged().Count(engine::LogLevel::kWarning), 1);
}

}  // namespace
}  // namespace cindral::levels
