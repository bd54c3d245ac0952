// The train nested in the study graph, on the study's skeleton scene: its first drop runs its
// chain through the study's frames; its two values are kept by the area's one state saver under
// the train's nest label and come back in a fresh World, where the restored running train is
// stopped by its slider; and the whole play of STU_TrainPlayTestSupport.h, in the study.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainPlayTestSupport.h"
#include "game/levels/study/Study.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/GraphVariableRef.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintTextManager.h"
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
  // The study starts the train, which starts its zoom graphs.
  EXPECT_TRUE(TrainGraph().IsRegistered());
  EXPECT_TRUE(TrainGraph().ZoomEffect1().IsRegistered());
  EXPECT_TRUE(TrainGraph().ZoomEffect2().IsRegistered());
  EXPECT_TRUE(TrainGraph().ZoomTransition1().IsRegistered());
  EXPECT_TRUE(Kept(STU_Train::kTrainRunning));
  EXPECT_TRUE(Kept(STU_Train::kSideText));
  EXPECT_TRUE(Kept(STU_Train::kGogglesHint));

  TrainGraph().SetTrainRunning(true);
  TrainGraph().SetSideText(kSideRight);
  TrainGraph().SetVariableValue(STU_Train::kGogglesHint, true);
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  Logged().Clear();
  EXPECT_TRUE(TrainGraph().TrainRunning());
  EXPECT_EQ(TrainGraph().SideText(), kSideRight);
  EXPECT_TRUE(TrainGraph().VariableValue(STU_Train::kGogglesHint)->AsBool());

  // The restored train is running: its slider stops it and the next item comes on.
  Train(kStopSlider)->GetComponent<PuzzleItem>()->ItemSolved();
  ASSERT_LT(FramesUntil([&] { return Checkpointed(CheckpointName(7)); }), 600) << Logged().Dump();
  EXPECT_EQ(Train(kAfterStop)->GetComponent<PuzzleItem>()->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels

namespace cindral::levels {
namespace {

// The train played through nested in the study, beside the desk and the aeolipile.
class TrainPlayInStudyTest : public testing::TrainPlayTest<testing::StudyAreaTest> {
 protected:
  void SetUp() override {
    TrainPlayTest::SetUp();
    for (int o : {3, 13, 22, 39, 41, 44, 45, 51, 63, 69, 70, 76})
      Define(ObjectName(o), PuzzleItem::kActive);
    for (int o :
         {2, 7, 12, 15, 17, 18, 27, 32, 33, 37, 38, 40, 43, 53, 54, 55, 65, 67, 68, 80, 81, 82, 83})
      Define(ObjectName(o), PuzzleItem::kDisabled);
    for (const char* item : kItemNames) DefineItem(item);
    before_start_ = [this] { Prepare(); };
  }
  void Prepare() {
    engine::GameObject::CreateIn(game_scene_, "HintText")->AddComponent<HintTextManager>();
    const int kReceivers[7] = {3, 13, 22, 41, 44, 65, 63};
    for (int k = 0; k < 7; ++k)
      Of(kReceivers[k])
          ->GetComponent<PuzzleItemReceiveInventory>()
          ->SetExpectedItems({kItemNames[k]});
    for (int o : {2, 18, 69, 70, 80})
      if (auto* item = Of(o)->GetComponent<PuzzleItem>())
        item->SetStateDefinition(Definition(kGameScene, ObjectName(o)));
    for (int k = 1; k <= 22; ++k)
      if (k != 4 && k != 8 && k != 9 && k != 20) GiveClip(Of(kAnimated), AnimName(k), 0.2f);
    for (int k : {4, 8, 9}) GiveClip(Of(14), AnimName(k), 0.2f);
    GiveClip(Of(52), AnimName(20), 0.2f);
    GiveClip(Of(79), AnimName(23), 0.2f);
    engine::GameObject* effect = Of(kZoomEffectObject);
    GiveClip(effect, ShowSuperZoomEffect::kClipName, 0.2f);
    GiveClip(effect, SuperZoomEffectTransition::kClipName, 0.2f);
    effect->AddComponent<VisibilityController>();
    effect->AddComponent<ObjectGroupToggle>();
    for (int o : {28, 29, 30, 31}) Of(o)->GetTransform()->SetPosition({0, 0, 0});
    Of(kTrain)->GetTransform()->SetLocalPosition({0, 0, 0.5f});
  }
  engine::GameObject* Of(int o) const { return study_skeleton_->Find(ObjectName(o)); }
  engine::GameObject* TrainObject(int o) const override { return Of(o); }
  STU_Train& PlayedTrain() const override { return graph_->Train(); }
  // Straight to the receiver, as its drop event reports it.
  void DropItem(const std::string& item, int receiver) override {
    if (!inventory_->IsHeld(item)) Collect(item);
    Of(receiver)->GetComponent<PuzzleItemReceiveInventory>()->OnItemDropped(item);
    Step();
  }
};

TEST_F(TrainPlayInStudyTest, EveryCheckpointIsSavedOnceInPlayOrder) {
  Build();
  Logged().Clear();
  PlayThrough();
  ExpectEveryCheckpointOnceInPlayOrder();
}

}  // namespace
}  // namespace cindral::levels
