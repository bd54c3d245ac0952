// The columns' three stages played by real taps through the host that nests the graph, from
// each stage's first solve to its closing checkpoint, and a save after stage B restored in a
// fresh World.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/levels/garden/GAR_Columns.h"
#include "game/levels/garden/GAR_ColumnsTestSupport.h"

namespace cindral::levels {
namespace {

class ColumnsRunTest : public testing::ColumnsTest {
 protected:
  bool Loops(int o, int n) const {
    bool looping = false;
    return Recorded(o, Clip(n), &looping) && looping;
  }
  bool PlaysOnce(int o, int n) const {
    bool looping = true;
    return Recorded(o, Clip(n), &looping) && !looping;
  }
};

constexpr float kNear = 4 * (1.0f / 60.0f);

TEST_F(ColumnsRunTest, StageAFromItsFirstSolveToItsClosingCheckpoint) {
  Build();
  // A1, in the solve's frame.
  TapItem(4);
  ASSERT_TRUE(ItemOf(4)->IsSolved());
  EXPECT_EQ(Component<TouchInterface>(4)->TouchCount(), 0) << "no finger stays on the item";
  EXPECT_TRUE(Locked(82));
  for (int o : {12, 5, 7, 80}) EXPECT_FALSE(Shown(o)) << Name(o);
  for (int o : {69, 68, 6, 8, 81}) EXPECT_TRUE(Shown(o)) << Name(o);
  EXPECT_TRUE(Sounding(60));
  EXPECT_EQ(Blocks(), 1) << "the 0.7 s wait";
  // A2: the camera move and O11's clip start together, 0.7 s later.
  int frames = Until([&] { return Playing(11, Clip(6)); });
  EXPECT_NEAR(Seconds(frames), 0.7f, kNear);
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(9));
  EXPECT_GT(Blocks(), 0);
  // A3: O67's loop only once O11's clip has stopped, its own clip over the loop; input stays
  // blocked from the solve until the camera has arrived and O11's clip has ended.
  int fewest = Blocks();
  while (!Playing(67, Clip(63)) && fewest > 0) {
    Step();
    fewest = std::min(fewest, Blocks());
  }
  EXPECT_GT(fewest, 0);
  EXPECT_FALSE(Playing(11, Clip(6)));
  EXPECT_TRUE(Playing(67, Clip(78)));
  EXPECT_GT(Blocks(), 0) << "O67's clip blocks input";
  // A4: the hand-over.
  Until([&] { return Checkpointed(Checkpoint(1)); });
  EXPECT_FALSE(Shown(69));
  EXPECT_TRUE(Locked(9));
  EXPECT_FALSE(Locked(10));
  EXPECT_TRUE(Listening(10)) << "O10's eyepiece reaction is on again";
  for (int o : {2, 3, 13}) EXPECT_TRUE(ItemOf(o)->IsActive()) << Name(o);
  EXPECT_TRUE(Playing(67, Clip(78))) << "the loop goes on";
  EXPECT_TRUE(PlaysOnce(11, 6));
  EXPECT_TRUE(Loops(67, 78));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_TRUE(HudCalls().empty());

