// The train graph saved through the state saver beside its host's component and restored in a
// fresh World: its two exposed values and the goggles hint flag come back under the host's nest
// label.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainSaveTest : public testing::TrainGraphTest {
 protected:
  // Saved with the first item placed and the train running to the right.
  std::string SavedRunning() {
    Build();
    DropOn(kItemNames[0], kFirstReceiver);
    EXPECT_TRUE(StepUntil([&] { return State(kFirstActivated) == PuzzleItem::kActive; }, 600));
    graph_->SetTrainRunning(true);
    graph_->SetSideText(kSideRight);
    graph_->SetVariableValue("GogglesHintVar", true);
    Step();
    return SavedGameScene();
  }
};

TEST_F(TrainSaveTest, TheRunningFlagAndTheSideComeBackInAFreshWorld) {
  const std::string saved = SavedRunning();
  Again({kItemNames[0], kItemNames[1], kItemNames[2], kItemNames[3], kItemNames[4], kItemNames[5],
         kItemNames[6]});
  Build(saved);
  EXPECT_TRUE(graph_->TrainRunning());
  EXPECT_EQ(graph_->SideText(), kSideRight);
  // The placement is the scene's own saved state, and it does not run again.
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kFirstActivated), PuzzleItem::kActive);
  EXPECT_EQ(Blocks(), 0);
}

// A reload mid-hint keeps the hint running.
TEST_F(TrainSaveTest, TheGogglesHintFlagIsKept) {
  const std::string saved = SavedRunning();
  Again({kItemNames[0]});
  Build(saved);
  EXPECT_TRUE(graph_->VariableValue(STU_Train::kGogglesHint)->AsBool());
}

// The component reads and writes the graph's two values directly.
TEST_F(TrainSaveTest, TheComponentExposesBothValuesInTheGraphsOrder) {
  STU_TrainComponent component;
  ASSERT_NE(component.Graph(), nullptr);
  component.SetTrainRunningVar(true);
  component.SetSideTextVar(kSideLeft);
  EXPECT_TRUE(component.GetTrainRunningVar());
  EXPECT_EQ(component.GetSideTextVar(), kSideLeft);
  EXPECT_TRUE(component.Graph()->TrainRunning());
}

}  // namespace
}  // namespace cindral::levels
