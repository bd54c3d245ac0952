// The step sequence: faces focused one after another with the pause after each, area steps in
// their order, independent runs, an empty list and a step that names no area.
#include "game/mechanisms/machines/PuzzleItemStepSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mechanisms/machines/MachineTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Three faces to focus in turn, plus a home face that is current at the start, so the first focus
// is a visible change.
class StepSequenceTest : public testing::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    home_ = MakeViewFace("Home", {0, 0, 40});
    for (int i = 0; i < 3; ++i)
      faces_.push_back(MakeViewFace("Face" + std::to_string(i), {10.0f * (i + 1), 0, 40}));
    sequence_ = MakeItem<PuzzleItemStepSequence>("Item", {0, -10, 5});
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(home_->GetGameObject()));
  }

  Face* home_ = nullptr;
  std::vector<Face*> faces_;
  PuzzleItemStepSequence* sequence_ = nullptr;
};

// The default delay of 0.5 s is 30 frames at 60 per second, so the focus should change near frames
// 30 and 60. The checks stand two frames to either side of each change to allow for rounding.
TEST_F(StepSequenceTest, ThreeStepsFocusInTurnAndEndAfterTheLastDelay) {
  for (Face* face : faces_) sequence_->Steps().push_back({.face = face});
  sequence_->StartSequence();
  EXPECT_EQ(controller_->CurrentFace(), faces_[0]);  // the first step runs at once
  EXPECT_EQ(sequence_->RunningCount(), 1);
  struct Check {
    int frame;
    int face;
  };
  int frame = 0;
  for (const Check& c : {Check{28, 0}, Check{32, 1}, Check{58, 1}, Check{62, 2}}) {
    Step(c.frame - frame);
    frame = c.frame;
    EXPECT_EQ(controller_->CurrentFace(), faces_[c.face]) << "frame " << frame;
  }
  // The third delay ends near frame 90, so the run is still counted at 88 and gone at 92.
  Step(88 - frame);
  EXPECT_EQ(sequence_->RunningCount(), 1);  // the last delay is waited too
  Step(4);
  EXPECT_EQ(sequence_->RunningCount(), 0);
}

TEST_F(StepSequenceTest, AStepEntersItsAreaAndThenLeavesInTheSameStep) {
  PuzzleItemStepSequence::Step step;
  step.area_name = "Attic";
  step.enter_area = true;
  step.leave_area = true;
  sequence_->Steps().push_back(step);
  bool entered_first = false;
  int left = 0;
  // The handler looks at the log at the moment of leaving, so finding the entry message there
  // proves that entering came first.
  controller_->SubLevelUnloaded.Add([&](engine::Object*, const auto&) {
    ++left;
    entered_first = Logged().Contains(LogLevel::kInfo, "Entering the area Attic");
  });
  sequence_->StartSequence();
  // No frame has been stepped: both actions happen inside StartSequence, before the first wait.
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(entered_first);
}

TEST_F(StepSequenceTest, RunsAreIndependentAndAnEmptyListEndsAtOnce) {
  sequence_->StartSequence();
  // With no steps the coroutine never waits, so its count goes up and down again within the call.
  EXPECT_EQ(sequence_->RunningCount(), 0);
  sequence_->Steps().push_back({.face = faces_[0], .delay = 1.0f});
  sequence_->StartSequence();
  // The first run should last 60 frames from 0 and the second 60 from frame 30. At frame 62 only
  // the second is left.
  Step(30);
  sequence_->StartSequence();
  EXPECT_EQ(sequence_->RunningCount(), 2);
  Step(32);
  EXPECT_EQ(sequence_->RunningCount(), 1);
  // A run ends with its object's deactivation, and stops being counted.
  sequence_->GetGameObject()->SetActive(false);
  Step();
  EXPECT_EQ(sequence_->RunningCount(), 0);
}

// The focus comes before the name check in RunStep, so a missing name costs the step its area but
// not its face.
TEST_F(StepSequenceTest, AnAreaStepWithoutANameIsLoggedAndTheFocusStillRuns) {
  PuzzleItemStepSequence::Step step;
  step.face = faces_[1];
  step.enter_area = true;
  sequence_->Steps().push_back(step);
  sequence_->StartSequence();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "enters an area without its name"));
  EXPECT_EQ(controller_->CurrentFace(), faces_[1]);
}

// Solve works without any run having been started.
TEST_F(StepSequenceTest, SolveMarksTheItemSolved) {
  int solved = 0;
  sequence_->OnSolved.Add([&](engine::Object*, const engine::EventArgs&) { ++solved; });
  sequence_->Solve();
  EXPECT_TRUE(sequence_->IsSolved());
  EXPECT_EQ(solved, 1);
}

}  // namespace
}  // namespace cindral