  // The eyepiece switched on at O9's face: O10's reaction takes the camera to its view.
  goggles_->Activate(false);
  StepThroughBlocks();
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(10));
  // A5.
  TapItem(13);
  EXPECT_EQ(StateOf(3), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(2), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(10));
  EXPECT_FALSE(Listening(10));
  EXPECT_EQ(Blocks(), 1);
  // A6: the fade to white with its sound, 1.7 s later.
  frames = Until([&] { return fades_->IsFadingOut(); });
  EXPECT_NEAR(Seconds(frames), 1.7f, kNear);
  EXPECT_EQ(fades_->TargetColour(), engine::Color(1, 1, 1, 1));
  EXPECT_TRUE(Sounding(95));
  EXPECT_TRUE(goggles_->IsActive());
  // A7: under the white the eyepiece goes off and O12 and O68 swap.
  Until([&] { return !goggles_->IsActive(); });
  EXPECT_TRUE(Shown(12));
  EXPECT_FALSE(Shown(68));
  EXPECT_TRUE(fades_->IsFadingIn());
  // A8, A9: O86's clip 1.5 s after the fade-in.
  Until([&] { return !fades_->IsFading(); });
  frames = Until([&] { return Playing(86, Clip(85)); });
  EXPECT_NEAR(Seconds(frames), 1.5f, kNear);
  // A10, A11: 1.5 s after that clip, the HUD hides as the cutscene starts.
  Until([&] { return !Playing(86, Clip(85)); });
  frames = Until([&] { return controller_->IsCutscenePlaying(); });
  EXPECT_NEAR(Seconds(frames), 1.5f, kNear);
  Step();
  EXPECT_EQ(HudCalls(), std::vector<bool>{false});
  // A15 first: the cutscene ends long before the wait, and F1 alone opens nothing.
  frames = Until([&] { return Flag("F1"); });
  EXPECT_FALSE(Flag("F2"));
  EXPECT_FALSE(Checkpointed(Checkpoint(2)));
  // A12: O30 shown 15 s after the cutscene's start, whatever the cutscene did.
  frames += Until([&] { return Shown(30); });
  EXPECT_NEAR(Seconds(frames), 15.0f, kNear);
  EXPECT_TRUE(Playing(30, Clip(40)));
  // A13: O31's group and O26's clip.
  Until([&] { return Playing(26, Clip(33)); });
  EXPECT_TRUE(Component<ObjectGroupToggle>(31)->IsPlaying());
  // A14: the loops, the path points, O34's hint, F2; the gate shows the HUD and saves.
  EXPECT_FALSE(Useable(32));
  Until([&] { return Checkpointed(Checkpoint(2)); });
  for (auto [o, n] : {std::pair{26, 34}, std::pair{90, 96}, std::pair{91, 95}}) {
    EXPECT_TRUE(Playing(o, Clip(n))) << Name(o);
    EXPECT_TRUE(Loops(o, n)) << Name(o);
  }
  EXPECT_TRUE(Useable(32));
  EXPECT_TRUE(Useable(33));
  EXPECT_TRUE(HintAvailable(34));
  EXPECT_TRUE(Flag("F2"));
  Step();
  EXPECT_EQ(HudCalls(), (std::vector<bool>{false, true}));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Checkpointed(Checkpoint(3)));
  EXPECT_FALSE(host_->Graph()->VariableValue(testing::ColumnsHost::kHeardExternal)->AsBool());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ColumnsRunTest, StageBFromItsFirstSolveToItsClosingCheckpoint) {
  Build();
  PlayStage(4, 13, 2);
  Step(30);
  HudCalls();
  const size_t calls = HudCalls().size();

  // B1.
  TapItem(34);
  ASSERT_TRUE(ItemOf(34)->IsSolved());
  EXPECT_EQ(Component<TouchInterface>(34)->TouchCount(), 0);
  for (int o : {17, 23, 25, 78}) EXPECT_FALSE(Shown(o)) << Name(o);
  for (int o : {22, 21, 71, 70, 79}) EXPECT_TRUE(Shown(o)) << Name(o);
  EXPECT_TRUE(Sounding(61));
  EXPECT_EQ(Blocks(), 1);
  // B2: O19's face and O35's clip, 0.7 s later.
  int frames = Until([&] { return Playing(35, Clip(22)); });
  EXPECT_NEAR(Seconds(frames), 0.7f, kNear);
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(19));
  // B3: clip T loops on O26, and O26's own clip plays over it.
  Until([&] { return Playing(26, Clip(69)); });
  EXPECT_TRUE(Playing(26, Clip(88)));
  EXPECT_TRUE(Loops(26, 88));
  // B4, B5 in one step: O70 hidden, and the hand-over.
  Until([&] { return Checkpointed(Checkpoint(3)); });
  EXPECT_FALSE(Shown(70));
  EXPECT_TRUE(Locked(19));
  EXPECT_FALSE(Locked(15));
  EXPECT_TRUE(Listening(15));
  for (int o : {18, 16, 20}) EXPECT_TRUE(ItemOf(o)->IsActive()) << Name(o);
  StepThroughBlocks();

  // B6.
  TapItem(20);
  EXPECT_EQ(StateOf(16), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(18), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(15));
  EXPECT_FALSE(Listening(15));
  // B7: the white fade, 2.5 s later.
  frames = Until([&] { return fades_->IsFadingOut(); });
  EXPECT_NEAR(Seconds(frames), 2.5f, kNear);
  // B8: O25 and O71 swap under the white.
  Until([&] { return fades_->IsFadingIn(); });
  EXPECT_TRUE(Shown(25));
  EXPECT_FALSE(Shown(71));
  // B9, B10: O87's clip 1.2 s after the fade-in.
  Until([&] { return !fades_->IsFading(); });
  frames = Until([&] { return Playing(87, Clip(86)); });
  EXPECT_NEAR(Seconds(frames), 1.2f, kNear);
  // B11, B12: 1.1 s after it, the HUD hides as the cutscene starts.
  Until([&] { return !Playing(87, Clip(86)); });
  frames = Until([&] { return controller_->IsCutscenePlaying(); });
  EXPECT_NEAR(Seconds(frames), 1.1f, kNear);
  // B17 at the cutscene's end (F5), B16 7.5 s after its start (F4), B13-B15 from 15 s (F3):
  // the gate opens with the last.
  frames = Until([&] { return Flag("F5"); });
  frames += Until([&] { return Playing(92, GAR_Columns::ObjectName(92)); });
  EXPECT_NEAR(Seconds(frames), 7.5f, kNear);
  EXPECT_TRUE(Flag("F4"));
  EXPECT_TRUE(Loops(92, 94));
  EXPECT_FALSE(Checkpointed(Checkpoint(4)));
  frames += Until([&] { return Shown(28); });
  EXPECT_NEAR(Seconds(frames), 15.0f, kNear);
  EXPECT_TRUE(Playing(28, Clip(41)));
  Until([&] { return Playing(27, Clip(37)); });
  EXPECT_TRUE(Component<ObjectGroupToggle>(29)->IsPlaying());
  Until([&] { return Checkpointed(Checkpoint(4)); });
  EXPECT_TRUE(Loops(27, 35));
  EXPECT_TRUE(Useable(51));
  EXPECT_TRUE(HintAvailable(45));
  Step();
  EXPECT_EQ(std::vector<bool>(HudCalls().begin() + static_cast<long>(calls), HudCalls().end()),
            (std::vector<bool>{false, true}));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ColumnsRunTest, StageCFromItsFirstSolveToItsClosingCheckpoint) {
  Build();
  PlayStage(4, 13, 2);
  PlayStage(34, 20, 4);
  Step(30);
  const size_t calls = HudCalls().size();
  auto* portal = Component<ScryingPortal>(63);
  ASSERT_FALSE(portal->GogglesRegistered());

  // C1.
  TapItem(45);
  ASSERT_TRUE(ItemOf(45)->IsSolved());
  EXPECT_EQ(Component<TouchInterface>(45)->TouchCount(), 0);
  for (int o : {66, 53, 55, 76}) EXPECT_FALSE(Shown(o)) << Name(o);
  for (int o : {65, 52, 72, 73, 77}) EXPECT_TRUE(Shown(o)) << Name(o);
  EXPECT_TRUE(Sounding(62));
  // C2: O75's face and O54's clip 0.7 s later.
  int frames = Until([&] { return Playing(54, Clip(45)); });
  EXPECT_NEAR(Seconds(frames), 0.7f, kNear);
  EXPECT_EQ(controller_->CurrentFace(), FaceOf(75));
  // C3: clip T on no object; O27's own clip over its loop from stage B.
  Until([&] { return Playing(27, Clip(73)); });
  EXPECT_TRUE(Playing(27, Clip(35)));
  // C4, C5 in the update that finds O27's clip over.
  Until([&] { return !Playing(27, Clip(73)); });
  EXPECT_TRUE(Shown(72));
  Step();
  EXPECT_FALSE(Shown(72));
  EXPECT_TRUE(Checkpointed(Checkpoint(5)));
  EXPECT_TRUE(Locked(75));
  EXPECT_FALSE(Locked(74));
  EXPECT_TRUE(Listening(74));
  for (int o : {49, 47, 48, 46}) EXPECT_TRUE(ItemOf(o)->IsActive()) << Name(o);
  StepThroughBlocks();

  // C6: stage B's items go whatever they were; O47-O49 stay active.
  ItemOf(16)->SetState(PuzzleItem::kActive);
  TapItem(46);
  for (int o : {18, 16, 20}) EXPECT_EQ(StateOf(o), PuzzleItem::kDisabled) << Name(o);
  for (int o : {47, 48, 49}) EXPECT_TRUE(ItemOf(o)->IsActive()) << Name(o);
  EXPECT_TRUE(Locked(74));
  EXPECT_FALSE(Listening(74));
  // C7: the white fade 2.5 s later; C8 under the white: the HUD goes, O55 and O73 swap, O29's
  // particles stop.
  frames = Until([&] { return fades_->IsFadingOut(); });
  EXPECT_NEAR(Seconds(frames), 2.5f, kNear);
  EXPECT_TRUE(Sounding(95));
  auto* particles = Component<engine::ParticleSystem>(29);
  EXPECT_TRUE(particles->IsEmitting());
  Until([&] { return fades_->IsFadingIn(); });
  Step();
  EXPECT_EQ(std::vector<bool>(HudCalls().begin() + static_cast<long>(calls), HudCalls().end()),
            std::vector<bool>{false});
  EXPECT_TRUE(Shown(55));
  EXPECT_FALSE(Shown(73));
  EXPECT_FALSE(particles->IsEmitting());
  // C9, C10: O88's clip 0.8 s after the fade-in; C11, C12: 1 s after it, O28 toggled and the
  // cutscene.
  Until([&] { return !fades_->IsFading(); });
  frames = Until([&] { return Playing(88, Clip(87)); });
  EXPECT_NEAR(Seconds(frames), 0.8f, kNear);
  Until([&] { return !Playing(88, Clip(87)); });
  frames = Until([&] { return controller_->IsCutscenePlaying(); });
  EXPECT_NEAR(Seconds(frames), 1.0f, kNear);
  EXPECT_FALSE(Shown(28));
  // C14 first: F6 alone leaves the HUD hidden.
  frames = Until([&] { return Flag("F6"); });
  EXPECT_FALSE(Checkpointed(Checkpoint(6)));
  // C13 16 s after the cutscene's start, then D1b: the gate opens.
  frames += Until([&] { return Shown(59); });
  EXPECT_NEAR(Seconds(frames), 16.0f, kNear);
  EXPECT_TRUE(Playing(58, Clip(54)));
  EXPECT_TRUE(Loops(93, 98));
  EXPECT_TRUE(Loops(94, 99));
  EXPECT_TRUE(ItemOf(59)->IsActive());
  EXPECT_TRUE(ItemOf(64)->IsActive());
  EXPECT_TRUE(portal->GogglesRegistered());
  EXPECT_TRUE(HintAvailable(89));
  EXPECT_TRUE(Flag("F7"));
  EXPECT_TRUE(Checkpointed(Checkpoint(6)));
  Step();
  EXPECT_EQ(std::vector<bool>(HudCalls().begin() + static_cast<long>(calls), HudCalls().end()),
            (std::vector<bool>{false, true}));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(host_->Graph()->VariableValue(testing::ColumnsHost::kHeardExternal)->AsBool());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The saver beside the host keeps nothing of the columns; what the stages changed comes back
// from the objects' own saved state, nothing replays, and the last stage plays on.
TEST_F(ColumnsRunTest, SavedAfterTheSecondStageAFreshWorldPlaysOnlyTheLastStage) {
  Build();
  PlayStage(4, 13, 2);
  PlayStage(34, 20, 4);
  Step(30);
  const std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  Build(saved);
  Step(120);
  EXPECT_EQ(Blocks(), 0) << "no stage replays";
  EXPECT_TRUE(HudCalls().empty());
  for (const char* flag : GAR_Columns::kFlags) EXPECT_FALSE(Flag(flag)) << flag;
  for (int o : {4, 13, 34, 20}) EXPECT_TRUE(ItemOf(o)->IsSolved()) << Name(o);
  for (int o : {2, 3, 16, 18}) EXPECT_EQ(StateOf(o), PuzzleItem::kDisabled) << Name(o);
  for (int o : {12, 30, 28, 25}) EXPECT_TRUE(Shown(o)) << Name(o);
  for (int o : {68, 71, 70, 5}) EXPECT_FALSE(Shown(o)) << Name(o);
  EXPECT_TRUE(ItemOf(45)->IsActive());
  // The saved loops run again (O26's does not: the saver's replay ends with its later one-shot,
  // which stops every clip of the object).
  for (auto [o, n] : {std::pair{90, 96}, std::pair{91, 95}, std::pair{92, 94}, std::pair{27, 35}})
    EXPECT_TRUE(Playing(o, Clip(n))) << Name(o);
  PlayStage(45, 46, 6);
  EXPECT_TRUE(Component<ScryingPortal>(63)->GogglesRegistered());
  EXPECT_EQ(HudCalls(), (std::vector<bool>{false, true}));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
