// The train graph's reactions after the first placements: the two solved puzzles and their
// clips, faces and checkpoints; the pickups that read the train's side and give the slider its
// spring.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainFlowsTest : public testing::TrainGraphTest {
 protected:
  void Prepare() override {
    TrainGraphTest::Prepare();
    for (int k : {2, 3, 5, 6, 7}) GiveClip(Find(kAnimated), AnimName(k), kClipSeconds);
    for (int k : {8, 9}) GiveClip(Find(14), AnimName(k), kClipSeconds);
  }
  bool Playing(int o, int clip) const {
    auto* animation = Of<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(AnimName(clip));
  }
  void Activate(int o) { Of<PuzzleItem>(o)->SetState(PuzzleItem::kActive); }
  void TapOn(int o) {
    Tap(Find(o)->GetTransform()->Position());
    Step();
  }
};

// The first solved puzzle: after 0.5 s a clip, then the camera on its face, two items on and a
// checkpoint.
TEST_F(TrainFlowsTest, TheFirstSolveAnimatesMovesToItsFaceAndActivatesTheNextTwoItems) {
  Build();
  Activate(kFirstActivated);
  TapOn(kFirstActivated);
  ASSERT_TRUE(Of<PuzzleItem>(kFirstActivated)->IsSolved());
  EXPECT_FALSE(Playing(kAnimated, 7));
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 7); }, 60)) << Logged().Dump();
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(CheckpointName(2)); }, 300)) << Logged().Dump();
  EXPECT_EQ(controller_->CurrentFace(), Of<Face>(9));
  EXPECT_EQ(State(17), PuzzleItem::kActive);
  EXPECT_EQ(State(kSegmentRing), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The second: three clips in turn, the third receiver and the first pickup on.
TEST_F(TrainFlowsTest, TheSecondSolvePlaysItsClipsAndActivatesTheReceiverAndThePickup) {
  Build();
  Of<PuzzleItem>(22)->SetState(PuzzleItem::kDisabled);
  Activate(17);
  TapOn(17);
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 6); }, 60));
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 5); }, 120));
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 2); }, 120));
  EXPECT_EQ(State(22), PuzzleItem::kActive);
  ASSERT_TRUE(StepUntil([&] { return State(12) == PuzzleItem::kActive; }, 120));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The spring pickup: once its message is dismissed the slider springs with strength 8, and
// 0.7 s later it is off, the hint is offered and the game saves.
TEST_F(TrainFlowsTest, TheSpringPickupGivesTheSliderItsStrengthThenTurnsItOff) {
  Build();
  auto* slider = Of<PuzzleItemSpringSlider>(kSpringSlider);
  ASSERT_NE(slider, nullptr);
  slider->SetSpringStrength(1);
  Activate(15);
  Activate(kSpringSlider);
  TapOn(15);
  EXPECT_TRUE(inventory_->IsHeld(PickupItem(Name(15))));
  EXPECT_FLOAT_EQ(slider->SpringStrength(), 1);
  DismissPrompt();
  EXPECT_FLOAT_EQ(slider->SpringStrength(), 8);
  EXPECT_FLOAT_EQ(graph_->VariableValue("SpringForceVar")->AsFloat(), 8);
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(CheckpointName(3)); }, 120));
  EXPECT_EQ(State(kSpringSlider), PuzzleItem::kDisabled);
  EXPECT_TRUE(Of<Face>(16)->IsLocked());
}

// The side pickup's message: a clip, its face locked and the first save, named after the
// pickup.
TEST_F(TrainFlowsTest, TheSidePickupsMessagePlaysItsClipLocksItsFaceAndSaves) {
  Build();
  Activate(12);
  TapOn(12);
  EXPECT_FALSE(Playing(kAnimated, 3));
  DismissPrompt();
  EXPECT_TRUE(Playing(kAnimated, 3));
  EXPECT_FALSE(Of<Face>(10)->IsLocked());
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Name(12)); }, 120)) << Logged().Dump();
  EXPECT_TRUE(Of<Face>(10)->IsLocked());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The side test: the pickup's solve reads the train's local depth; in front the left side and
// its clip, behind the right one.
TEST_F(TrainFlowsTest, ThePickupsSolveReadsWhichSideTheTrainStandsOn) {
  struct Case {
    float z;
    const char* side;
    int clip;
  };
  for (const Case& c : {Case{0.5f, kSideLeft, 8}, Case{-0.5f, kSideRight, 9}}) {
    SCOPED_TRACE(c.side);
    Build();
    Find(kTrain)->GetTransform()->SetLocalPosition({0, 0, c.z});
    Activate(12);
    TapOn(12);
    EXPECT_EQ(graph_->SideText(), c.side);
    Step();
    EXPECT_TRUE(Playing(14, c.clip));
    Again({PickupItem(Name(12))});
  }
}

}  // namespace
}  // namespace cindral::levels
