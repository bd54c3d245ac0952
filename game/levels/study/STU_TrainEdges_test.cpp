// The train's edges: its host switched off and on again, a receiver that the level gave no
// drop event, a drop when the graph is off, the handlers counted over the lifecycle, a ring
// without its component, and a nested delay running out with one of the train's.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"

namespace cindral::levels {
namespace {

using namespace train;

class TrainEdgesTest : public testing::TrainGraphTest {
 protected:
  void Prepare() override {
    TrainGraphTest::Prepare();
    if (before_start_) before_start_();
  }
  static int Commands() {
    engine::GameObject* master = engine::ScriptMaster::Find();
    auto* command = master != nullptr ? master->GetComponent<DebugCommandEventNode>() : nullptr;
    return command != nullptr ? command->Fired.Count() : -1;
  }
  // Handlers on a solved event, a touch, the zoom view (two listeners) and the debug command.
  std::vector<int> Handlers() const {
    auto* solved = Of<PuzzleItemSolvedEvent>(kFirstActivated);
    auto* touch = Of<TouchInterface>(kSegmentRing);
    auto* view = Of<FaceZoomView>(kZoomView);
    return {solved != nullptr ? solved->OnSolved.Count() : -1,
            touch != nullptr ? touch->TouchStarted.Count() : -1,
            view != nullptr ? view->ZoomInStarted.Count() : -1, Commands()};
  }
  std::function<void()> before_start_;
};

// The skeleton's receivers carry no drop event: the graph adds one at its start and hears it.
TEST_F(TrainEdgesTest, AReceiverWithoutItsDropEventGetsOneAtTheStart) {
  Build();
  EXPECT_NE(Of<InventoryDroppedOnReceiverEvent>(kFirstReceiver), nullptr);
  DropOn(kItemNames[0], kFirstReceiver);
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kDisabled);
}

// Off, the graph hears no drop; on again, it hears each once more, from the objects it kept.
TEST_F(TrainEdgesTest, OffAndOnAgainTheDropsAreHeardOnceAndNothingIsLookedUpAgain) {
  Build();
  host_->SetEnabled(false);
  Step();
  DropOn(kItemNames[1], kFirstReceiver);
  EXPECT_EQ(graph_->VariableValue("DroppedItemVar3")->AsString(), "");
  // A name given to another object now is not looked up again.
  Find(kFirstPlaced)->SetName("Elsewhere");
  host_->SetEnabled(true);
  Step();
  DropOn(kItemNames[0], kFirstReceiver);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[0]));
  EXPECT_EQ(State(kFirstReceiver), PuzzleItem::kDisabled);
  ASSERT_TRUE(StepUntil([&] { return State(kFirstActivated) == PuzzleItem::kActive; }, 600));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The first enable, before the start, subscribes only the debug command; the start binds each
// listener once and the command stays single; each disable removes every handler and each
// enable puts each back once.
TEST_F(TrainEdgesTest, EachEventHasOneHandlerThroughEnableStartAndReEnable) {
  std::vector<int> before;
  before_start_ = [&] { before = Handlers(); };
  Build();
  EXPECT_EQ(before, (std::vector<int>{-1, 0, 0, 1})) << "no solved event yet, the command once";
  const std::vector<int> bound = {1, 1, 2, 1};
  EXPECT_EQ(Handlers(), bound);
  for (int round = 0; round < 2; ++round) {
    host_->SetEnabled(false);
    EXPECT_EQ(Handlers(), (std::vector<int>{0, 0, 0, 0}));
    host_->SetEnabled(true);
    Step();
    EXPECT_EQ(Handlers(), bound);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A second Awake without a destroy between leaves one handler on each node event (adding a
// handler again first removes it), and the destroy removes it.
TEST_F(TrainEdgesTest, ASecondAwakeLeavesOneHandlerOnEachNodeEvent) {
  Build();
  auto* place = dynamic_cast<PlaceInventoryItemNode*>(graph_->Table()->FindNode("PlaceItem1"));
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->Correct.Count(), 1);
  graph_->OnAwake();
  EXPECT_EQ(place->Correct.Count(), 1);
  DropOn(kItemNames[0], kFirstReceiver);
  ASSERT_TRUE(StepUntil([&] { return State(kFirstActivated) == PuzzleItem::kActive; }, 600));
  graph_->OnDestroy();
  EXPECT_EQ(place->Correct.Count(), 0);
}

// At its start the graph adds drop events to its seven receivers and solved events to its twelve
// solved listeners, and to no other object.
TEST_F(TrainEdgesTest, TheGraphAddsOnlyTheEventsItListensTo) {
  Build();
  const std::set<int> receivers = {3, 13, 22, 41, 44, 63, 65};
  const std::set<int> solved = {7, 17, 27, 32, 33, 37, 51, 53, 54, 67, 68, 76};
  for (int o = 1; o <= kObjectCount; ++o) {
    // The lamp's hint target names the lamp's receiver, judged as 63.
    if (Find(o) == nullptr || o == kLampHintTarget) continue;
    EXPECT_EQ(Of<InventoryDroppedOnReceiverEvent>(o) != nullptr, receivers.count(o) == 1) << o;
    EXPECT_EQ(Of<PuzzleItemSolvedEvent>(o) != nullptr, solved.count(o) == 1) << o;
  }
}

// A segment ring without its component is not bound, and its rest starts nothing.
TEST_F(TrainEdgesTest, ARingWithoutItsComponentIsNotHeard) {
  bare_.push_back(Name(69));
  Build();
  EXPECT_EQ(Of<PuzzleItemRotateSegments>(69), nullptr);
  auto* other = Of<PuzzleItemRotateSegments>(70);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->FinishedMoving.Count(), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A frame in which a delay of the zoom transition and one of the train's run out together goes
// on with the nested graph's first: the transition's clip is already playing when the train's
// delay moves the camera.
TEST_F(TrainEdgesTest, ANestedDelayRunningOutWithTheTrainsGoesOnFirst) {
  Build();
  engine::GameObject* effect = Find(kZoomEffectObject);
  GiveClip(effect, SuperZoomEffectTransition::kClipName, 1.0f);
  auto* clip = effect->GetComponent<engine::Animation>();
  int frame = 0, clip_frame = -1, face_frame = -1;
  bool clip_first = false;
  auto heard = controller_->FaceChanging.Add([&](engine::Object*, const FaceChangingEventArgs&) {
    face_frame = frame;
    clip_first = clip->IsPlaying(SuperZoomEffectTransition::kClipName);
  });
  // Both 0.2 s, started in one frame.
  graph_->ZoomTransition1().FocussedOnFace(effect);
  ASSERT_TRUE(graph_->Table()->RunInput("Delay1", "In"));
  for (frame = 1; frame < 60 && face_frame < 0; ++frame) {
    Step();
    if (clip_frame < 0 && clip->IsPlaying(SuperZoomEffectTransition::kClipName)) clip_frame = frame;
  }
  ASSERT_GE(face_frame, 1) << Logged().Dump();
  EXPECT_EQ(clip_frame, face_frame);
  EXPECT_TRUE(clip_first);
  controller_->FaceChanging.Remove(heard);
}

}  // namespace
}  // namespace cindral::levels
