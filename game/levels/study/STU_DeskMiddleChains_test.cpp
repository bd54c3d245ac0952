// The desk's later middle chains in the study: the further item reactions, the receiver chain
// with the focus follow-up between its steps, the cutscene follow-up, the two solve sequences,
// the saves at the slider's completion and at the receiver chain's checkpoint restored in a
// fresh World, and the faults the chains meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/scene/Time.h"
#include "engine/vscript/GraphTable.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_DeskData.h"
#include "game/levels/study/STU_DeskMiddleTestSupport.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPointsWithSpring.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;

class DeskChainsTest : public testing::DeskMiddleTest {
 protected:
  PuzzleItemNotchedSliderVariable* Notched() const {
    return Of<PuzzleItemNotchedSliderVariable>(61);
  }
  // Input never given back before the predicate holds.
  template <class P>
  bool HeldUntil(P predicate, int* free_frames) {
    *free_frames = 0;
    return Until([&] {
      const bool done = predicate();
      if (!done && Blocks() == 0) ++*free_frames;
      return done;
    });
  }
  void RaiseFinished(int n) {
    auto* node = Desk().NodeAs<TriggerCutsceneNode>(G::NodeLabel(n));
    ASSERT_NE(node, nullptr);
    node->Finished.Invoke(nullptr, engine::EventArgs{});
    Step();
  }
  // The receiver chain up to its checkpoint.
  void PlaceOnTheReceiver() {
    Of<PuzzleItem>(113)->SetState(PuzzleItem::kActive);
    Drop(desk::kItemFourth, 113);
    ASSERT_TRUE(UntilSaved(131)) << Logged().Dump();
  }
  void ShapeTheReceiverChain() {
    disabled_ = {115, 118, 128};
    before_middle_start_ = [this] {
      Of<Face>(214)->Lock();
      Of<VisibilityController>(114)->SetInitialHiddenReasons(
          static_cast<int>(VisibilityReason::kPlacedItem));
    };
  }
};

