// The desk's last stages against faults and reloads: a method step whose object is missing
// ends only its chain with one error; a cutscene that cannot start leaves the HUD hidden (kept
// as the level designs it); the saves at the rotor's and the pickups' checkpoints come back in
// a fresh World and the run goes on; and the whole desk from its first stage to the study's end.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
#include "game/levels/study/STU_DeskFinaleTestSupport.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;

class DeskFinaleSaveTest : public testing::DeskFinaleTest {
 protected:
  // The rotor solved forward in the miniature, up to its checkpoint.
  void RotorStage() {
    ZoomIn();
    Of<PuzzleItem>(137)->SetState(PuzzleItem::kActive);
    FramesUntil([&] { return Blocks() == 0; });
    TurnRotor(-400.0f);
    ASSERT_TRUE(UntilSaved(190)) << Logged().Dump();
  }
  int ErrorsNaming(const std::string& step) {
    int count = 0;
    for (const std::string& line : Logged().Messages(engine::LogLevel::kError))
      if (line.find("'STU_Desk'") != std::string::npos &&
          line.find("'" + step + "'") != std::string::npos)
        ++count;
    return count;
  }
};

// A method step on a missing object: one error naming the desk and the step, and only that
// chain ends (what ran before it stays done).
TEST_F(DeskFinaleSaveTest, AStepOnAMissingObjectEndsOnlyItsChain) {
  // The pickup's chain without its follower: the faces are locked, nothing after the step.
  prepare_ = [this](LevelSkeleton& skeleton) {
    Shape(skeleton);
    skeleton.LeaveOut(Obj(164));
  };
  BuildClean();
  Dismiss(155);
  EXPECT_EQ(ErrorsNaming("M120"), 1) << Logged().Dump();
  EXPECT_TRUE(Locked(157));
  EXPECT_TRUE(Of<TouchInterface>(248)->Enabled());
  StepSeconds(1.0f);
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(Errors(), 1);
  // Another chain still runs.
  Dismiss(194);
  EXPECT_TRUE(Saved(264));
  EXPECT_EQ(Errors(), 1);

  // The rotor's chain without the zoom view: the solve's wait passes, then the chain ends.
  Again({desk::kItemFirst, desk::kItemSecond});
  prepare_ = [this](LevelSkeleton& skeleton) {
    Shape(skeleton);
    skeleton.LeaveOut(Obj(241));
  };
  BuildClean();
  Of<PuzzleItem>(137)->SetState(PuzzleItem::kActive);
  TurnRotor(-400.0f);
  StepSeconds(2.2f);
  EXPECT_EQ(ErrorsNaming("M115"), 1) << Logged().Dump();
  EXPECT_FALSE(Variable(10));
  EXPECT_FALSE(Playing(273, desk::kClipK));
  StepSeconds(1.0f);
  EXPECT_FALSE(Saved(190));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 1);
}

// A face of the four the begun effect locks that has no Face is skipped: the others lock, the
// fifth unlocks and the message follows.
TEST_F(DeskFinaleSaveTest, AFaceWithoutItsComponentIsSkippedByTheLock) {
  prepare_ = [this](LevelSkeleton& skeleton) {
    Shape(skeleton);
    skeleton.WithoutComponent(Obj(253));
  };
  BuildClean();
  FocusArrived();
  ASSERT_LT(FramesUntil([&] { return Locked(252); }), 600) << Logged().Dump();
  for (int s : {252, 255, 254}) EXPECT_TRUE(Locked(s)) << s;
  EXPECT_EQ(Of<Face>(253), nullptr);
  EXPECT_FALSE(Locked(142));
  CloseMessage();
  EXPECT_TRUE(Flag("EyepiecePromptShown"));
  // The face the lock finds bare is named.
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "which has no Face")) << Logged().Dump();
}

