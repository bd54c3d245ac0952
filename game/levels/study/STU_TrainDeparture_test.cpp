// The train's departure and its stop: the clip and run loop for the train's side, the HUD out
// over the cutscene, the train running only once the cutscene is over; the stop slider does
// nothing before that and afterwards stops the right loop and the sound.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/camera/Face.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using namespace train;

constexpr int kDepart = 27;
constexpr int kStopSlider = 51;
constexpr int kAfterStop = 53;

class TrainDepartureTest : public testing::TrainGraphTest {
 protected:
  void SetUp() override {
    TrainGraphTest::SetUp();
    Define(Name(kDepart), PuzzleItem::kActive);
    Define(Name(kStopSlider), PuzzleItem::kActive);
    Define(Name(kAfterStop), PuzzleItem::kDisabled);
  }
  void Prepare() override {
    TrainGraphTest::Prepare();
    if (!rename_controller_) controller_->GetGameObject()->SetName("ControllerElsewhere");
    Find(kAnimated)->AddComponent<AnimationSaver>();
    for (int k = 16; k <= 19; ++k) GiveClip(Find(kAnimated), AnimName(k), kClipSeconds);
    GiveClip(Find(52), AnimName(20), kClipSeconds);
    // The stop slider as the study lays it out: half a unit along x, its state as the level's.
    if (auto* slider = Of<PuzzleItemSlider>(kStopSlider)) {
      slider->SetSlideAxis({1, 0, 0});
      slider->SetLength(0.5f);
      slider->SetStateDefinition(Definition(kGameScene, Name(kStopSlider)));
    }
  }
  bool Playing(int o, int clip) const {
    auto* animation = Of<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(AnimName(clip));
  }
  // The slider pushed to the end of its travel, as a finger leaves it there.
  void SlideToEnd(int o) {
    auto* slider = Of<PuzzleItemSlider>(o);
    ASSERT_NE(slider, nullptr);
    slider->SetPosition(slider->Length());
    Step();
  }
  void TapOn(int o) {
    Tap(Find(o)->GetTransform()->Position());
    Step();
  }
  bool rename_controller_ = true;

  // Sets off to the side and waits until the train runs.
  void Depart(const char* side) {
    graph_->SetSideText(side);
    TapOn(kDepart);
    ASSERT_TRUE(StepUntil([&] { return graph_->TrainRunning(); }, 300)) << Logged().Dump();
  }
};

// Each side has its departure clip and its run loop; the train runs only once the cutscene is
// over, and then the stop slider's hint comes and the game saves.
TEST_F(TrainDepartureTest, EachSideDepartsWithItsClipThenItsLoopAndRunsAfterTheCutscene) {
  struct Case {
    const char* side;
    int clip;
    int loop;
  };
  for (const Case& c : {Case{kSideLeft, 16, 19}, Case{kSideRight, 17, 18}}) {
    SCOPED_TRACE(c.side);
    Build();
    graph_->SetSideText(c.side);
    TapOn(kDepart);
    EXPECT_TRUE(Playing(kAnimated, c.clip));
    EXPECT_FALSE(graph_->TrainRunning());
    EXPECT_FALSE(Checkpointed(CheckpointName(6)));
    Step(10);
    EXPECT_FALSE(hud_buttons_->BlocksRaycasts()) << "the HUD is out over the cutscene";
    EXPECT_FALSE(graph_->TrainRunning());
    ASSERT_TRUE(StepUntil([&] { return graph_->TrainRunning(); }, 300)) << Logged().Dump();
    EXPECT_TRUE(StepUntil([&] { return hud_buttons_->BlocksRaycasts(); }, 30));
    EXPECT_TRUE(Checkpointed(CheckpointName(6)));
    ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, c.loop); }, 120));
    StepSeconds(2 * kClipSeconds);
    EXPECT_TRUE(Playing(kAnimated, c.loop)) << "it loops";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({});
  }
}

// Before the train has left the slider does nothing.
TEST_F(TrainDepartureTest, TheStopSliderBeforeTheDepartureDoesNothing) {
  Build();
  SlideToEnd(kStopSlider);
  Step(120);
  EXPECT_EQ(State(kAfterStop), PuzzleItem::kDisabled);
  EXPECT_FALSE(Checkpointed(CheckpointName(7)));
  EXPECT_FALSE(Playing(52, 20));
}