// At graph start the selector is marked solved and nothing hears of it.
TEST_F(DeskChainsTest, TheGraphStartMarksTheSelectorSolvedSilently) {
  BuildClean();
  EXPECT_TRUE(Of<PuzzleItemFreeRotateWithSolution>(96)->IsSolved());
  EXPECT_EQ(IntVar(5), 0) << "no solution was read";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// S196 solved gives the notched slider its first configuration and wakes the pickup S92. A
// one-notch entry takes two notches and a list without entries keeps the slider as it is, each
// with a line in the log; the pickup wakes either way.
TEST_F(DeskChainsTest, TheNotchedSliderTakesItsFirstConfiguration) {
  struct Case {
    const char* name;
    std::vector<NotchConfiguration> configurations;
    int index;
    int notches;
    float spacing;
    int errors;
  };
  const std::vector<Case> cases = {
      {"two entries", {{0.0f, 0.3f, 4}, {0.0f, 0.6f, 7}}, 0, 4, 0.1f, 0},
      {"one notch", {{0.0f, 0.3f, 1}}, 0, 2, 0.3f, 1},
      {"no entries", {}, -1, -1, -1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Again({desk::kItemFirst, desk::kItemSecond});
    disabled_ = {92};
    BuildClean();
    PuzzleItemNotchedSliderVariable* slider = Notched();
    ASSERT_NE(slider, nullptr);
    slider->SetConfigurations(c.configurations);
    const int notches_before = slider->NotchCount();
    Solve(196);
    EXPECT_EQ(slider->ConfigurationIndex(), c.index);
    EXPECT_EQ(slider->NotchCount(), c.notches < 0 ? notches_before : c.notches);
    if (c.spacing > 0) {
      EXPECT_NEAR(slider->NotchSpacing(), c.spacing, 1e-5f);
    }
    EXPECT_EQ(State(92), PuzzleItem::kActive);
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
  }
}

// The camera's arrival after the first item's placing swaps S193 for S192 (state, visibility
// and the named component), then saves.
TEST_F(DeskChainsTest, TheArrivalAfterThePlacingSwapsTwoObjects) {
  disabled_ = {165};
  before_middle_start_ = [this] {
    Of<VisibilityController>(192)->SetInitialHiddenReasons(
        static_cast<int>(VisibilityReason::kScript));
  };
  BuildClean();
  ASSERT_FALSE(Shown(192));
  ASSERT_TRUE(Desk().Table()->RunInput(G::NodeLabel(104), "In"));
  ASSERT_TRUE(UntilSaved(81)) << Logged().Dump();
  EXPECT_EQ(State(183), PuzzleItem::kDisabled);
  EXPECT_EQ(State(193), PuzzleItem::kDisabled);
  EXPECT_FALSE(Shown(193));
  EXPECT_EQ(State(192), PuzzleItem::kActive);
  EXPECT_TRUE(Shown(192));
  Settle();
  EXPECT_EQ(Blocks(), 0);
}

// S135 solved retires five items and moves the camera to S292 through S293.
TEST_F(DeskChainsTest, SolvingS135RetiresFiveItemsAndMovesTheCamera) {
  before_middle_start_ = [this] { Of<Face>(292)->Lock(); };
  BuildClean();
  Solve(135);
  for (int s : {149, 150, 151, 152}) EXPECT_EQ(State(s), PuzzleItem::kDisabled) << s;
  EXPECT_GT(Blocks(), 0) << "the move holds touches";
  Settle();
  EXPECT_EQ(Blocks(), 0);
}

// S165 solved retires itself, wakes the pickup S321 and lets its spring go.
TEST_F(DeskChainsTest, SolvingS165RetiresItAndLetsItsSpringGo) {
  disabled_ = {182};
  before_middle_start_ = [this] {
    auto* spring = Find(325)->AddComponent<PuzzleItemFreeRotateBetweenPointsWithSpring>();
    spring->SetStateDefinition(Definition(kGameScene, Obj(325)));
    spring->SetSpringStrength(4.0f);
  };
  BuildClean();
  Solve(165);
  EXPECT_EQ(State(166), PuzzleItem::kDisabled);
  EXPECT_EQ(State(321), PuzzleItem::kActive);
  EXPECT_FLOAT_EQ(Of<PuzzleItemFreeRotateBetweenPointsWithSpring>(325)->SpringStrength(), 0.0f);
}

// The receiver chain: a wrong item stays; the right one reveals S114 and brings the camera to
// S230, whose arrival plays the clip on S229; its end wakes the first follow-on item, puts the
// receiver away and saves. The first solved wakes the second and saves; the second solved
// pauses, plays the cutscene to S245, and its end opens S214, closes S309, wakes S261, offers
// S260's hint and saves.
TEST_F(DeskChainsTest, TheReceiverChainLeadsThroughTheFollowOnItemsToTheCutscene) {
  ShapeTheReceiverChain();
  BuildClean();
  Drop(desk::kItemFourth, 113);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemFourth)) << "dropped while the receiver sleeps";
  Of<PuzzleItem>(113)->SetState(PuzzleItem::kActive);
  Drop(desk::kItemFirst, 113);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemFirst)) << "the wrong item stays";
  EXPECT_FALSE(Shown(114));
  Drop(desk::kItemFourth, 113);
  EXPECT_FALSE(inventory_->IsHeld(desk::kItemFourth));
  EXPECT_TRUE(Shown(114));
  ASSERT_TRUE(Until([&] { return Playing(ClipOf(193)); })) << "the clip after the move";
  EXPECT_EQ(State(117), PuzzleItem::kDisabled) << "not before the clip's end";
  ASSERT_TRUE(UntilSaved(131)) << Logged().Dump();
  EXPECT_EQ(State(117), PuzzleItem::kActive);
  EXPECT_EQ(State(215), PuzzleItem::kDisabled);
  EXPECT_EQ(G::CheckpointName(131), G::ObjectName(114));
  Settle();
  EXPECT_EQ(Blocks(), 0);

  Solve(115);
  EXPECT_EQ(State(116), PuzzleItem::kActive);
  EXPECT_TRUE(Saved(263));

  Solve(118);
  EXPECT_GT(Blocks(), 0) << "the pause holds touches";
  EXPECT_TRUE(Locked(214));
  ASSERT_TRUE(UntilSaved(132)) << Logged().Dump();
  EXPECT_FALSE(Locked(214));
  EXPECT_TRUE(Locked(309));
  EXPECT_EQ(State(261), PuzzleItem::kActive);
  EXPECT_TRUE(HintOn(260));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The cutscene after the pickup's dismissal over: the HUD comes back when S302 finds the
