/*
 * Plays the level through a test fixture: each stage drops items, moves levers or solves puzzle
 * items, steps the world and checks faces, puzzle states, clips and checkpoints as it goes. A
 * stage starts from the state the previous one left, so after Build() they run in the order
 * written here; only Handles and Zooms are left out by the run that saves and restores.
 * Checkpoints count from one in UntilCheckpoint and from zero in kCheckpoints, so
 * UntilCheckpoint(3) goes with kCheckpoints[2]. Times are checked as frame counts at 60 frames a
 * second.
 */
#pragma once

// The submarine's stages as the player plays them, in the order of its main thread, each
// checking what it changes; the runs and the restores share them.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/maritime/MAR_SubmarineTestSupport.h"

namespace cindral::levels::testing {

using namespace submarine;

// The stages are void methods because the fatal ASSERT macros need that. A failed ASSERT leaves
// only the stage it is in; the test that called it goes on to the next stage, so the first failure
// reported is the one to read.
class SubmarineStagesTest : public SubmarineTest {
 protected:
  int Straights() const { return straights_; }
  // Counts the drive's straight starts from this call on. The handler captures this and has to
  // outlive the call, so its subscription is kept in a member instead of a local.
  void CountDriveReads() {
    auto* drive = Of<LeverRotationDrive>(kDrive);
    reads_ = drive->StartedTiltingStraight.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++straights_; });
  }

  void Opening() {
    SCOPED_TRACE("receiver A and the tour");
    DropOn("MAR_Driftwood", kReceiverA);
    EXPECT_TRUE(inventory_->IsHeld("MAR_Driftwood")) << "a wrong item stays";
    EXPECT_FALSE(Shown(kPlacedA));
    DropOn(kItemA, kReceiverA);
    EXPECT_FALSE(inventory_->IsHeld(kItemA));
    EXPECT_TRUE(Shown(kPlacedA));
    EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled);
    // The timings below count from this frame, when the camera rests on face U, so the wait for
    // the focus must be over before the first of them is taken.
    ASSERT_LT(FramesUntil([&] { return CurrentFace(kFaceU) && driver_->IsIdle(); }), 600);
    // From the focus on face U: clip P5 at 0.6 s, the focus on face A at 3.2 s, clip P1 at 5.9 s.
    const int p5 = FramesUntil([&] { return Playing(kPart5, kClips[6]); });
    // 0.6 s at 60 frames a second is 36 frames. Each FramesUntil counts from its own start, so the
    // later checks add up the parts: 3.2 s is 192 frames for p5 + to_a, and 5.9 s is 354 for all
    // three.
    EXPECT_NEAR(p5, 36, 2);
    const int to_a = FramesUntil([&] { return !driver_->IsIdle(); });
    EXPECT_NEAR(p5 + to_a, 192, 3) << "the focus on face A";
    const int p1 = FramesUntil([&] { return Playing(kPart1, kClips[0]); });
    EXPECT_NEAR(p5 + to_a + p1, 354, 3);
    EXPECT_GT(Blocks(), 0) << "clip P1 blocks input";
    EXPECT_EQ(State(kLever), PuzzleItem::kDisabled);
    FramesUntil([&] { return !Playing(kPart1, kClips[0]); });
    // The clip's end is seen in one frame and what follows from it is checked after one more;
    // before that the lever is still expected to be disabled.
    Step();
    EXPECT_EQ(State(kLever), PuzzleItem::kActive);
    EXPECT_EQ(State(kS1), PuzzleItem::kActive);
    EXPECT_FALSE(Locked(kFaceH));
    EXPECT_FALSE(Locked(kFaceA));
    EXPECT_TRUE(Shown(kEffect)) << "effect 1 begun";
    EXPECT_FALSE(Checkpointed(kCheckpoints[0]));
    UntilCheckpoint(1);
    EXPECT_TRUE(Checkpointed(kCheckpoints[0]));
    DropOn(kItemA, kReceiverA);
    EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled) << "an inactive receiver takes nothing";
  }

  void SecondPart() {
    SCOPED_TRACE("receiver B and face C");
    DropOn(kItemB, kReceiverB);
    EXPECT_TRUE(Shown(kPlacedB));
    EXPECT_EQ(State(kReceiverB), PuzzleItem::kDisabled);
    EXPECT_TRUE(Locked(kFaceB));
    EXPECT_TRUE(Locked(kFaceD));
    EXPECT_TRUE(Locked(kFaceC));
    // Half a second passes between the drop and face C's unlocking. The extra Step keeps the check
    // off the exact frame in which the wait runs out.
    StepSeconds(0.5f);
    Step();
    EXPECT_FALSE(Locked(kFaceC));
    // The placed handle cannot be used until the second checkpoint; it is checked as disabled here
    // and as active after it.
    EXPECT_EQ(State(kPlacedB), PuzzleItem::kDisabled);
    UntilCheckpoint(2);
    EXPECT_TRUE(Checkpointed(kCheckpoints[1]));
    EXPECT_TRUE(CurrentFace(kFaceC));
    EXPECT_EQ(State(kPlacedB), PuzzleItem::kActive);
    EXPECT_TRUE(HintOn(kHintH1));
  }

  void Handles() {
    SCOPED_TRACE("the handles");
    Face* c = Of<Face>(kFaceC);
    // Both handles at position 1 select the straight tilt, the one CountDriveReads listens for.
    // Counting starts after they are set, so only the releases below can add to it.
    HandleTo(kPlacedB, 1);
    HandleTo(kHandleA, 1);
    CountDriveReads();
    // Zoom is turned off by hand so that the touch can be seen to turn it on again; each release
    // then takes it away until the drive has been read.
    c->SetCanZoom(false);
    TouchStart(kHandleA);
    Step();
    EXPECT_TRUE(c->CanZoom());
    TouchEnd();
    Step();
    EXPECT_FALSE(c->CanZoom());
    // A touch within the half second cancels that release's read (later than a double tap).
    StepSeconds(0.4f);
    TouchStart(kPlacedB);
    Step();
    EXPECT_TRUE(c->CanZoom());
    TouchEnd();
    Step();
    EXPECT_FALSE(c->CanZoom());
    // By now the first release is about 0.9 s old, so a read still pending from it would have been
    // counted. The second is only 0.45 s old; the next 0.1 s takes it past the half second, and
    // zoom comes back with the read.
    StepSeconds(0.45f);
    EXPECT_EQ(Straights(), 0);
    EXPECT_FALSE(c->CanZoom());
    StepSeconds(0.1f);
    EXPECT_TRUE(c->CanZoom());
    EXPECT_EQ(Straights(), 1) << "one read, half a second after the last release";
    // A further second shows that the read does not repeat.
    StepSeconds(1.0f);
    EXPECT_EQ(Straights(), 1);
  }

  // The handles select the forward tilt; the lift goes down and releases.
  void LiftReleased() {
    SCOPED_TRACE("the lift released");
    // Positions 0 and 2 select the forward tilt where 1 and 1 selected straight. The 0.6 s after
    // the release covers the half second before the drive is read.
    HandleTo(kPlacedB, 0);
    HandleTo(kHandleA, 2);
    TouchStart(kHandleA);
    Step();
    TouchEnd();
    StepSeconds(0.6f);
    // The flag set here decides a later branch: with it set, the lever's upper limit also locks
    // face J in LiftLeverSequence. The save test expects it back after a restore.
    EXPECT_TRUE(graph_->FaceJFlag()) << "the drive started forward";
    auto* lift = Of<SubmarineLift>(kLift);
    EXPECT_TRUE(lift->IsTiltedForward());
    LeverTo(-1);
    EXPECT_TRUE(Locked(kFaceS));
    ASSERT_LT(FramesUntil([&] { return lift->IsReleasing(); }), 600);
    Step();
    EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled) << "the release disables handle B";
    EXPECT_TRUE(Locked(kFaceS)) << "a release raises no arrival";
  }

  void LiftLeverSequence() {
    SCOPED_TRACE("the lift lever while the lift rises");
    LeverTo(1);
    EXPECT_TRUE(Locked(kFaceT));
    EXPECT_TRUE(Locked(kFaceJ)) << "the drive runs forward";
    LeverTo(-1);
    // The dive later plays kClips[4] on this same part, so checks on it have to name the clip they
    // mean.
    EXPECT_TRUE(Playing(kPart2, kClips[1]));
    EXPECT_EQ(Of<engine::Animation>(kPart2)->GetClipCount(), 2);
    EXPECT_FALSE(Locked(kFaceJ)) << "the lever's lower limit unlocks face J";
    EXPECT_EQ(State(kLever), PuzzleItem::kActive) << "the descent rule does not run";
    UntilCheckpoint(3);
    EXPECT_TRUE(Checkpointed(kCheckpoints[2]));
    EXPECT_TRUE(CurrentFace(kFaceE));
    auto* lift = Of<SubmarineLift>(kLift);
    EXPECT_TRUE(lift->ReleaseSuppressed()) << "the first phase";
    // The lift was releasing when this stage began. By the checkpoint it has been put back, which
    // lets HologramDive and LiftStopped start from a lift at its top.
    EXPECT_FALSE(lift->IsReleasing()) << "reset to the top";
    EXPECT_TRUE(Locked(kFaceF));
    EXPECT_FALSE(Locked(kFaceG));
    EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled);
    EXPECT_EQ(State(kS4), PuzzleItem::kActive);
  }

  void HologramDive() {
    SCOPED_TRACE("the hologram's dive");
    Solve(kHologram);
    EXPECT_EQ(State(kT1), PuzzleItem::kDisabled);
    EXPECT_EQ(State(kT2), PuzzleItem::kDisabled);
    EXPECT_FALSE(Of<Face>(kFaceI)->CanGoBack());
    EXPECT_TRUE(Playing(kPart3, kClips[2]));
    FramesUntil([&] { return !Playing(kPart3, kClips[2]); });
    Step();
    EXPECT_FALSE(Shown(kPart3));
    // The lever moves the submarine only between the end of part 3's clip and the start of the
    // hologram's own clip, so the flag is checked on both sides of that window.
    EXPECT_TRUE(Of<PuzzleItemSubmarineHologram>(kHologram)->LeverMovesSubmarine());
    ASSERT_LT(FramesUntil([&] { return Playing(kHologram, kClips[3]); }), 90);
    EXPECT_FALSE(Of<PuzzleItemSubmarineHologram>(kHologram)->LeverMovesSubmarine());
    FramesUntil([&] { return State(kHologram) == PuzzleItem::kDisabled; });
    EXPECT_TRUE(Shown(kV6));
    const int cutscene = FramesUntil([&] { return Of<engine::Cutscene>(kCutscene1)->IsPlaying(); });
    // 30 frames is the half second between the hologram being disabled and cutscene 1.
    EXPECT_NEAR(cutscene, 30, 2);
    EXPECT_EQ(Of<PuzzleItemRotatable>(kLever)->TotalAngle(), 0.0f) << "the lever reset";
    // The flash 8.5 s after the cutscene started; behind it the swap, then 4 s later V1 and the
    // closing clip; the cutscene ended long before, so the clip's end saves.
    FramesUntil([&] { return !Shown(kV6); }, nullptr, 900);
    EXPECT_FALSE(Shown(kV3));
    EXPECT_FALSE(Shown(kV2));
    EXPECT_TRUE(Locked(kFaceG)) << "cutscene 1 ended";
    EXPECT_FALSE(Checkpointed(kCheckpoints[3]));
    FramesUntil([&] { return Shown(kV1); }, nullptr, 400);
    EXPECT_TRUE(Playing(kPart2, kClips[4]));
    EXPECT_FALSE(Of<AudioByFaces>(kFaceAudio)->IsActive());
    StepSeconds(0.1f);
    EXPECT_TRUE(Of<AudioByFaces>(kFaceAudio)->IsActive());
    UntilCheckpoint(4);
    EXPECT_TRUE(Checkpointed(kCheckpoints[3]));
    // LiftStopped depends on this: the lowered bottom is where the lift halts there.
    EXPECT_TRUE(Of<SubmarineLift>(kLift)->LowerBottomEnabled()) << "the second phase";
  }

  // The lift rises, comes down to its lowered bottom and halts; the lever then stops it.
  void LiftStopped() {
    SCOPED_TRACE("the lift's stop and cutscene 3");
    auto* lift = Of<SubmarineLift>(kLift);
    LeverTo(1);
    EXPECT_TRUE(Locked(kFaceT));
    LeverTo(-1);
    // The limit given to FramesUntil is also the bound asserted, so a lift that has not halted
    // after 900 frames, 15 s, fails here instead of in the checks below.
    ASSERT_LT(FramesUntil([&] { return lift->IsHalted(); }, nullptr, 900), 900);
    Step();
    EXPECT_TRUE(Shown(kV9));
    EXPECT_TRUE(Locked(kFaceN));
    EXPECT_EQ(State(kPickup), PuzzleItem::kDisabled);
    LeverTo(1);
    LeverTo(-1);
    EXPECT_EQ(State(kLever), PuzzleItem::kDisabled);
    EXPECT_TRUE(Of<PuzzleItem>(kLever)->DisableOnSolve());
    EXPECT_TRUE(Locked(kFaceL));
    // The light is off when the lever is solved, on 0.3 s later as cutscene 3 plays, and off again
    // by the fifth checkpoint, so all three points are checked.
    EXPECT_FALSE(Of<engine::Light>(kToggleTarget)->Enabled());
    StepSeconds(0.3f);
    Step();
    EXPECT_TRUE(Of<engine::Light>(kToggleTarget)->Enabled());
    EXPECT_TRUE(Of<engine::Cutscene>(kCutscene3)->IsPlaying());
    UntilCheckpoint(5);
    EXPECT_TRUE(Checkpointed(kCheckpoints[4]));
    EXPECT_FALSE(Locked(kFaceM));
    EXPECT_EQ(lift->Mode(), SubmarineLift::kStopped);
    EXPECT_FALSE(HintOn(kHintH2));
    EXPECT_EQ(State(kPickup), PuzzleItem::kActive);
    EXPECT_FALSE(Of<engine::Light>(kToggleTarget)->Enabled());
  }

  void PickupAndValves() {
    SCOPED_TRACE("the pickup and the valves");
    Tap(Find(kPickup)->GetTransform()->Position());
    EXPECT_TRUE(inventory_->IsHeld(kPickupItem));
    // Holding the item is not enough for the checkpoint; it comes after the second tap, made a
    // second later at another place.
    EXPECT_FALSE(Checkpointed(kCheckpoints[5]));
    Step(60);
    Tap({3, 3, 5});
    Step(2);
    EXPECT_TRUE(Checkpointed(kCheckpoints[5]));
    EXPECT_TRUE(Locked(kFaceP));
    EXPECT_TRUE(HintOn(kReceiverB));
    // No Step follows, so the two checks below hold only if the graph does its work inside the
    // event itself.
    Of<PuzzleItem>(kPickup)->Unsolve();
    EXPECT_EQ(State(kS3), PuzzleItem::kActive) << "in the frame the focus on face P starts";
    EXPECT_TRUE(Checkpointed(kCheckpoints[6]));
    FramesUntil([&] { return driver_->IsIdle(); });
    // S1: 0.2 s, then 0.9 s with the focus on face O, then the clip; S2 once it ends.
    Solve(kS1);
    const int clip = FramesUntil([&] { return Playing(kPart4, kClips[5]); });
    // 0.2 s and 0.9 s make 1.1 s, which is 66 frames.
    EXPECT_NEAR(clip + 1, 66, 2);
    EXPECT_EQ(State(kS2), PuzzleItem::kDisabled);
    FramesUntil([&] { return State(kS2) == PuzzleItem::kActive; });
    EXPECT_FALSE(Playing(kPart4, kClips[5]));
    Solve(kS2);
    EXPECT_TRUE(Locked(kFaceQ));
    EXPECT_TRUE(HintOn(kRadioReceiver));
    EXPECT_TRUE(Checkpointed(kCheckpoints[7]));
  }

  void Zooms() {
    SCOPED_TRACE("the zoom view");
    auto* view = Of<FaceZoomView>(kZoomView);
    auto* group = Of<ObjectGroupToggle>(kEffect);
    // The view's events are raised directly, without moving the camera. The second round shows
    // that the effect can be ended and begun again, not just once.
    for (int round = 0; round < 2; ++round) {
      view->ZoomInStarted.Invoke(view, engine::EventArgs{});
      StepSeconds(0.25f);
      EXPECT_TRUE(Of<engine::Animation>(kEffect)->IsPlaying(SuperZoomEffectTransition::kClipName));
      StepSeconds(1.0f);
      EXPECT_FALSE(group->IsPlaying());
      view->ZoomedOut.Invoke(view, engine::EventArgs{});
      StepSeconds(0.7f);
      EXPECT_FALSE(group->IsPlaying());
      // Still stopped at 0.7 s and playing at 0.9 s: the two checks bracket the delay between the
      // zoom-out and the effect's return.
      StepSeconds(0.2f);
      EXPECT_TRUE(group->IsPlaying()) << round;
      StepSeconds(1.0f);
    }
  }

  void SolutionZoomOut() {
    SCOPED_TRACE("the solution rotatable takes the player out");
    auto* solution = Of<PuzzleItemFreeRotateWithSolution>(kSolution);
    solution->SolvedAndStoppedMoving.Invoke(solution, engine::EventArgs{});
    Step();
    EXPECT_GT(Blocks(), 0);
    StepSeconds(0.5f);
    Step();
    EXPECT_TRUE(Of<engine::Cutscene>(kCutscene4)->IsPlaying());
    EXPECT_FALSE(HudShown()) << "hidden until cutscene 4 ends";
    // The frames up to the checkpoint are kept and added to those until the effect hides, because
    // the 7 s run from the zoom-out and not from the checkpoint: 420 frames plus the clip's own
    // length.
    int frames = UntilCheckpoint(9);
    EXPECT_TRUE(Checkpointed(kCheckpoints[8]));
    EXPECT_TRUE(Locked(kFaceA));
    EXPECT_TRUE(Shown(kEffect));
    // Effect 2's end begins 7 s after the zoom-out, whether or not cutscene 4 has ended, and
    // hides the effect once its clip has played.
    frames += FramesUntil([&] { return !Shown(kEffect); }, nullptr, 600);
    EXPECT_NEAR(frames, (7.0f + kClipSeconds) * 60.0f, 3.0f);
    StepSeconds(0.5f);
    EXPECT_TRUE(HudShown());
  }

  void FinalSequence() {
    SCOPED_TRACE("the final check and cutscene 2");
    // The final sequence needs the cross-area item solved and the radio's flag set at the moment
    // S5 is solved. The conditions are met one at a time, and the latch must stay unset until the
    // last solve.
    Solve(kS5);
    EXPECT_FALSE(graph_->Latch()) << "the cross-area item is unsolved";
    Solve(kCrossArea);
    Solve(kS5);
    EXPECT_FALSE(graph_->Latch()) << "the radio's flag is not set";
    // S5 is unsolved so that the solve after the flag is set counts as a new one.
    Of<PuzzleItem>(kS5)->Unsolve();
    SetRadioFlag(true);
    Step();
    EXPECT_FALSE(graph_->Latch()) << "only a later solve starts it";
    Solve(kS5);
    EXPECT_TRUE(graph_->Latch());
    EXPECT_EQ(State(kCrossArea), PuzzleItem::kDisabled);
    EXPECT_EQ(State(kSolution), PuzzleItem::kDisabled);
    EXPECT_EQ(State(kAngleSet), PuzzleItem::kDisabled);
    EXPECT_TRUE(Of<PuzzleItem>(kAngleSet)->IsSolved());
    EXPECT_FALSE(Shown(kV7));
    EXPECT_FALSE(Shown(kV8));
    Solve(kS3);  // the second watcher finds the latch set
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown(kV6));
    for (int o : {kV2, kV3, kV4, kV5}) EXPECT_TRUE(Shown(o)) << o;
    EXPECT_TRUE(Of<engine::Cutscene>(kCutscene2)->IsPlaying()) << "the eyepiece is off";
    UntilCheckpoint(10);
    EXPECT_TRUE(Checkpointed(kCheckpoints[9]));
    EXPECT_EQ(State(kHologram), PuzzleItem::kActive);
    EXPECT_FALSE(Locked(kFaceI));
    EXPECT_TRUE(Locked(kFaceK));
    EXPECT_FALSE(Locked(kFaceC));
    // These 4 s start at the checkpoint, which comes after the cutscene's start, so the delay
    // counted from that start has surely run out. Face C, unlocked at the checkpoint, is locked
    // for good together with its handles.
    StepSeconds(4.0f);
    EXPECT_TRUE(Locked(kFaceC)) << "4 s after the cutscene started";
    EXPECT_EQ(State(kHandleA), PuzzleItem::kDisabled);
    EXPECT_EQ(State(kPlacedB), PuzzleItem::kDisabled);
    EXPECT_FALSE(Of<LeverRotationDrive>(kDrive)->Silent());
  }

  engine::ScopedSubscription reads_;
  int straights_ = 0;
};

}  // namespace cindral::levels::testing
