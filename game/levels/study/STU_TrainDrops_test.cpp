// The train's later drops: the coal that must be burning, and the ticket whose cutscene is
// followed 8 s after it began by the first zoom effect.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

constexpr int kCoalReceiver = 41;
constexpr int kTicketReceiver = 44;

class TrainDropsTest : public testing::TrainGraphTest {
 protected:
  void SetUp() override {
    TrainGraphTest::SetUp();
    for (int o : {kCoalReceiver, kTicketReceiver}) Define(Name(o), PuzzleItem::kActive);
    for (int o : {43, 68, 81, 83}) Define(Name(o), PuzzleItem::kDisabled);
  }
  void Prepare() override {
    TrainGraphTest::Prepare();
    GiveClip(Find(kAnimated), AnimName(14), kClipSeconds);
    engine::GameObject* effect = Find(kZoomEffectObject);
    GiveClip(effect, ShowSuperZoomEffect::kClipName, kClipSeconds);
    // The study's effect object holds its transition clip beside it.
    GiveClip(effect, SuperZoomEffectTransition::kClipName, kClipSeconds);
    effect->AddComponent<VisibilityController>();
    effect->AddComponent<ObjectGroupToggle>();
    Of<Face>(75)->Lock();
  }
  bool EffectPlaying() const {
    auto* animation = Of<engine::Animation>(kZoomEffectObject);
    return animation != nullptr && animation->IsPlaying(ShowSuperZoomEffect::kClipName);
  }
};

// The coal in the wrong state: the message, and the coal stays.
TEST_F(TrainDropsTest, TheCoalInTheWrongStateShowsTheMessageAndStays) {
  Build();
  DropOn(kItemNames[3], kCoalReceiver);
  EXPECT_TRUE(inventory_->IsHeld(kItemNames[3]));
  EXPECT_TRUE(StepUntil([&] { return box_->IsShown(); }, 30));
  EXPECT_EQ(State(kCoalReceiver), PuzzleItem::kActive);
  EXPECT_FALSE(Of<engine::Animation>(kAnimated)->IsPlaying(AnimName(14)));
}

// The burning coal: a clip, the next item on, the camera to its face.
TEST_F(TrainDropsTest, TheBurningCoalPlaysItsClipAndActivatesTheNextItem) {
  Build();
  Collect(kItemNames[3]);
  inventory_->FindItem(kItemNames[3])->state_string = kRequiredState;
  DropOn(kItemNames[3], kCoalReceiver);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[3]));
  ASSERT_TRUE(StepUntil([&] { return State(43) == PuzzleItem::kActive; }, 300));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The ticket: the receiver off, the cutscene after 0.5 s, then two items on, a face unlocked and
// the message; 8 s after the cutscene began the zoom effect starts on its object.
TEST_F(TrainDropsTest, TheTicketsCutsceneIsFollowedByTheZoomEffectEightSecondsOn) {
  Build();
  DropOn(kItemNames[4], kTicketReceiver);
  EXPECT_EQ(State(kTicketReceiver), PuzzleItem::kDisabled);
  ASSERT_TRUE(StepUntil([&] { return State(68) == PuzzleItem::kActive; }, 300)) << Logged().Dump();
  EXPECT_EQ(State(83), PuzzleItem::kActive);
  EXPECT_FALSE(Of<Face>(75)->IsLocked());
  EXPECT_TRUE(StepUntil([&] { return box_->IsShown(); }, 30));
  EXPECT_FALSE(EffectPlaying());
  const int frames = FramesUntil([&] { return EffectPlaying(); }, nullptr, 900);
  EXPECT_TRUE(EffectPlaying());
  // 0.5 s cutscene and about a frame or two for the message have passed of the 8 s.
  EXPECT_NEAR(frames, 8 * 60 - 32, 6);
}

// The ticket's message dismissed without the goggles on: the eyepiece hint shows; the next
// zoom into the miniature ends it and saves. The zoom view's first listener (the transition)
// runs before the hint's.
TEST_F(TrainDropsTest, TheGogglesHintShowsAfterTheMessageAndTheZoomInEndsIt) {
  Build();
  DropOn(kItemNames[4], kTicketReceiver);
  ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 300));
  EXPECT_FALSE(graph_->VariableValue("GogglesHintVar")->AsBool());
  DismissPrompt();
  Step(60);
  EXPECT_TRUE(graph_->VariableValue("GogglesHintVar")->AsBool());
  EXPECT_EQ(hint_text_->Text(), kTextKeys[3]);
  EXPECT_FALSE(Checkpointed(CheckpointName(12)));
  auto* view = Of<FaceZoomView>(kZoomView);
  ASSERT_NE(view, nullptr);
  view->ZoomInStarted.Invoke(view);
  Step();
  EXPECT_FALSE(graph_->VariableValue("GogglesHintVar")->AsBool());
  EXPECT_TRUE(Checkpointed(CheckpointName(12)));
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
  // A second zoom in finds the hint over.
  Logged().Clear();
  view->ZoomInStarted.Invoke(view);
  Step();
  EXPECT_EQ(CheckpointCount(CheckpointName(12)), 0);
}