// controller, and S271's hint, the closing reveal's button S167 (asleep until then) and the
// checkpoint come either way.
TEST_F(DeskChainsTest, TheCutscenesEndShowsTheHudOffersTheHintWakesTheRevealAndSaves) {
  disabled_ = {167};
  for (const bool with_controller : {true, false}) {
    SCOPED_TRACE(with_controller ? "with the controller" : "without it");
    Again({desk::kItemFirst, desk::kItemSecond});
    shape_ = nullptr;
    before_middle_start_ = nullptr;
    // S302 names the game's controller; renamed, the graph finds a plain object in its place.
    if (!with_controller) {
      before_middle_start_ = [this] {
        controller_->GetGameObject()->SetName("ElsewhereController");
        engine::GameObject::CreateIn(game_scene_, Obj(302));
      };
    }
    BuildClean();
    CindralController::SetHudVisible(false);
    Step(30);
    ASSERT_FALSE(hud_buttons_->BlocksRaycasts());
    EXPECT_EQ(State(167), PuzzleItem::kDisabled);
    RaiseFinished(203);
    Step(30);
    EXPECT_EQ(hud_buttons_->BlocksRaycasts(), with_controller);
    EXPECT_TRUE(HintOn(271));
    EXPECT_EQ(State(167), PuzzleItem::kActive);
    EXPECT_TRUE(Saved(136));
  }
  // What the checkpoint saved has the hint available and the button awake.
  const std::string saved = SavedGameScene();
  Again({desk::kItemFirst, desk::kItemSecond});
  shape_ = nullptr;
  before_middle_start_ = nullptr;
  BuildClean(saved);
  EXPECT_TRUE(HintOn(271));
  EXPECT_EQ(State(167), PuzzleItem::kActive);
  EXPECT_EQ(CheckpointCount(G::CheckpointName(136)), 0);
}

