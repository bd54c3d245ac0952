// The train's zoom view: the miniature's zoom back out and the start of a zoom in drive the zoom
// transition on the effect object, its other two events nothing; and of the view's two
// listeners, the transition's runs before the goggles hint's.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"

namespace cindral::levels {
namespace {

using namespace train;
using Transition = SuperZoomEffectTransition;

class TrainZoomTest : public testing::TrainGraphTest {
 protected:
  void Prepare() override {
    TrainGraphTest::Prepare();
    engine::GameObject* effect = Find(kZoomEffectObject);
    GiveClip(effect, Transition::kClipName, kClipSeconds);
    effect->AddComponent<VisibilityController>();
    group_ = effect->AddComponent<ObjectGroupToggle>();
  }
  FaceZoomView* View() const { return Of<FaceZoomView>(kZoomView); }
  void Raise(const std::string& event) {
    FaceZoomView* view = View();
    ASSERT_NE(view, nullptr);
    if (event == "ZoomedIn") view->ZoomedIn.Invoke(view);
    if (event == "ZoomedOut") view->ZoomedOut.Invoke(view);
    if (event == "ZoomInStarted") view->ZoomInStarted.Invoke(view);
    if (event == "ZoomOutStarted") view->ZoomOutStarted.Invoke(view);
  }
  engine::AnimationState* Clip() const {
    auto* animation = Of<engine::Animation>(kZoomEffectObject);
    return animation != nullptr ? animation->GetState(Transition::kClipName) : nullptr;
  }
  bool ClipPlaying() const {
    auto* animation = Of<engine::Animation>(kZoomEffectObject);
    return animation != nullptr && animation->IsPlaying(Transition::kClipName);
  }

  ObjectGroupToggle* group_ = nullptr;
};

// Zoomed back out: after the teleport's pause the effect's group comes on and the clip plays in.
// A zoom in starting, even before any zoom out: after its shorter pause the clip plays out, and
// the group is off once it ends. Each pause holds input. Zoomed in and zoom out started lead
// nowhere.
TEST_F(TrainZoomTest, TheZoomOutAndTheZoomInStartDriveTheTransitionOnTheEffect) {
  struct Case {
    const char* event;
    bool drives;
    float pause;
    float speed;
    bool group_on;
  };
  const Case cases[] = {
      {"ZoomedOut", true, Transition::kTeleportDelay, 1.0f, true},
      {"ZoomInStarted", true, Transition::kFocusDelay, -1.0f, false},
      {"ZoomedIn", false, 0.0f, 0.0f, false},
      {"ZoomOutStarted", false, 0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    if (graph_ != nullptr) Again({});
    Build();
    ASSERT_EQ(Blocks(), 0);
    Raise(c.event);
    if (!c.drives) {
      EXPECT_EQ(Blocks(), 0);
      StepSeconds(1.5f);
      EXPECT_FALSE(ClipPlaying());
      EXPECT_FALSE(group_->IsPlaying());
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
      continue;
    }
    EXPECT_EQ(Blocks(), 1) << "the pause holds input";
    StepSeconds(c.pause - 0.1f);
    EXPECT_FALSE(ClipPlaying()) << "not before the pause is over";
    EXPECT_FALSE(group_->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return ClipPlaying(); }, 30)) << Logged().Dump();
    ASSERT_NE(Clip(), nullptr);
    EXPECT_FLOAT_EQ(Clip()->Speed(), c.speed);
    EXPECT_EQ(group_->IsPlaying(), c.group_on);
    EXPECT_EQ(Blocks(), 0);
    ASSERT_TRUE(StepUntil([&] { return !ClipPlaying(); }, 120));
    Step(2);
    EXPECT_EQ(group_->IsPlaying(), c.group_on) << "after the clip";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// While the goggles hint runs, a zoom in starting is heard by both listeners of the view: by the
// time the hint's listener has ended the hint and saved, the transition's pause already holds
// input. The transition then plays out as without the hint.
TEST_F(TrainZoomTest, TheTransitionsListenerRunsBeforeTheGogglesHintsListener) {
  Build();
  // As the ticket's message closing does, with the eyepiece off.
  ASSERT_TRUE(graph_->Table()->RunInput("GogglesState1", "In"));
  ASSERT_TRUE(graph_->VariableValue(STU_Train::kGogglesHint)->AsBool());
  const std::string saved_line = "Checkpoint reached: " + CheckpointName(12);
  int blocks_at_save = -1;
  const int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
    if (entry.message == saved_line) blocks_at_save = Blocks();
  });
  Raise("ZoomInStarted");
  engine::Log::RemoveSink(sink);
  ASSERT_TRUE(Checkpointed(CheckpointName(12))) << Logged().Dump();
  EXPECT_EQ(blocks_at_save, 1) << "the transition heard the zoom in first";
  EXPECT_FALSE(graph_->VariableValue(STU_Train::kGogglesHint)->AsBool());
  ASSERT_TRUE(StepUntil([&] { return ClipPlaying(); }, 30)) << Logged().Dump();
  EXPECT_FLOAT_EQ(Clip()->Speed(), -1.0f);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