// Broken data: a missing cutscene ends its chain with an error and leaves the HUD hidden, the
// pickup's ten faces locked, and the reveal's two puzzles unchanged; the cutscene node says why.
TEST_F(DeskFinaleSaveTest, AMissingCutsceneEndsItsChainWithAnErrorAndTheHudStaysHidden) {
  prepare_ = [this](LevelSkeleton& skeleton) {
    Shape(skeleton);
    skeleton.LeaveOut(Obj(246));
    skeleton.LeaveOut(Obj(258));
  };
  BuildClean();
  Dismiss(155);
  StepSeconds(1.0f);
  EXPECT_FALSE(HudShown());
  for (int s : {157, 160, 161, 159, 158, 162, 163, 224, 225, 226}) EXPECT_TRUE(Locked(s)) << s;
  EXPECT_EQ(Errors(), 1) << "the cutscene node says why: " << Logged().Dump();

  Solve(167);
  StepSeconds(3.0f);
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(State(172), PuzzleItem::kDisabled);
  EXPECT_EQ(State(265), PuzzleItem::kDisabled);
  EXPECT_FALSE(Saved(252));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 2) << "each missing cutscene named: " << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the cutscene object does not exist"))
      << Logged().Dump();
}

// The rotor's cutscene missing: the pickup is never woken nor the desk saved, while the two
// objects still turn and stop.
TEST_F(DeskFinaleSaveTest, WithoutTheRotorsCutsceneTheTurningStillStartsAndStops) {
  prepare_ = [this](LevelSkeleton& skeleton) {
    Shape(skeleton);
    skeleton.LeaveOut(Obj(223));
  };
  BuildClean();
  ZoomIn();
  Of<PuzzleItem>(137)->SetState(PuzzleItem::kActive);
  FramesUntil([&] { return Blocks() == 0; });
  TurnRotor(-400.0f);
  StepSeconds(2.2f);
  EXPECT_TRUE(Playing(273, desk::kClipK));
  EXPECT_TRUE(Playing(274, desk::kClipK));
  StepSeconds(9.0f);
  EXPECT_FALSE(Playing(273, desk::kClipK));
  EXPECT_FALSE(Saved(190));
  EXPECT_EQ(State(155), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(156));
  EXPECT_EQ(Errors(), 1) << "the cutscene node says why: " << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the cutscene object does not exist"))
      << Logged().Dump();
}