// S107 solved: it retires, S126 closes, and after a second S110 opens and the camera goes
// there; the clip on S111 follows, then S109 wakes, S198's hint and a checkpoint. Input is held
// throughout.
TEST_F(DeskChainsTest, SolvingS107RunsItsSequence) {
  disabled_ = {109};
  before_middle_start_ = [this] { Of<Face>(110)->Lock(); };
  BuildClean();
  Solve(107);
  EXPECT_EQ(State(108), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(126));
  EXPECT_TRUE(Locked(110)) << "not before the second";
  int free_frames = 0;
  ASSERT_TRUE(HeldUntil([&] { return Saved(130); }, &free_frames)) << Logged().Dump();
  EXPECT_EQ(free_frames, 0);
  EXPECT_FALSE(Locked(110));
  EXPECT_EQ(State(109), PuzzleItem::kActive);
  EXPECT_TRUE(HintOn(198));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// S128 solved: S121 opens and after half a second the camera goes there; there is no going
// back by gesture from it, its clip plays and S129 and S266 wake.
TEST_F(DeskChainsTest, SolvingS128RunsItsSequence) {
  disabled_ = {129, 213};
  before_middle_start_ = [this] { Of<Face>(121)->Lock(); };
  BuildClean();
  Solve(128);
  EXPECT_FALSE(Locked(121));
  ASSERT_TRUE(Of<Face>(121)->CanGoBack());
  int free_frames = 0;
  ASSERT_TRUE(HeldUntil([&] { return Playing(ClipOf(101)); }, &free_frames));
  EXPECT_EQ(free_frames, 0);
  EXPECT_FALSE(Of<Face>(121)->CanGoBack());
  ASSERT_TRUE(HeldUntil([&] { return State(129) == PuzzleItem::kActive; }, &free_frames));
  EXPECT_EQ(free_frames, 0);
  EXPECT_EQ(State(266), PuzzleItem::kActive);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A camera move that cannot start (S110 without its face) raises no end: the clip and the
// activations after it never come, and input is free again.
TEST_F(DeskChainsTest, WithoutItsFaceTheSequenceStopsBeforeTheClip) {
  disabled_ = {109};
  shape_ = [](LevelSkeleton& skeleton) { skeleton.WithoutComponent(Obj(110)); };
  BuildClean();
  Solve(107);
  Step(180);
  EXPECT_FALSE(Playing(ClipOf(95), 111));
  EXPECT_EQ(State(109), PuzzleItem::kDisabled);
  EXPECT_FALSE(Saved(130));
  EXPECT_EQ(Blocks(), 0);
}

// Two delays that end in one frame go on in the frame's order of delays (N100 before N182,
// N137 before N142), whichever began first: the faces their chains move to are asked for in
// that order. The second start is tried a few frames either side so that one try ends both
// delays together.
TEST_F(DeskChainsTest, DelaysEndingInOneFrameGoOnInTheFramesOrder) {
  struct Case {
    int first_solved, second_solved;
    float apart;  // seconds between the two solves
    int first_face, second_face;
  };
  const std::vector<Case> cases = {
      {107, 128, 0.5f, 110, 121},  // N137 (1 s) and N142 (0.5 s)
      {65, 118, 0.1f, 214, 67},    // N182 (0.4 s) and N100 (0.3 s), whose cutscene ends on S214
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_solved);
    int together = 0;
    for (int offset = -2; offset <= 2; ++offset) {
      Again({desk::kItemFirst, desk::kItemSecond});
      disabled_ = {};
      BuildClean();
      std::vector<std::pair<int, Face*>> asked;  // frame, face
      auto subscription =
          controller_->FaceChanging.Add([&](engine::Object*, const FaceChangingEventArgs& e) {
            asked.emplace_back(engine::Time::FrameCount(), e.new_face);
          });
      Solve(c.first_solved);
      Step(static_cast<int>(c.apart * 60.0f + 0.5f) + offset - 1);
      Solve(c.second_solved);
      Step(90);
      controller_->FaceChanging.Remove(subscription);
      std::vector<Face*> same_frame;
      for (size_t k = 0; k + 1 < asked.size(); ++k) {
        if (asked[k].first != asked[k + 1].first) continue;
        same_frame = {asked[k].second, asked[k + 1].second};
      }
      if (same_frame.empty()) continue;
      ++together;
      EXPECT_EQ(same_frame, (std::vector<Face*>{Of<Face>(c.first_face), Of<Face>(c.second_face)}))
          << offset;
    }
    EXPECT_GT(together, 0) << "no try ended both delays in one frame";
  }
}

// --- Saves.

// Saved at the slider's completion with the selector in its second solution: flags, states,
// locks, the links and the hint back in a fresh World; nothing replays and the next stage goes
// on.
TEST_F(DeskChainsTest, TheSaveAtTheSlidersCompletionRestoresInAFreshWorld) {
  before_middle_start_ = [this] {
    Of<Face>(80)->Lock();
    hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, Obj(195)), true);
    AimTheSelector();
    MakeLinks();
  };
  BuildClean();
  Turn(45.0f);
  Turn(90.0f);
  ASSERT_EQ(Links(), "101 110");
  Of<PuzzleItem>(2)->SetState(PuzzleItem::kDisabled);
  for (int point : {54, 55, 56}) {
    SlideOver(point);
    Settle();
  }
  ASSERT_TRUE(Saved(128)) << Logged().Dump();
  const std::string saved = SavedGameScene();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();

  Again({desk::kItemFirst, desk::kItemSecond});
  BuildClean(saved);
  for (const char* flag :
       {"SliderCheckpointFirst", "SliderCheckpointSecond", "SliderCheckpointThird"})
    EXPECT_TRUE(Flag(flag)) << flag;
  EXPECT_EQ(State(2), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(80));
  EXPECT_FALSE(HintOn(195));
  EXPECT_EQ(Links(), "101 110");
  Step(120);
  EXPECT_EQ(CheckpointCount(G::CheckpointName(128)), 0);
  for (int n : kClipped) EXPECT_FALSE(Playing(ClipOf(n))) << n;
  EXPECT_EQ(Pass({54, 55, 56}), std::vector<std::string>{}) << "the order stays done";
  Solve(143);
  EXPECT_TRUE(UntilSaved(78, 1800)) << Logged().Dump();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved at the receiver chain's checkpoint: the follow-on item awake, the receiver asleep and
