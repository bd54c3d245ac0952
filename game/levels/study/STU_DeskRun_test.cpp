// The desk's first stages in the study, by scripted solves, drops, pickups and dismissals: the
// two solved-puzzle transitions, the pickups and their receivers, the lever-gated drop and the
// eyepiece hand-over; and the save after the first transition's checkpoint restored in a fresh
// World.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/FieldInfo.h"
#include "engine/vscript/InputEvents.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/audio/AudioEventReference.h"
#include "game/camera/Face.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_DeskData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"

namespace cindral::levels {
namespace {

using G = STU_Desk;

class DeskRunTest : public testing::StudyAreaTest {
 protected:
  void SetUp() override {
    StudyAreaTest::SetUp();
    before_start_ = [this] { Prepare(); };
  }
  // What the stages unlock starts locked, and their path points unusable.
  void Prepare() {
    for (int s : {88, 89, 9, 85, 87, 86, 124, 153})
      if (Face* face = Of<Face>(s)) face->Lock();
    for (int s : {57, 58, 59, 218})
      if (PathSliderPoint* point = Of<PathSliderPoint>(s)) point->SetUseable(false);
    GiveClip(Find(73), desk::kClipEyepiece, 0.2f);
  }
  void BuildClean(const std::string& saved = std::string()) {
    Build(saved);
    Logged().Clear();
  }
  bool Saved(int n) { return Checkpointed(G::CheckpointName(n)); }
  // Frames until the n-th checkpoint node has saved.
  bool UntilSaved(int n, int max = 900) {
    return FramesUntil([&] { return Saved(n); }, nullptr, max) < max;
  }
  // S314's transition and its cutscene, up to its checkpoint.
  void FirstTransition() {
    Solve(314);
    ASSERT_TRUE(UntilSaved(79)) << Logged().Dump();
  }
  PuzzleItemFreeRotateBetweenPoints* Lever() const {
    return Of<PuzzleItemFreeRotateBetweenPoints>(208);
  }
};

TEST_F(DeskRunTest, SolvingS314RetiresItsGroupAndTheCutscenesEndOpensTheNextStage) {
  BuildClean();
  for (int s : {1, 313, 170, 16, 6, 84}) ASSERT_EQ(State(s), PuzzleItem::kActive) << s;
  Solve(314);
  for (int s : {1, 313, 170, 16, 6, 84}) EXPECT_EQ(State(s), PuzzleItem::kDisabled) << s;
  EXPECT_TRUE(Locked(242));
  EXPECT_TRUE(Locked(311));
  ASSERT_TRUE(UntilSaved(79)) << Logged().Dump();
  // S175 is the receiver S112 names, which the cutscene's end wakes again.
  EXPECT_FALSE(Locked(88));
  EXPECT_FALSE(Locked(89));
  EXPECT_TRUE(Useable(59));
  EXPECT_TRUE(Useable(218));
  EXPECT_EQ(State(7), PuzzleItem::kActive);
  EXPECT_EQ(State(112), PuzzleItem::kActive);
  EXPECT_FALSE(Saved(176));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(DeskRunTest, SolvingS317HandsTheCameraOnThenWakesTheReceiverAndOffersTheHint) {
  BuildClean();
  FirstTransition();
  Solve(317);
  EXPECT_TRUE(Locked(119));
  EXPECT_FALSE(Locked(9));
  ASSERT_TRUE(UntilSaved(176)) << Logged().Dump();
  EXPECT_EQ(State(177), PuzzleItem::kActive);
  EXPECT_EQ(State(191), PuzzleItem::kActive);
  EXPECT_TRUE(HintOn(206));
  EXPECT_NE(G::CheckpointName(79), G::CheckpointName(176));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The first item from its pickup to the gated receiver, and the second from its pickup to its
// receiver; wrong items stay in the inventory.
TEST_F(DeskRunTest, TheTwoItemsGoFromTheirPickupsToTheirReceivers) {
  BuildClean();
  FirstTransition();
  Solve(317);
  ASSERT_TRUE(UntilSaved(176));

  int raised = 0;
  auto output = Desk()
                    .ExternalOutputEvent(G::kExternalOutput)
                    ->Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  // The L key is filtered and leads nowhere.
  engine::ScriptMaster::Find()->GetComponent<engine::InputEvents>()->OnInputEvent.Invoke(
      nullptr, engine::EventArgs{});
  Of<PuzzleItem>(50)->ItemSolved();
  Step();
  EXPECT_TRUE(HintOn(199));
  EXPECT_TRUE(Saved(80));

  // The gated receiver: only while the lever rests at its lower limit.
  Collect(desk::kItemFirst);
  Lever()->SetMinAngle(-30.0f);
  Drop(desk::kItemFirst, 315);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemFirst)) << "the lever is away from its limit";
  EXPECT_FALSE(Shown(320));
  Lever()->SetMinAngle(0.0f);
  Drop(desk::kItemSecond, 315);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemSecond)) << "the wrong item";
  Drop(desk::kItemFirst, 315);
  EXPECT_FALSE(inventory_->IsHeld(desk::kItemFirst));
  for (int s : {320, 8, 5, 125, 133, 322}) EXPECT_TRUE(Shown(s)) << s;

