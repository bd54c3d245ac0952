// The desk's last stages after the miniature, on the study's skeleton: the pickup's cutscene,
// the four pickups' follow-ups, the combo swap, the animated reveal with and without the
// eyepiece, its return and the developer command.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
#include "game/audio/AudioEventSource.h"
#include "game/levels/study/STU_DeskFinaleTestSupport.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;

class DeskFinaleFlowsTest : public testing::DeskFinaleTest {
 protected:
  int HintSet(int s) const {
    const HintEntry* hint = hints_->FindHint(CrossSceneReference::MakeKey(kGameScene, Obj(s)));
    return hint != nullptr ? hint->set_index : -1;
  }
  bool HintOnIn(const char* scene, const char* target) const {
    const HintEntry* hint = hints_->FindHint(CrossSceneReference::MakeKey(scene, target));
    return hint != nullptr && hint->available;
  }
  static constexpr int kTenFaces[] = {157, 160, 161, 159, 158, 162, 163, 224, 225, 226};
};

// The pickup's message closed: ten faces locked, the held follower let go, four objects
// untouchable, and after half a second with input blocked the HUD hidden and the cutscene. Its
// end belongs to the chain after it, which shows the HUD again.
TEST_F(DeskFinaleFlowsTest, ThePickupsMessageClosedLeadsIntoItsCutscene) {
  BuildClean();
  auto body = Touch(164);
  ASSERT_EQ(Of<TouchInterface>(164)->TouchCount(), 1);
  Dismiss(155);
  for (int s : kTenFaces) EXPECT_TRUE(Locked(s)) << s;
  EXPECT_EQ(Of<TouchInterface>(164)->TouchCount(), 0) << "the drag is let go of";
  for (int s : {248, 249, 250, 251}) EXPECT_FALSE(Of<TouchInterface>(s)->Enabled()) << s;
  EXPECT_GT(Blocks(), 0);
  EXPECT_TRUE(HudShown()) << "not before the half second";
  EXPECT_FALSE(Of<engine::Cutscene>(246)->IsPlaying());
  StepSeconds(0.55f);
  EXPECT_FALSE(HudShown());
  ASSERT_LT(FramesUntil([&] { return Blocks() == 0; }), 600);
  EXPECT_FALSE(HudShown()) << "the HUD stays hidden until the cutscene's end shows it";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each pickup's message closed runs its short chain; a second close runs it again.
TEST_F(DeskFinaleFlowsTest, TheFourPickupsFollowUps) {
  BuildClean();
  Of<Face>(220)->SetCanGoBack(false);
  Of<Face>(222)->SetCanZoom(false);
  Of<Face>(305)->Lock();

  Dismiss(194);
  EXPECT_TRUE(HintOn(207));
  EXPECT_TRUE(Saved(264));

  Dismiss(202);
  EXPECT_TRUE(HintOn(203));
  EXPECT_TRUE(Saved(173));

  Dismiss(213);
  EXPECT_TRUE(HintOn(212));
  EXPECT_EQ(HintSet(212), 1);
  EXPECT_TRUE(Of<Face>(220)->CanGoBack());
  EXPECT_TRUE(HintOn(262));
  EXPECT_TRUE(HintOnIn(desk::kHintSceneB, desk::kHintTargetB));
  EXPECT_TRUE(Locked(306));
  EXPECT_FALSE(Locked(305));
  EXPECT_TRUE(Saved(187));

  EXPECT_EQ(State(231), PuzzleItem::kDisabled);
  Dismiss(216);
  EXPECT_TRUE(Of<Face>(222)->CanZoom());
  EXPECT_TRUE(HintOnIn(desk::kHintSceneA, desk::kHintTargetA));
  EXPECT_EQ(State(231), PuzzleItem::kActive);
  EXPECT_TRUE(Saved(189));
  for (int n : {264, 173, 187, 189}) EXPECT_EQ(CheckpointCount(G::CheckpointName(n)), 1) << n;

  Dismiss(213);
  EXPECT_EQ(CheckpointCount(G::CheckpointName(187)), 2) << "nothing stops a repeat";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The combo solved, unsolved and solved again: the two objects take each other's place each
// time, states first.
TEST_F(DeskFinaleFlowsTest, TheComboSwapsItsTwoObjectsEachTime) {
  BuildClean();
  Combo()->SetState(PuzzleItem::kActive);
  Step();
  ASSERT_FALSE(Shown(236));
  ASSERT_TRUE(Shown(235));
  struct Row {
    bool solve;  // both parts solved, or one unsolved
    bool first_active;
  };
  const Row rows[] = {{true, true}, {false, false}, {true, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.solve);
    if (r.solve) {
      ComboPart(kComboFirst)->ItemSolved();
      ComboPart(kComboSecond)->ItemSolved();
    } else {
      ComboPart(kComboSecond)->Unsolve();
    }
    Step();
    EXPECT_EQ(Combo()->IsSolved(), r.solve);
    EXPECT_EQ(State(227), r.first_active ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    EXPECT_EQ(State(232), r.first_active ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    EXPECT_EQ(Shown(236), r.first_active);
    EXPECT_EQ(Shown(235), !r.first_active);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// S167 solved: a face locked and the clip; at its end two objects show, half a second later the
// HUD hides and the cutscene plays, and half a second after that, with the eyepiece on, the
// sound and the white fade, whose end switches the eyepiece off silently and fades back in.
// With the eyepiece off there is no fade. The cutscene over, the HUD is back, the final item's
// lock wakes (the study's pickup does not), one face locks, the cutscene's face unlocks and the
// desk saves.
TEST_F(DeskFinaleFlowsTest, TheRevealWithAndWithoutTheEyepiece) {
  for (bool eyepiece : {true, false}) {
    SCOPED_TRACE(eyepiece);
    BuildClean();
    if (eyepiece) Goggles()->Activate(false);
    Step();
    Solve(167);
    EXPECT_TRUE(Locked(171));
    EXPECT_TRUE(Playing(169, "STU_DeskClip145"));
    EXPECT_GT(Blocks(), 0);
    EXPECT_FALSE(Shown(169));
    ASSERT_LT(FramesUntil([&] { return Shown(169); }), 120);
    EXPECT_TRUE(Shown(173));
    EXPECT_TRUE(HudShown());
    int most = 0;
    FramesUntil([&] { return !HudShown(); }, &most, 60);
    EXPECT_GT(most, 0) << "blocked without a gap";
    EXPECT_FALSE(HudShown());
    StepSeconds(0.55f);
    FadeManager* fade = FadeManager::Instance();
    EXPECT_EQ(fade->IsFadingOut() || fade->IsCovered(), eyepiece);
    ASSERT_TRUE(UntilSaved(252)) << Logged().Dump();
    EXPECT_TRUE(HudComesBack());
    EXPECT_EQ(State(172), PuzzleItem::kActive);
    EXPECT_EQ(State(265), PuzzleItem::kDisabled) << "the study's pickup waits for the final item";
    EXPECT_TRUE(Locked(174));
    EXPECT_FALSE(Locked(168));
    FramesUntil([&] { return Blocks() == 0 && fade->IsClear(); });
    EXPECT_FALSE(Goggles()->IsActive());
    EXPECT_TRUE(fade->IsClear());
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({desk::kItemFirst, desk::kItemSecond});
  }
}

// The developer command, only in its exact text: S285 shown and, as S118's solve does, a
// 0.3 s blocked pause; other texts do nothing. It works each time it is given.
TEST_F(DeskFinaleFlowsTest, TheDeveloperCommandShowsItsObjectAndGoesOnAsTheSolveDoes) {
  BuildClean();
  for (const char* text : {"stu_deskskip", " STU_DeskSkip", "STU_DeskSkip ", "STU_Desk Skip"}) {
    Command(text);
    EXPECT_FALSE(Shown(285)) << text;
    EXPECT_EQ(Blocks(), 0) << text;
  }
  for (int time = 0; time < 2; ++time) {
    Command(desk::kDeveloperCommand);
    EXPECT_TRUE(Shown(285));
    EXPECT_GT(Blocks(), 0) << "the solve's pause";
    StepSeconds(0.35f);
    EXPECT_EQ(Blocks(), 0);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