// the revealed object shown; no clip replays and the next step goes on.
TEST_F(DeskChainsTest, TheSaveAtTheReceiverChainsCheckpointRestoresInAFreshWorld) {
  ShapeTheReceiverChain();
  BuildClean();
  PlaceOnTheReceiver();
  Settle();
  const std::string saved = SavedGameScene();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();

  Again({desk::kItemFirst, desk::kItemSecond});
  BuildClean(saved);
  EXPECT_EQ(State(117), PuzzleItem::kActive);
  EXPECT_EQ(State(215), PuzzleItem::kDisabled);
  EXPECT_TRUE(Shown(114));
  Step(120);
  EXPECT_FALSE(Playing(ClipOf(193)));
  EXPECT_EQ(CheckpointCount(G::CheckpointName(131)), 0);
  Solve(115);
  EXPECT_EQ(State(116), PuzzleItem::kActive);
  EXPECT_TRUE(Saved(263));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// --- Faults.

// The body's object missing: the release step logs one error naming the graph and the step and
// only that chain ends (no rejection clip); the hand-off's handler, which hears the same pass
// first, and the other checks still ran.
TEST_F(DeskChainsTest, AReleaseOnAMissingBodyEndsOnlyItsChain) {
  shape_ = [](LevelSkeleton& skeleton) { skeleton.LeaveOut(Obj(31)); };
  BuildClean();
  SlideOver(55);
  Step(30);
  ASSERT_EQ(Errors(), 1) << Logged().Dump();
  const std::string dump = Logged().Dump();
  EXPECT_NE(dump.find("STU_Desk"), std::string::npos) << dump;
  EXPECT_NE(dump.find("M11"), std::string::npos) << dump;
  EXPECT_FALSE(Playing(ClipOf(25)));
  auto bound = [&](int v) {
    const engine::GraphTable::Binding* binding = Desk().Table()->FindBinding(G::VariableLabel(v));
    return binding != nullptr ? binding->object->Get() : nullptr;
  };
  EXPECT_EQ(bound(7), Find(55));
  EXPECT_EQ(bound(2), Find(55));
  // The next pass runs its checks again.
  Logged().Clear();
  SlideOver(54);
  Settle();
  EXPECT_TRUE(Flag("SliderCheckpointFirst"));
  EXPECT_EQ(Blocks(), 0);
}

// A clip that does not play raises no end: the rejection at the third plays nothing back and
// input is free again.
TEST_F(DeskChainsTest, ARejectionWhoseClipDoesNotPlayStopsThere) {
  before_middle_start_ = [this] { Of<engine::Animation>(69)->RemoveClip(desk::kClipB); };
  BuildClean();
  EXPECT_EQ(Pass({56}), std::vector<std::string>{});
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Flag("SliderCheckpointFirst"));
}

// The hand-off's point missing and a pass over no point: both objects none count as the same,
// with a warning for each, and the hand-off runs.
TEST_F(DeskChainsTest, APassOverNoPointWithoutTheHandOffsPointStillHandsOff) {
  shape_ = [](LevelSkeleton& skeleton) { skeleton.LeaveOut(Obj(218)); };
  BuildClean();
  const int warnings = Logged().Count(engine::LogLevel::kWarning);
  SlideOver(218);
  EXPECT_EQ(State(188), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(90));
  EXPECT_GE(Logged().Count(engine::LogLevel::kWarning) - warnings, 2) << Logged().Dump();
  Settle();
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