  // The second pickup's message closed.
  Dismiss(182);
  EXPECT_TRUE(HintOn(319));
  EXPECT_TRUE(Locked(308));
  EXPECT_TRUE(Saved(82));

  // The hand-over wakes the second receiver.
  Of<PuzzleItem>(291)->SetState(PuzzleItem::kActive);
  // A wrong item on the second receiver stays; the right one is placed, and after the pause
  // and the camera move the receiver goes and S318 wakes.
  Collect(desk::kItemFirst);
  Drop(desk::kItemFirst, 291);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemFirst));
  EXPECT_EQ(Desk().VariableValue(G::VariableLabel(3))->AsString(), desk::kItemFirst);
  EXPECT_FALSE(Shown(10));
  Drop(desk::kItemSecond, 291);
  EXPECT_FALSE(inventory_->IsHeld(desk::kItemSecond));
  EXPECT_TRUE(Shown(10));
  EXPECT_GT(Blocks(), 0) << "the pause blocks touches";
  ASSERT_TRUE(UntilSaved(83)) << Logged().Dump();
  EXPECT_EQ(G::CheckpointName(83), G::ObjectName(10));
  EXPECT_EQ(State(318), PuzzleItem::kActive);
  EXPECT_EQ(State(190), PuzzleItem::kDisabled);
  // A second drop of the placed name cannot be placed again.
  Drop(desk::kItemSecond, 291);
  EXPECT_EQ(State(318), PuzzleItem::kActive);
  EXPECT_EQ(raised, 0) << "the desk's output is never raised";
  Desk().ExternalOutputEvent(G::kExternalOutput)->Remove(output);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// S143 solved: the eyepiece off and held, two faces locked, a slow move; on arrival five faces
