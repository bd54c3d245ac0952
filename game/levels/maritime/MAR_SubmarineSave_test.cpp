// The submarine saved after the lift lever's checkpoint and restored in a fresh World, with the
// saver beside its host: what the stages changed comes back, the exposed values with it, and the
// run goes on to the end without the tour or the lift sequence again; the enable rule around
// enables, disables and restores.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/maritime/MAR_SubmarineStagesTestSupport.h"

namespace cindral::levels {
namespace {

using namespace submarine;

class SubmarineSaveTest : public testing::SubmarineStagesTest {
 protected:
  // Two releases of touch handle B: the counter at 2, nothing shown yet.
  void TwoHatchReleases() {
    for (int k = 0; k < 2; ++k) {
      TouchStart(kHandleB);
      Step();
      TouchEnd();
      Step(30);
    }
    ASSERT_EQ(graph_->Counter(), 2);
  }
  void Release(int o) {
    TouchStart(o);
    Step();
    TouchEnd();
    Step();
  }
  float Angle() const { return Of<PuzzleItemRotatable>(kAngleSet)->TotalAngle(); }
  void SetAngle(float angle) { Of<PuzzleItemRotatable>(kAngleSet)->SetAngle(angle); }
};

TEST_F(SubmarineSaveTest, SavedAfterTheLiftLeverCheckpointAFreshWorldPlaysOnToTheEnd) {
  Build();
  Opening();
  SecondPart();
  TwoHatchReleases();
  LiftReleased();
  LiftLeverSequence();
  ASSERT_TRUE(graph_->FaceJFlag());
  SetAngle(20.0f);
  Step(30);
  const std::string saved = SavedGameScene();

  Again();
  Build(saved);
  // The stages' changes.
  EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kReceiverB), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kLever), PuzzleItem::kActive);
  EXPECT_EQ(State(kS1), PuzzleItem::kActive);
  EXPECT_EQ(State(kPlacedB), PuzzleItem::kActive);
  EXPECT_EQ(State(kS4), PuzzleItem::kActive);
  EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled);
  for (int o : {kFaceB, kFaceD, kFaceF}) EXPECT_TRUE(Locked(o)) << o;
  for (int o : {kFaceC, kFaceH, kFaceA, kFaceG}) EXPECT_FALSE(Locked(o)) << o;
  EXPECT_TRUE(HintOn(kHintH1));
  EXPECT_TRUE(Shown(kPlacedA));
  EXPECT_TRUE(Shown(kPlacedB));
  EXPECT_TRUE(Shown(kEffect)) << "effect 1's pose";
  // The saved clips are back at their ends (each clip lifts its object by 0.1).
  EXPECT_NEAR(Find(kPart1)->GetTransform()->LocalPosition().y, 0.1f, 0.01f);
  EXPECT_NEAR(Find(kPart2)->GetTransform()->LocalPosition().y, 0.1f, 0.01f);
  EXPECT_TRUE(Of<SubmarineLift>(kLift)->ReleaseSuppressed());
  // The exposed values came back; the latch was not set.
  EXPECT_EQ(graph_->Counter(), 2);
  EXPECT_TRUE(graph_->FaceJFlag());
  EXPECT_FALSE(graph_->Latch());
  EXPECT_EQ(Angle(), kAngle) << "the enable rule, one frame after the first enable";
  // Nothing of the tour or the lift sequence runs again.
  Logged().Clear();
  Step(600);
  EXPECT_FALSE(Playing(kPart5, kClips[6]));
  EXPECT_FALSE(Playing(kPart1, kClips[0]));
  EXPECT_FALSE(Playing(kPart2, kClips[1]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(CheckpointCount(kCheckpoints[0]) + CheckpointCount(kCheckpoints[2]), 0);
  // The third release shows the message at once: the counter came back (the handle, disabled by
  // the lift's release, is given back for it).
  Of<PuzzleItem>(kHandleB)->SetState(PuzzleItem::kActive);
  Step();
  TouchStart(kHandleB);
  Step();
  TouchEnd();
  ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 120));
  EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled);
  DismissMessage();
  StepSeconds(2.1f);
  // And on to the end.
  HologramDive();
  LiftStopped();
  PickupAndValves();
  SolutionZoomOut();
  FinalSequence();
  for (int k = 3; k < 10; ++k) EXPECT_TRUE(Checkpointed(kCheckpoints[k])) << k;
  EXPECT_FALSE(Heard());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The enable rule: once per enable, one frame after it, unless the latch is set; a restore
// brings the latch back with the other exposed values.
TEST_F(SubmarineSaveTest, TheEnableRuleAroundEnablesAndRestores) {
  struct Case {
    const char* name;
    bool restore;  // through a save, with the latch as set below
    bool latch;
    float expected;
  };
  const Case cases[] = {
      {"disabled before the next frame and enabled again", false, false, kAngle},
      {"the latch set", false, true, 20.0f},
      {"restored with the latch unset at the save", true, false, kAngle},
      {"restored with the latch set at the save", true, true, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    EXPECT_EQ(Angle(), kAngle) << "the first enable";
    SetAngle(20.0f);
    graph_->SetLatch(c.latch);
    if (c.restore) {
      Step(2);
      const std::string saved = SavedGameScene();
      Again();
      // The first frame starts and enables the graph; the save is applied before the next.
      Build(saved);
      EXPECT_EQ(graph_->Latch(), c.latch);
      EXPECT_EQ(Angle(), c.expected);
    } else {
      engine::GameObject* holder = host_->GetGameObject();
      holder->SetActive(false);
      holder->SetActive(true);
      holder->SetActive(false);
      holder->SetActive(true);
      Step();
      EXPECT_EQ(Angle(), 20.0f) << "the first update only counts the frame";
      Step();
      EXPECT_EQ(Angle(), c.expected);
    }
    SetAngle(20.0f);
    Step(5);
    EXPECT_EQ(Angle(), 20.0f) << "once";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Placed by itself, the graph's component exposes the three values in its order, and a saver
// beside it keeps them.
TEST_F(SubmarineSaveTest, OnAComponentOfItsOwnTheSaverBesideItKeepsTheThreeValues) {
  alone_ = true;
  Build();
  alone_component_->SetCounter(2);
  alone_component_->SetFaceJFlag(true);
  alone_component_->SetRotatableLatch(true);
  SetAngle(20.0f);
  Step(2);
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  EXPECT_EQ(alone_component_->GetCounter(), 2);
  EXPECT_TRUE(alone_component_->GetFaceJFlag());
  EXPECT_TRUE(alone_component_->GetRotatableLatch());
  EXPECT_EQ(Angle(), 20.0f) << "the latch was set at the save";
  Release(kHandleB);
  EXPECT_EQ(State(kHandleB), PuzzleItem::kDisabled) << "the third release";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