// With the goggles on when the ticket's message closes, the hint starts at once and its text
// shows half a second later; each activation during the hint replays it; once the zoom in has
// ended it, an activation does nothing.
TEST_F(TrainDropsTest, WithTheGogglesOnTheHintTextFollowsAndEachActivationReplaysIt) {
  Build();
  auto* goggles = Of<GogglesController>(kGoggles);
  ASSERT_NE(goggles, nullptr);
  ASSERT_EQ(GogglesController::Instance(), goggles);
  goggles->Activate(false);
  // As the ticket's message closing does.
  ASSERT_TRUE(graph_->Table()->RunInput("GogglesState1", "In"));
  EXPECT_TRUE(graph_->VariableValue("GogglesHintVar")->AsBool());
  EXPECT_FALSE(hint_text_->IsShowing());
  StepSeconds(0.6f);
  EXPECT_EQ(hint_text_->Text(), kTextKeys[2]);
  goggles->Deactivate(false);
  goggles->Activate(false);
  Step();
  EXPECT_FALSE(hint_text_->IsShowing()) << "cleared, to come again";
  StepSeconds(0.6f);
  EXPECT_EQ(hint_text_->Text(), kTextKeys[2]);

  auto* view = Of<FaceZoomView>(kZoomView);
  view->ZoomInStarted.Invoke(view);
  Step();
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_TRUE(Checkpointed(CheckpointName(12)));
  goggles->Deactivate(false);
  goggles->Activate(false);
  StepSeconds(0.6f);
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved while the hint runs with the eyepiece on, restored in a fresh World: an activation shows
// the hint's text again, and the zoom in still ends the hint and saves.
TEST_F(TrainDropsTest, AHintSavedWhileItRunsIsEndedByTheZoomInAfterARestore) {
  Build();
  auto* goggles = Of<GogglesController>(kGoggles);
  ASSERT_NE(goggles, nullptr);
  goggles->Activate(false);
  ASSERT_TRUE(graph_->Table()->RunInput("GogglesState1", "In"));
  StepSeconds(0.6f);
  ASSERT_EQ(hint_text_->Text(), kTextKeys[2]);
  const std::string saved = SavedGameScene();

  Again({kItemNames[4]});
  Build(saved);
  EXPECT_TRUE(graph_->VariableValue(STU_Train::kGogglesHint)->AsBool());
  goggles = Of<GogglesController>(kGoggles);
  ASSERT_NE(goggles, nullptr);
  goggles->Activate(false);
  StepSeconds(0.6f);
  EXPECT_EQ(hint_text_->Text(), kTextKeys[2]) << "the hint replays on an activation";
  auto* view = Of<FaceZoomView>(kZoomView);
  ASSERT_NE(view, nullptr);
  view->ZoomInStarted.Invoke(view);
  Step();
  EXPECT_FALSE(graph_->VariableValue(STU_Train::kGogglesHint)->AsBool());
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_TRUE(Checkpointed(CheckpointName(12)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without the goggles object the eyepiece reads as off, so the hint shows its first text; the
// zoom in that ends the hint stops at the button's step with an error naming the graph and the
// step, and the save after it does not come.
TEST_F(TrainDropsTest, WithoutTheGogglesObjectTheButtonStepEndsOnlyItsChain) {
  left_out_.push_back(Name(kGoggles));
  Build();
  ASSERT_TRUE(graph_->Table()->RunInput("GogglesState1", "In"));
  EXPECT_TRUE(graph_->VariableValue("GogglesHintVar")->AsBool());
  EXPECT_EQ(hint_text_->Text(), kTextKeys[3]);
  Logged().Clear();
  auto* view = Of<FaceZoomView>(kZoomView);
  view->ZoomInStarted.Invoke(view);
  Step();
  EXPECT_FALSE(graph_->VariableValue("GogglesHintVar")->AsBool());
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_FALSE(Checkpointed(CheckpointName(12)));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  const std::string dump = Logged().Dump();
  EXPECT_NE(dump.find("STU_Train"), std::string::npos) << dump;
  EXPECT_NE(dump.find("M007"), std::string::npos) << dump;
}

}  // namespace
}  // namespace cindral::levels
