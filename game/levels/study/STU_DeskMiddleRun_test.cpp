// The desk's middle stages in the study, by scripted slider passes, solves and drops: the
// checkpoint order and its follow-ups, the hand-off at the slider's point, the selector's
// links, the central group and the stages after it, the further item reactions, the receiver
// chain, the focus and cutscene follow-ups and the two solve sequences.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/vscript/GraphTable.h"
#include "game/camera/Face.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_DeskData.h"
#include "game/levels/study/STU_DeskMiddleTestSupport.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/playeraids/GogglesReactiveBase.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;

class DeskMiddleRunTest : public testing::DeskMiddleTest {
 protected:
  PathFollower* Body() const { return Of<PathFollower>(31); }
  static std::string Fwd(int n) { return ClipOf(n) + "+"; }
  static std::string Back(int n) { return ClipOf(n) + "-"; }
};

// The checkpoints passed in several orders: the clips each plays (forwards, then back after a
// rejection), whether the body was released and the three flags at the end.
TEST_F(DeskMiddleRunTest, TheCheckpointPassesPlayTheirClipsAndKeepTheOrder) {
  struct Case {
    const char* name;
    std::vector<int> points;
    std::vector<std::string> clips;
    bool released;
    bool first, second, third;
  };
  const std::vector<Case> cases = {
      {"P1 P2 P3", {54, 55, 56}, {Fwd(52), Fwd(6), Fwd(26), Fwd(19)}, true, true, true, true},
      {"P2 first", {55}, {Fwd(25), Back(35)}, true, false, false, false},
      {"P1 P3", {54, 56}, {Fwd(52), Fwd(20), Back(31), Back(53)}, true, false, false, false},
      {"P3 first", {56}, {Fwd(17), Back(11)}, true, false, false, false},
      {"repeats", {54, 54, 55, 55}, {Fwd(52), Fwd(6)}, false, true, true, false},
      {"another point", {57, 59}, {}, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Again({desk::kItemFirst, desk::kItemSecond});
    BuildClean();
    std::vector<std::string> played;
    for (int point : c.points) {
      SlideOver(point);
      for (const std::string& clip : PlayedUntilSettled()) played.push_back(clip);
    }
    // The two backward clips of a pass after the first start in one frame.
    EXPECT_EQ(played, c.clips);
    EXPECT_EQ(Body()->Released(), c.released);
    EXPECT_EQ(Flag("SliderCheckpointFirst"), c.first);
    EXPECT_EQ(Flag("SliderCheckpointSecond"), c.second);
    EXPECT_EQ(Flag("SliderCheckpointThird"), c.third);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// After a rejection at the third, the first must be passed again; the order then completes.
// Once completed, nothing clears the second and third flags and later passes do nothing.
TEST_F(DeskMiddleRunTest, AfterARejectionTheOrderStartsAgainAndOnceDoneItStaysDone) {
  BuildClean();
  Pass({54, 56});
  ASSERT_FALSE(Flag("SliderCheckpointFirst"));
  EXPECT_EQ(Pass({54, 55, 56}), (std::vector<std::string>{Fwd(52), Fwd(6), Fwd(26), Fwd(19)}));
  ASSERT_TRUE(Saved(128));
  EXPECT_EQ(Pass({54, 55, 56, 56}), std::vector<std::string>{});
  EXPECT_TRUE(Flag("SliderCheckpointSecond"));
  EXPECT_TRUE(Flag("SliderCheckpointThird"));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The completed order: S80 unlocked and reached slowly, clip C, S2 woken, the slider's hint
// withdrawn, then one checkpoint.
TEST_F(DeskMiddleRunTest, TheCompletedOrderOpensTheNextFace) {
  before_middle_start_ = [this] {
    Of<Face>(80)->Lock();
    hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, Obj(195)), true);
  };
  BuildClean();
  Of<PuzzleItem>(2)->SetState(PuzzleItem::kDisabled);
  SlideOver(54);
  Settle();
  SlideOver(55);
  Settle();
  SlideOver(56);
  EXPECT_TRUE(Locked(80)) << "not before clip B has played";
  ASSERT_TRUE(Until([&] { return !Locked(80); }));
  EXPECT_GT(Blocks(), 0) << "the move blocks input";
  ASSERT_TRUE(UntilSaved(128)) << Logged().Dump();
  EXPECT_EQ(State(2), PuzzleItem::kActive);
  EXPECT_FALSE(HintOn(195));
  EXPECT_EQ(CheckpointCount(G::CheckpointName(128)), 1);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The slider at S219: the slider puzzle off, S90 locked and S91 opened and reached; after half
// a second clip D; then S4 wakes, S205's hint comes and S221 takes no pinch or double tap.
// Input is held from the move's start to clip D's end. Any other point does nothing.
TEST_F(DeskMiddleRunTest, TheSlidersPointHandsTheCameraOn) {
  before_middle_start_ = [this] {
    Of<Face>(91)->Lock();
    Of<PuzzleItem>(4)->SetState(PuzzleItem::kDisabled);
  };
  BuildClean();
  SlideOver(57);
  EXPECT_EQ(State(188), PuzzleItem::kActive) << "another point";
  EXPECT_FALSE(Locked(90));
  SlideOver(219);
  EXPECT_EQ(State(188), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(90));
  EXPECT_FALSE(Locked(91));
  int free_frames = 0;
  ASSERT_TRUE(Until([&] {
    const bool done = State(4) == PuzzleItem::kActive;
    if (!done && Blocks() == 0) ++free_frames;
    return done;
  }));
  EXPECT_EQ(free_frames, 0) << "no frame between the move and clip D's end takes touches";
  EXPECT_TRUE(HintOn(205));
  EXPECT_FALSE(Of<Face>(221)->CanZoom());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The selector over its three solution positions and the two networks of three links each; a
// follower on network A looks for its way again after each set.
class DeskSelectorTest : public DeskMiddleRunTest {
 protected:
  void SetUp() override {
    DeskMiddleRunTest::SetUp();
    before_middle_start_ = [this] { AimTheSelector(); };
  }
};

// Link sets by the solution the selector rests in: 0 and 1 open mirrored pairs, a third
// changes nothing; leaving closes all four; each change has the followers look again. At graph
// start the selector is marked solved without a word, so its first solution changes nothing
// until it has been turned out of one.
TEST_F(DeskSelectorTest, TheSelectorsSolutionSwitchesThePathLinks) {
  struct Case {
    float angle;
    int index;
    const char* links;
    bool recomputed;
  };
  const std::vector<Case> cases = {
      {0.0f, 0, "110 101", true},
      {90.0f, 1, "101 110", true},
      {180.0f, 2, "100 100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Again({desk::kItemFirst, desk::kItemSecond});
    BuildClean();
    ASSERT_NE(Selector(), nullptr);
    ASSERT_TRUE(Selector()->IsSolved()) << "marked solved at graph start";
    MakeLinks();
    Turn(c.angle);
    EXPECT_EQ(Links(), "100 100") << "the silent solve raises nothing";
    EXPECT_EQ(Recomputed(), std::vector<bool>(4, false));
    Turn(45.0f);
    EXPECT_FALSE(Selector()->IsSolved());
    EXPECT_EQ(Links(), "100 100") << "leaving closes all four";
    EXPECT_EQ(Recomputed(), std::vector<bool>(4, true));
    Forget();
    Turn(c.angle);
    EXPECT_EQ(IntVar(5), c.index);
    EXPECT_EQ(Links(), c.links);
    EXPECT_EQ(Recomputed(), std::vector<bool>(4, c.recomputed));
    // Leaving and coming back applies the same set again.
    Turn(45.0f);
    EXPECT_EQ(Links(), "100 100");
    Turn(c.angle);
    EXPECT_EQ(Links(), c.links);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// A follower target without its follower is skipped and the others still look again.
TEST_F(DeskSelectorTest, AFollowerTargetWithoutItsFollowerIsSkipped) {
  shape_ = [](LevelSkeleton& skeleton) { skeleton.WithoutComponent(Obj(103)); };
  BuildClean();
  MakeLinks();
  Turn(45.0f);
  Forget();
  Turn(90.0f);
  EXPECT_EQ(Links(), "101 110");
  EXPECT_EQ(Recomputed(), (std::vector<bool>{false, true, true, true}));
  // Each recompute names the target it skips.
  EXPECT_EQ(Errors(), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "'Slider' holds 'STU_DeskObject103', which has no PathFollower"))
      << Logged().Dump();
}

// A network with fewer links than the sets address: the call on the missing link is logged
// and changes nothing, the rest of the set still applies and the followers look again.
TEST_F(DeskSelectorTest, ALinkIndexOutsideTheListIsLoggedAndChangesNoLink) {
  BuildClean();
  MakeLinks(2);
  Turn(45.0f);
  Logged().Clear();
  Forget();
  Turn(0.0f);
  EXPECT_EQ(Links(), "11 10") << "position 1 of A opened, position 1 of B closed";
  EXPECT_EQ(Errors(), 2) << Logged().Dump();  // position 2 of each network
  EXPECT_EQ(Recomputed(), std::vector<bool>(4, true));
}

// The central group: S19 shows Q7 and plays the first cutscene to the central face, which then
// opens and wakes S20; S20 solved wakes Q1-Q8, opens S47 and S154 and the eyepiece object,
// closes the central face and offers two hints; Q8 solved puts the group away with a second
// cutscene, after which three faces open and S44 and S62 wake. Each reaction saves.
TEST_F(DeskMiddleRunTest, TheCentralGroupOpensAndClosesWithItsTwoCutscenes) {
  before_middle_start_ = [this] {
    for (int s : {139, 47, 154, 43, 180}) Of<Face>(s)->Lock();
    Of<VisibilityController>(51)->SetInitialHiddenReasons(
        static_cast<int>(VisibilityReason::kScript));
  };
  disabled_ = {20, 23, 24, 25, 26, 27, 28, 29, 30, 44, 62};
  BuildClean();
  ASSERT_FALSE(Shown(51));
  Of<PuzzleItem>(19)->SetState(PuzzleItem::kActive);
  Solve(19);
  EXPECT_TRUE(Shown(51));
  ASSERT_TRUE(UntilSaved(171)) << Logged().Dump();
  EXPECT_EQ(controller_->CurrentFace(), Of<Face>(185)) << "the cutscene ends on the central face";
  EXPECT_TRUE(Locked(21));
  EXPECT_FALSE(Locked(139));
  EXPECT_EQ(State(20), PuzzleItem::kActive);
  Settle();
  EXPECT_EQ(Blocks(), 0);

  Solve(22);
  for (int s = 23; s <= 30; ++s) EXPECT_EQ(State(s), PuzzleItem::kActive) << s;
  EXPECT_FALSE(Locked(47));
  EXPECT_FALSE(Locked(154));
  EXPECT_TRUE(Locked(140));
  EXPECT_TRUE(Of<GogglesReactiveBase>(148)->IsListening());
  EXPECT_TRUE(HintOn(299));
  EXPECT_TRUE(HintOn(300));
  EXPECT_TRUE(Saved(172));

  // Q8 solved while the others are not: all eight still go.
  Solve(33);
  for (int s : {41, 37, 36, 39, 40, 34, 38, 35}) EXPECT_EQ(State(s), PuzzleItem::kDisabled) << s;
  EXPECT_TRUE(Locked(42));
  EXPECT_TRUE(Locked(312));
  EXPECT_FALSE(Of<GogglesReactiveBase>(147)->IsListening());
  ASSERT_TRUE(UntilSaved(84)) << Logged().Dump();
  EXPECT_EQ(controller_->CurrentFace(), Of<Face>(187));
  for (int s : {43, 141, 180}) EXPECT_FALSE(Locked(s)) << s;
  EXPECT_EQ(State(44), PuzzleItem::kActive);
  EXPECT_EQ(State(62), PuzzleItem::kActive);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A missing cutscene: the first reaction shows Q7 and stops there.
TEST_F(DeskMiddleRunTest, WithoutItsCutsceneTheCentralGroupDoesNotOpen) {
  shape_ = [](LevelSkeleton& skeleton) { skeleton.LeaveOut(Obj(184)); };
  before_middle_start_ = [this] { Of<Face>(139)->Lock(); };
  BuildClean();
  Of<PuzzleItem>(19)->SetState(PuzzleItem::kActive);
  Solve(19);
  Step(120);
  EXPECT_TRUE(Locked(139));
  EXPECT_FALSE(Saved(171));
  EXPECT_EQ(Blocks(), 0);
}

// The four stages after the group: A locks S78, plays its clip and moves to S79, then wakes four
// puzzles and opens S134; B wakes S63, puts the receiver to sleep and moves to S178; C pauses,
// moves to S67 and wakes the receiver and S200; D takes the right item only, wakes S95, puts
// the receiver away, offers S201's hint and moves on, whose end saves.
TEST_F(DeskMiddleRunTest, TheFourStagesAfterTheGroupLeadToTheDrop) {
  before_middle_start_ = [this] {
    for (int s : {79, 178, 67}) Of<Face>(s)->Lock();
    Of<VisibilityController>(94)->SetInitialHiddenReasons(
        static_cast<int>(VisibilityReason::kPlacedItem));
  };
  disabled_ = {52, 53, 60, 197, 63, 200, 95};
  BuildClean();
  Solve(48);
  EXPECT_TRUE(Locked(78));
  EXPECT_TRUE(Playing(ClipOf(68)));
  ASSERT_TRUE(UntilSaved(85)) << Logged().Dump();
  for (int s : {52, 53, 60, 197}) EXPECT_EQ(State(s), PuzzleItem::kActive) << s;
  EXPECT_FALSE(Locked(134));
  Settle();

  Solve(64);
  EXPECT_EQ(State(63), PuzzleItem::kActive);
  EXPECT_EQ(State(189), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(179));
  EXPECT_FALSE(Locked(178));
  Settle();
  EXPECT_EQ(Blocks(), 0) << "the move ends on S178 with nothing further";

  Solve(65);
  EXPECT_GT(Blocks(), 0) << "the pause holds touches";
  EXPECT_TRUE(Locked(67)) << "not before the pause";
  int free_frames = 0;
  ASSERT_TRUE(Until([&] {
    const bool done = Saved(86);
    if (!done && Blocks() == 0) ++free_frames;
    return done;
  })) << Logged().Dump();
  EXPECT_EQ(free_frames, 0) << "touches refused until the camera reached S67";
  EXPECT_TRUE(Locked(66));
  EXPECT_EQ(State(68), PuzzleItem::kActive);
  EXPECT_EQ(State(200), PuzzleItem::kActive);
  Settle();

  Drop(desk::kItemFirst, 93);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemFirst)) << "the wrong item stays";
  EXPECT_EQ(Desk().VariableValue(G::VariableLabel(4))->AsString(), desk::kItemFirst);
  EXPECT_EQ(State(95), PuzzleItem::kDisabled);
  Drop(desk::kItemThird, 93);
  EXPECT_FALSE(inventory_->IsHeld(desk::kItemThird));
  EXPECT_TRUE(Shown(94));
  EXPECT_EQ(State(95), PuzzleItem::kActive);
  EXPECT_EQ(State(204), PuzzleItem::kDisabled);
  EXPECT_TRUE(HintOn(201));
  // The camera stands at S210 already (it is S67's face), so the move ends at once.
  ASSERT_TRUE(UntilSaved(129)) << Logged().Dump();
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
