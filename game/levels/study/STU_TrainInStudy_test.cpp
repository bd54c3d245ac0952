// The train nested in the study graph, on the study's skeleton scene: its first drop runs its
// chain through the study's frames; its two values are kept by the area's one state saver under
// the train's nest label and come back in a fresh World, where the restored running train is
// stopped by its slider.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/Study.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/nodes/GraphVariableRef.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

constexpr int kStopSlider = 51;
constexpr int kAfterStop = 53;

class TrainInStudyTest : public testing::StudyAreaTest {
 protected:
  void SetUp() override {
    StudyAreaTest::SetUp();
    Define(ObjectName(kStopSlider), PuzzleItem::kActive);
    Define(ObjectName(kAfterStop), PuzzleItem::kDisabled);
    Define(ObjectName(kFirstReceiver), PuzzleItem::kActive);
    Define(ObjectName(kFirstActivated), PuzzleItem::kDisabled);
    // The clips the first placement and the stop play and stop.
    before_start_ = [this] {
      GiveClip(Train(kAnimated), AnimName(1), 0.2f);
      GiveClip(Train(52), AnimName(20), 0.2f);
      for (int k : {18, 19}) GiveClip(Train(kAnimated), AnimName(k), 0.2f);
    };
  }
  engine::GameObject* Train(int o) const { return study_skeleton_->Find(ObjectName(o)); }
  STU_Train& TrainGraph() const { return graph_->Train(); }
  // Whether the area's saver keeps the train's variable under the train's nest label.
  bool Kept(const std::string& name) const {
    for (const GraphVariableRef& variable : saver_->Variables())
      if (variable.path == Study::kTrainLabel && variable.Name() == name) return true;
    return false;
  }
};

TEST_F(TrainInStudyTest, TheTrainsFirstDropRunsItsChainInTheStudy) {
  DefineItem(kItemNames[0]);
  Build();
  Logged().Clear();
  auto* receiver = Train(kFirstReceiver)->GetComponent<PuzzleItemReceiveInventory>();
  receiver->SetExpectedItems({kItemNames[0]});
  Collect(kItemNames[0]);
  receiver->OnItemDropped(kItemNames[0]);
  Step();
  EXPECT_EQ(TrainGraph().VariableValue("DroppedItemVar3")->AsString(), kItemNames[0]);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[0]));
  EXPECT_EQ(Train(kFirstReceiver)->GetComponent<PuzzleItem>()->GetState(), PuzzleItem::kDisabled);
  ASSERT_LT(FramesUntil([&] {
              return Train(kFirstActivated)->GetComponent<PuzzleItem>()->GetState() ==
                     PuzzleItem::kActive;
            }),
            600)
      << Logged().Dump();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(TrainInStudyTest, TheAreasSaverKeepsTheTrainsValuesUnderItsLabel) {
  Build();
  EXPECT_TRUE(TrainGraph().IsRegistered());
  EXPECT_TRUE(Kept(STU_Train::kTrainRunning));
  EXPECT_TRUE(Kept(STU_Train::kSideText));
  EXPECT_FALSE(Kept("GogglesHintVar"));

  TrainGraph().SetTrainRunning(true);
  TrainGraph().SetSideText(kSideRight);
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  Logged().Clear();
  EXPECT_TRUE(TrainGraph().TrainRunning());
  EXPECT_EQ(TrainGraph().SideText(), kSideRight);

  // The restored train is running: its slider stops it and the next item comes on.
  Train(kStopSlider)->GetComponent<PuzzleItem>()->ItemSolved();
  ASSERT_LT(FramesUntil([&] { return Checkpointed(CheckpointName(7)); }), 600) << Logged().Dump();
  EXPECT_EQ(Train(kAfterStop)->GetComponent<PuzzleItem>()->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
