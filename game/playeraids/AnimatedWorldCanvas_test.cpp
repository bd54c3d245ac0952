// A world canvas opened and closed by sampling its clip.
#include "game/playeraids/AnimatedWorldCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraTestSupport.h"

namespace cindral {
namespace {

// Tells how often the canvas found itself fully open.
class ProbeCanvas : public AnimatedWorldCanvas {
 public:
  int fully_open_frames = 0;
  int open_changes = 0;

  static void RegisterType(engine::TypeBuilder<ProbeCanvas>& t) { t.Base<AnimatedWorldCanvas>(); }

 protected:
  void OnFullyOpen() override { ++fully_open_frames; }
  void OnOpenChanged() override { ++open_changes; }
};

class AnimatedWorldCanvasTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    engine::TypeRegistry::Global().Register<ProbeCanvas>("ProbeCanvas");
  }

  // A canvas whose clip lifts it from y 0 to 2 over one second, with a text below it.
  ProbeCanvas* MakeCanvas(float open_time) {
    clips_.push_back(std::make_unique<engine::AnimationClip>("Open", 1.0f));
    engine::AnimationClip* clip = clips_.back().get();
    clip->SetCurve("", "Transform", "localPosition.y", engine::AnimationCurve::Linear(0, 0, 1, 2));
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Sign");
    object->SetActive(false);
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Animation>()->SetClip(clip);
    engine::GameObject* panel = engine::GameObject::Create("Panel", object->GetTransform());
    panel->AddComponent<engine::Canvas>();
    panel->AddComponent<engine::CanvasGroup>();
    label_ = panel->AddComponent<engine::Text>();
    auto* canvas = object->AddComponent<ProbeCanvas>();
    canvas->SetOpenTime(open_time);
    object->SetActive(true);
    Step();
    return canvas;
  }

  float Height(ProbeCanvas* canvas) const { return canvas->GetTransform()->LocalPosition().y; }

  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  engine::Text* label_ = nullptr;
};

TEST_F(AnimatedWorldCanvasTest, OpeningSamplesTheClipLocksTheCameraAndWakesTheChildren) {
  ProbeCanvas* canvas = MakeCanvas(1.5f);
  EXPECT_FALSE(label_->Enabled());
  EXPECT_EQ(canvas->GetComponentInChildren<engine::Canvas>()->WorldCamera(), camera_);

  canvas->SetOpen(true);
  Step(45);  // half the open time: half the clip
  EXPECT_NEAR(Height(canvas), 1.0f, 0.05f);
  EXPECT_TRUE(label_->Enabled());
  EXPECT_FALSE(controller_->AllowCameraDrag());
  EXPECT_EQ(canvas->fully_open_frames, 0);

  Step(50);
  EXPECT_NEAR(Height(canvas), 2.0f, 1e-4f);
  int before = canvas->fully_open_frames;
  EXPECT_GT(before, 0);
  Step(10);
  EXPECT_EQ(canvas->fully_open_frames, before + 10);  // every frame while open

  canvas->SetOpen(false);
  ASSERT_TRUE(StepUntil([&] { return canvas->Timer() <= 0.0f; }, 200));
  Step();
  EXPECT_NEAR(Height(canvas), 0.0f, 1e-4f);
  EXPECT_FALSE(label_->Enabled());
  EXPECT_TRUE(controller_->AllowCameraDrag());
  EXPECT_EQ(canvas->open_changes, 2);
  Step(300);  // the graphic eases back to the closed scale
  EXPECT_NEAR(canvas->GetTransform()->LocalScale().x, 0.01f, 1e-3f);
}

TEST_F(AnimatedWorldCanvasTest, AnOpenTimeOfZeroOpensAndClosesAtOnce) {
  ProbeCanvas* canvas = MakeCanvas(0.0f);
  canvas->SetOpen(true);
  Step();
  EXPECT_NEAR(Height(canvas), 2.0f, 1e-4f);
  EXPECT_TRUE(label_->Enabled());
  EXPECT_GT(canvas->fully_open_frames, 0);
  canvas->SetOpen(false);
  Step();
  EXPECT_NEAR(Height(canvas), 0.0f, 1e-4f);
  EXPECT_FALSE(label_->Enabled());
  EXPECT_TRUE(std::isfinite(canvas->GetTransform()->LocalScale().x));
}

TEST_F(AnimatedWorldCanvasTest, LeavingTheAreaOrDisablingGivesTheCameraBack) {
  ProbeCanvas* canvas = MakeCanvas(1.5f);
  canvas->SetOpen(true);
  Step(20);
  ASSERT_FALSE(controller_->AllowCameraDrag());
  controller_->SubLevelUnloaded.Invoke(controller_, SubLevelEventArgs{"Study"});
  EXPECT_FALSE(canvas->IsOpen());
  EXPECT_TRUE(controller_->AllowCameraDrag());
  EXPECT_NEAR(Height(canvas), 0.0f, 1e-4f);
  EXPECT_FALSE(label_->Enabled());

  canvas->SetOpen(true);
  Step(20);
  ASSERT_FALSE(controller_->AllowCameraDrag());
  canvas->SetEnabled(false);
  EXPECT_TRUE(controller_->AllowCameraDrag());
}

// Two signs: a closed one gives back no lock it does not hold, and the camera is free again only
// once neither holds one.
TEST_F(AnimatedWorldCanvasTest, AClosedCanvasReleasesOnlyTheLockItHolds) {
  ProbeCanvas* first = MakeCanvas(0.5f);
  ProbeCanvas* second = MakeCanvas(0.5f);
  first->SetOpen(true);
  Step(5);
  EXPECT_FALSE(controller_->AllowCameraDrag());
  Step(60);  // the second stays closed all along
  EXPECT_FALSE(controller_->AllowCameraDrag()) << "the closed sign undid the open one's lock";

  second->SetOpen(true);
  Step(5);
  first->SetOpen(false);
  Step(60);
  EXPECT_FALSE(controller_->AllowCameraDrag()) << "the second sign is still open";
  second->SetOpen(false);
  Step();
  EXPECT_TRUE(controller_->AllowCameraDrag());
  // A lock that another part of the game set stays set by closed signs.
  controller_->SetAllowCameraDrag(false);
  Step(10);
  EXPECT_FALSE(controller_->AllowCameraDrag());
}

}  // namespace
}  // namespace cindral