// Saved at the rotor's checkpoint: the pickup awake, the face unlocked and the prompt flag come
// back; V10 and V15 start afresh and the turning objects stand still (their clips are not
// saved); the checkpoint is not reached again and the pickup's chain goes on.
TEST_F(DeskFinaleSaveTest, TheSaveAtTheRotorsCheckpointRestoresInAFreshWorld) {
  BuildClean();
  RotorStage();
  Desk().SetFlag("EyepiecePromptShown", true);  // the zoom-in cleared it
  Desk().SetVariableValue(G::VariableLabel(15), false);
  ASSERT_TRUE(Variable(10));
  ASSERT_TRUE(Playing(273, desk::kClipK));
  const std::string saved = SavedGameScene();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();

  Again({desk::kItemFirst, desk::kItemSecond});
  BuildClean(saved);
  EXPECT_EQ(State(155), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(156));
  EXPECT_TRUE(Flag("EyepiecePromptShown"));
  EXPECT_FALSE(Variable(10)) << "not kept";
  EXPECT_TRUE(Variable(15)) << "not kept";
  EXPECT_FALSE(Playing(273, desk::kClipK)) << "the turning clips are not saved";
  EXPECT_FALSE(Playing(274, desk::kClipK));
  Step(120);
  EXPECT_EQ(CheckpointCount(G::CheckpointName(190)), 0);
  Dismiss(155);
  EXPECT_TRUE(Locked(157));
  StepSeconds(0.6f);
  // The dismissal's cutscene over, its follow-up shows the HUD again and saves.
  ASSERT_LT(FramesUntil([&] { return Saved(136); }), 600) << Logged().Dump();
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the four pickups and the combo's solve: hints, the hint set, locks, the combo's
// state and the swapped visibility come back; the reveal then plays to its checkpoint.
TEST_F(DeskFinaleSaveTest, TheSaveAfterThePickupsRestoresInAFreshWorld) {
  BuildClean();
  Of<Face>(305)->Lock();
  for (int s : {194, 202, 213, 216}) Dismiss(s);
  ComboPart(kComboFirst)->ItemSolved();
  ComboPart(kComboSecond)->ItemSolved();
  Step();
  ASSERT_TRUE(Shown(236));
  const std::string saved = SavedGameScene();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();

  Again({desk::kItemFirst, desk::kItemSecond});
  BuildClean(saved);
  for (int s : {207, 203, 212, 262}) EXPECT_TRUE(HintOn(s)) << s;
  const HintEntry* set = hints_->FindHint(CrossSceneReference::MakeKey(kGameScene, Obj(212)));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->set_index, 1);
  EXPECT_TRUE(Locked(306));
  EXPECT_FALSE(Locked(305));
  EXPECT_EQ(State(231), PuzzleItem::kActive);
  EXPECT_EQ(State(227), PuzzleItem::kActive);
  EXPECT_EQ(State(232), PuzzleItem::kDisabled);
  EXPECT_TRUE(Shown(236));
  EXPECT_FALSE(Shown(235));
  Step(120);
  for (int n : {264, 173, 187, 189}) EXPECT_EQ(CheckpointCount(G::CheckpointName(n)), 0) << n;
  Solve(167);
  ASSERT_TRUE(UntilSaved(252)) << Logged().Dump();
  EXPECT_TRUE(HudComesBack());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The whole desk in the study: its first stages, then (the middle stages' last focus standing
// in for them) the miniature's prompt, zoom and rotor, the pickups, the combo and the reveal to
// its return's checkpoint; then the study's own pickup ends the study after its cutscene.
TEST_F(DeskFinaleSaveTest, TheDeskPlaysToItsLastCheckpointAndTheStudyEnds) {
  BuildClean();
  for (int s : {88, 89, 9}) Of<Face>(s)->Lock();
  Solve(314);
  ASSERT_TRUE(UntilSaved(79)) << Logged().Dump();
  Solve(317);
  ASSERT_TRUE(UntilSaved(176)) << Logged().Dump();

  FocusArrived();
  CloseMessage();
  ASSERT_TRUE(Flag("EyepiecePromptShown"));
  ZoomIn();
  ASSERT_TRUE(Saved(250));
  ASSERT_EQ(State(137), PuzzleItem::kActive);
  FramesUntil([&] { return Blocks() == 0; });
  TurnRotor(-400.0f);
  ASSERT_TRUE(UntilSaved(190)) << Logged().Dump();
  ZoomOut();
  EXPECT_EQ(State(137), PuzzleItem::kDisabled);
  Dismiss(155);
  ASSERT_LT(FramesUntil([&] { return Blocks() == 0; }), 900);
  for (int s : {194, 202, 213, 216}) Dismiss(s);
  for (int n : {264, 173, 187, 189}) ASSERT_TRUE(Saved(n)) << n;
  ComboPart(kComboFirst)->ItemSolved();
  ComboPart(kComboSecond)->ItemSolved();
  Step();
  EXPECT_TRUE(Shown(236));
  Goggles()->Activate(false);
  Step();
  Solve(167);
  ASSERT_TRUE(UntilSaved(252)) << Logged().Dump();
  EXPECT_TRUE(HudComesBack());
  FramesUntil([&] { return Blocks() == 0 && FadeManager::Instance()->IsClear(); });
  EXPECT_FALSE(Goggles()->IsActive());

  auto* pickup = study_skeleton_->Find(kStudyPickup)->GetComponent<InventoryItemPickup>();
  ASSERT_NE(pickup, nullptr);
  pickup->RaiseMessageDismissed();
  ASSERT_LT(FramesUntil([&] { return events_->HasFired(Study::kClosingEvent); }), 600);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