// After it the slider stops the loop of the train's side, activates the next item and saves.
TEST_F(TrainDepartureTest, TheStopSliderAfterTheDepartureStopsTheRightLoop) {
  for (const char* side : {kSideLeft, kSideRight}) {
    SCOPED_TRACE(side);
    const int loop = side == kSideLeft ? 19 : 18;
    Build();
    Depart(side);
    ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, loop); }, 120));
    SlideToEnd(kStopSlider);
    ASSERT_TRUE(StepUntil([&] { return Checkpointed(CheckpointName(7)); }, 300)) << Logged().Dump();
    EXPECT_FALSE(Playing(kAnimated, loop));
    EXPECT_EQ(State(kAfterStop), PuzzleItem::kActive);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({});
  }
}

// Saved with the train running and restored in a fresh World with the saver: the loop plays,
// both values are back, the slider stops the train; no cutscene or checkpoint repeats.
TEST_F(TrainDepartureTest, SavedRunningTheRestoredTrainLoopsAndTheSliderStopsIt) {
  Build();
  Depart(kSideRight);
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 18); }, 120));
  const std::string saved = SavedGameScene();
  Again({});
  Build(saved);
  Logged().Clear();
  EXPECT_TRUE(graph_->TrainRunning());
  EXPECT_EQ(graph_->SideText(), kSideRight);
  Step(2);
  EXPECT_TRUE(Playing(kAnimated, 18)) << "the run loop comes back through its saver";
  EXPECT_EQ(CheckpointCount(CheckpointName(6)), 0);
  SlideToEnd(kStopSlider);
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(CheckpointName(7)); }, 300)) << Logged().Dump();
  EXPECT_FALSE(Playing(kAnimated, 18));
  EXPECT_EQ(State(kAfterStop), PuzzleItem::kActive);
  EXPECT_EQ(CheckpointCount(CheckpointName(6)), 0);
}

// Broken data: a cutscene that does not exist ends its chain with an error, so the train leaves
// and loops but never counts as running, and neither the hint nor the save comes.
TEST_F(TrainDepartureTest, AMissingCutsceneLeavesTheTrainLoopingButNeverRunning) {
  left_out_.push_back(Name(48));
  Build();
  graph_->SetSideText(kSideLeft);
  TapOn(kDepart);
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 19); }, 120));
  Step(120);
  EXPECT_FALSE(graph_->TrainRunning());
  EXPECT_FALSE(Checkpointed(CheckpointName(6)));
  SlideToEnd(kStopSlider);
  Step(120);
  EXPECT_TRUE(Playing(kAnimated, 19)) << "the slider does nothing for ever";
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

// Without the controller's object the HUD step's error names the graph and the step and ends
// only that chain: the departure clip has played, the cutscene never starts.
TEST_F(TrainDepartureTest, WithoutTheControllersObjectTheHudStepEndsOnlyItsChain) {
  rename_controller_ = false;
  Build();
  graph_->SetSideText(kSideLeft);
  TapOn(kDepart);
  EXPECT_TRUE(Playing(kAnimated, 16));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  const std::string dump = Logged().Dump();
  EXPECT_NE(dump.find("STU_Train"), std::string::npos) << dump;
  EXPECT_NE(dump.find("M002"), std::string::npos) << dump;
  Step(120);
  EXPECT_FALSE(graph_->TrainRunning());
  EXPECT_TRUE(hud_buttons_->BlocksRaycasts());
}

}  // namespace
}  // namespace cindral::levels

namespace cindral::levels {
namespace {

// The departure also ends the second zoom effect on the effect object: its clip plays out, the
// object is hidden, and the effect reports its end.
TEST_F(TrainDepartureTest, TheDepartureEndsTheSecondZoomEffect) {
  Build();
  engine::GameObject* effect = Find(kZoomEffectObject);
  GiveClip(effect, ShowSuperZoomEffect::kClipName, kClipSeconds);
  auto* shown = effect->AddComponent<VisibilityController>();
  effect->AddComponent<ObjectGroupToggle>();
  ASSERT_TRUE(shown->IsVisible());
  int ended = 0;
  auto heard = graph_->ZoomEffect2().EndFinished.Add(
      [&](engine::Object*, const engine::EventArgs&) { ++ended; });
  graph_->SetSideText(kSideLeft);
  TapOn(kDepart);
  EXPECT_TRUE(effect->GetComponent<engine::Animation>()->IsPlaying(ShowSuperZoomEffect::kClipName));
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(StepUntil([&] { return ended == 1; }, 120)) << Logged().Dump();
  EXPECT_FALSE(shown->IsVisible());
  graph_->ZoomEffect2().EndFinished.Remove(heard);
}

}  // namespace
}  // namespace cindral::levels