// unlock, two objects hide and one shows, two points become usable, eight puzzles wake, two
// hints and the checkpoint.
TEST_F(DeskRunTest, TheEyepieceHandOverOpensTheNextStageOnArrival) {
  BuildClean();
  // The eyepiece controller S144's listener stands on, which S331 and S332 also name.
  GogglesController* goggles = Of<GogglesController>(331);
  ASSERT_NE(goggles, nullptr);
  for (int s : {176, 238}) ASSERT_EQ(State(s), PuzzleItem::kDisabled) << s;
  ASSERT_TRUE(goggles->AllowToggle());
  Solve(143);
  EXPECT_FALSE(goggles->AllowToggle()) << "not to be switched during the move";
  EXPECT_TRUE(Locked(81));
  EXPECT_TRUE(Locked(82));
  EXPECT_TRUE(Locked(85)) << "not before the camera arrives";
  ASSERT_TRUE(UntilSaved(78, 1800)) << Logged().Dump();
  EXPECT_TRUE(goggles->AllowToggle());
  for (int s : {85, 87, 86, 124, 153}) EXPECT_FALSE(Locked(s)) << s;
  EXPECT_FALSE(Shown(14));
  EXPECT_FALSE(Shown(46));
  EXPECT_TRUE(Shown(49));
  EXPECT_TRUE(Useable(57));
  EXPECT_TRUE(Useable(58));
  for (int s : {17, 3, 11, 18, 13, 15, 176, 238}) EXPECT_EQ(State(s), PuzzleItem::kActive) << s;
  EXPECT_TRUE(HintOn(297));
  EXPECT_TRUE(HintOn(298));
  EXPECT_EQ(G::CheckpointName(78), G::ObjectName(143));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// S143 solved with the eyepiece on: it goes off without its switch-off sound, the player's
// switch does nothing while the camera moves, and on arrival it works again.
TEST_F(DeskRunTest, TheHandOverSwitchesTheEyepieceOffSilentlyAndHoldsItOffUntilArrival) {
  BuildClean();
  GogglesController* goggles = Of<GogglesController>(331);
  ASSERT_NE(goggles, nullptr);
  ASSERT_EQ(GogglesController::Instance(), goggles);
  const AudioEventReference off = MakeSound("GogglesOff");
  SetField(goggles, "OffSound", engine::FieldTraits<AudioEventReference>::ToVariant(off));
  goggles->Activate(false);
  Solve(143);
  EXPECT_FALSE(goggles->IsActive());
  EXPECT_EQ(Plays(off), 0) << "silently";
  // The arrival's steps run in one call, the switch allowed again before the checkpoint.
  int frames = 0;
  bool switched_on = false;
  for (; !Saved(78) && frames < 1800; ++frames) {
    goggles->Toggle();
    switched_on = switched_on || goggles->IsActive();
    Step();
  }
  ASSERT_TRUE(Saved(78)) << Logged().Dump();
  EXPECT_GT(frames, 0) << "the camera moved for a while";
  EXPECT_FALSE(switched_on);
  goggles->Toggle();
  EXPECT_TRUE(goggles->IsActive()) << "the switch works again";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The save after the first transition's checkpoint, restored in a fresh World: the states,
// locks, points, the desk's exposed flags and the nested aeolipile's latches are back, and the
// next stage goes on.
TEST_F(DeskRunTest, TheSaveAfterTheFirstCheckpointRestoresInAFreshWorld) {
  BuildClean();
  FirstTransition();
  Desk().SetFlag("SliderInterlock", true);
  Desk().SetFlag("SliderCheckpointSecond", true);
  Desk().SetVariableValue(G::VariableLabel(15), false);  // not exposed: not kept
  graph_->Aeolipile().SetVariableValue("CutscenePlayed", true);
  const std::string saved = SavedGameScene();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();

  Again({desk::kItemFirst, desk::kItemSecond});
  BuildClean(saved);
  for (int s : {1, 313, 170, 16, 6, 84}) EXPECT_EQ(State(s), PuzzleItem::kDisabled) << s;
  EXPECT_EQ(State(7), PuzzleItem::kActive);
  EXPECT_EQ(State(112), PuzzleItem::kActive);
  EXPECT_TRUE(Locked(242));
  EXPECT_FALSE(Locked(88));
  EXPECT_FALSE(Locked(89));
  EXPECT_TRUE(Useable(59));
  EXPECT_TRUE(Useable(218));
  for (const char* flag : G::kFlags) {
    const std::string name = flag;
    EXPECT_EQ(Flag(flag), name == "SliderInterlock" || name == "SliderCheckpointSecond") << flag;
  }
  EXPECT_TRUE(Desk().VariableValue(G::VariableLabel(15))->AsBool());
  for (const char* latch : STU_Aeolipile::kFlags) {
    EXPECT_EQ(graph_->Aeolipile().VariableValue(latch)->AsBool(),
              std::string(latch) == "CutscenePlayed")
        << latch;
  }
  // No run-once step repeats: the checkpoint is not reached again by itself.
  Step(120);
  EXPECT_EQ(CheckpointCount(G::CheckpointName(79)), 0);
  Solve(317);
  ASSERT_TRUE(UntilSaved(176)) << Logged().Dump();
  EXPECT_EQ(State(177), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels

namespace cindral::levels {
namespace {

// One pass of the path slider over a point writes it into V7 (S316's) and then V2 (S12's);
// passing away from it writes it too. A drop on a receiver keeps the item's name whatever its
// outcome, and a developer command keeps its text.
TEST_F(DeskRunTest, TheHandlersKeepTheirArgumentsBeforeTheirReactions) {
  BuildClean();
  auto* slider = Of<PathSliderSlidOverPointEvent>(12);
  ASSERT_NE(slider, nullptr);
  engine::GameObject* point = Find(57);
  PathSliderSlidOverPointEvent::PointEventArgs over;
  over.point = point;
  slider->SlidOverPoint.Invoke(slider, over);
  auto bound = [&](int v) {
    const engine::GraphTable::Binding* binding = Desk().Table()->FindBinding(G::VariableLabel(v));
    return binding != nullptr ? binding->object->Get() : nullptr;
  };
  EXPECT_EQ(bound(7), point);
  EXPECT_EQ(bound(2), point);
  engine::GameObject* other = Find(58);
  PathSliderSlidOverPointEvent::PointEventArgs away;
  away.point = other;
  slider->SlidAwayFromPoint.Invoke(slider, away);
  EXPECT_EQ(bound(7), other);
  EXPECT_EQ(bound(2), other);
  // S113's receiver is disabled: the drop is inactive, and still its name is kept.
  Drop(desk::kItemFirst, 113);
  EXPECT_EQ(Desk().VariableValue(G::VariableLabel(6))->AsString(), desk::kItemFirst);
  EXPECT_TRUE(inventory_->IsHeld(desk::kItemFirst));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
