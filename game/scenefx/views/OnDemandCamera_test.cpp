// The on-demand camera: rendered by hand only when its picture changes, following its line,
// blending to the preset view, frozen by Lock, and its line position through a save.
#include "game/scenefx/views/OnDemandCamera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/RenderPipeline.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Build has to run before the helpers or pointers are used. Renders reads the pipeline's count, so
// tests compare it before and after an action.
class OnDemandCameraTest : public testing::SaveTest {
 protected:
  // A line from (0, 0, 0) to (10, 0, 0), a target ahead, and the camera at the line's start.
  void Build(bool with_animation, const std::string& scene = "Area") {
    scene_ = MakeSaveScene(scene);
    GameObject* rig = GameObject::CreateIn(scene_, "Rig");
    if (with_animation) {
      animation_ = rig->AddComponent<engine::Animation>();
      // Left stopped, so that the first SampleAnimation has to start the animation itself, with
      // speed 0.
      animation_->SetPlayAutomatically(false);
      // The fixture holds the clip because the animation is handed only a plain pointer. Its curve
      // raises y from 0 to 1 over 2 s, so y equals the normalised time.
      clip_ = std::make_unique<engine::AnimationClip>("Open", 2.0f);
      clip_->SetCurve("", "Transform", "localPosition.y",
                      engine::AnimationCurve::Linear(0, 0, 2, 1));
      animation_->AddClip(clip_.get());
    }
    start_ = GameObject::CreateIn(scene_, "Start")->GetTransform();
    end_ = GameObject::CreateIn(scene_, "End")->GetTransform();
    end_->SetPosition({10, 0, 0});
    GameObject* target = GameObject::CreateIn(scene_, "Target");
    target->GetTransform()->SetPosition({5, 0, 10});
    camera_ = GameObject::CreateIn(scene_, "View")->AddComponent<engine::Camera>();
    dial_ = rig->AddComponent<OnDemandCamera>();
    dial_->SetLine(start_, end_);
    dial_->SetLookTarget(target->GetTransform());
    dial_->SetRenderCamera(camera_);
    dial_->SetPreset(0.5f, 0.25f);
    Step();  // start: rendered once, everything off
  }

  int Renders() const { return engine::RenderPipeline::Current()->RenderCount(); }
  Vector3 CameraAt() const { return camera_->GetTransform()->Position(); }

  engine::Scene* scene_ = nullptr;
  engine::Animation* animation_ = nullptr;
  std::unique_ptr<engine::AnimationClip> clip_;
  engine::Transform* start_ = nullptr;
  engine::Transform* end_ = nullptr;
  engine::Camera* camera_ = nullptr;
  OnDemandCamera* dial_ = nullptr;
};

TEST_F(OnDemandCameraTest, StartRendersOnceAndLeavesCameraAndComponentOff) {
  Build(false);
  // The one render is the call made inside Start, which then switches the camera off.
  EXPECT_EQ(Renders(), 1);
  EXPECT_FALSE(dial_->Enabled());
  EXPECT_FALSE(camera_->Enabled());
  EXPECT_NEAR(camera_->FieldOfView(), 69.0f, 1e-4f);
  Step(5);
  EXPECT_EQ(Renders(), 1) << "an idle camera is never rendered";
}

// The line position begins at 0, so the first call changes nothing and returns early.
TEST_F(OnDemandCameraTest, SetPositionWithTheCurrentValueDoesNotWake) {
  Build(false);
  dial_->SetPosition(0.0f);
  EXPECT_FALSE(dial_->Enabled());
  dial_->SetPosition(0.5f);
  EXPECT_TRUE(dial_->Enabled());
}

TEST_F(OnDemandCameraTest, FollowingClosesDeltaTimeOfTheGapAndStopsWithinAThousandth) {
  Build(false);
  dial_->SetPosition(1.0f);
  float dt = 0.1f;
  Step(1, dt);
  // At the default rate of 1, a 0.1 s step covers a tenth of the gap: 0 to 1, then 1 plus a tenth
  // of the remaining 9, which is 1.9.
  EXPECT_NEAR(CameraAt().x, 10.0f * dt, 1e-4f);
  Step(1, dt);
  EXPECT_NEAR(CameraAt().x, 1.0f + 9.0f * dt, 1e-4f);
  // The gap after n steps is 10 * 0.9^n, and it falls below the 0.01 limit at about step 66, far
  // inside the 2000 allowed.
  ASSERT_TRUE(StepUntil([&] { return !dial_->Enabled(); }, 2000, dt));
  EXPECT_FLOAT_EQ(CameraAt().x, 10.0f) << "put exactly on the goal";
  int renders = Renders();
  Step(3, dt);
  EXPECT_EQ(Renders(), renders);
}

// Both ends lie at the origin, so the arrival limit is 0 and the camera, already there, is 0 away.
// This passes only because the arrival check includes equality.
TEST_F(OnDemandCameraTest, ALineOfNoLengthStopsOnTheGoal) {
  Build(false);
  end_->SetPosition({0, 0, 0});
  dial_->SetPosition(0.7f);
  Step();
  EXPECT_FALSE(dial_->Enabled());
  EXPECT_EQ(CameraAt(), Vector3::Zero());
}

TEST_F(OnDemandCameraTest, BlendIsRefusedBeyondTheTolerances) {
  struct Case {
    bool animated;
    float position;
    float time;
    bool accepted;
  };
  // The preset is position 0.5 and time 0.25, with the default tolerances of 0.1 and 0.05. The
  // upper position row uses 0.59 because in float arithmetic 0.6f - 0.5f comes out slightly above
  // 0.1f and would be refused.
  const Case cases[] = {
      {false, 0.4f, 0.9f, true},  // 0.1 away; no animation, so the time is not checked
      {false, 0.6f - 0.01f, 0.0f, true}, {false, 0.39f, 0.25f, false},  // 0.11 away
      {false, 0.61f, 0.25f, false},      {true, 0.5f, 0.20f, true},     // 0.05 away in time
      {true, 0.5f, 0.31f, false},                                       // 0.06 away
      {true, 0.4f, 0.25f, true},         {true, 0.39f, 0.25f, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.animated << " " << c.position << " " << c.time);
    // A fresh scene with its own name for each row, so that an accepted blend cannot carry over
    // into the next one.
    Build(c.animated, "Area" + std::to_string(n++));
    EXPECT_EQ(dial_->Blend(c.position, c.time), c.accepted);
    EXPECT_EQ(dial_->Blending(), c.accepted);
    EXPECT_EQ(dial_->Enabled(), c.accepted);
  }
}

TEST_F(OnDemandCameraTest, BlendCarriesPositionAndAnimationToThePresetWithoutTurning) {
  Build(true);
  ASSERT_NE(dial_->State(), nullptr);
  dial_->SampleAnimation(0.2f);
  engine::Quaternion before = camera_->GetTransform()->Rotation();
  // The request only has to be near the preset. The blend starts from the real state, x = 0 and
  // time 0.2, not from 0.45 and 0.22.
  ASSERT_TRUE(dial_->Blend(0.45f, 0.22f));
  Step(1, 0.25f);  // half the 0.5 s blend
  // Halfway from x = 0 to the preset point at 5 is 2.5, and halfway from time 0.2 to 0.25 is
  // 0.225.
  EXPECT_NEAR(CameraAt().x, 2.5f, 1e-4f);
  EXPECT_NEAR(dial_->State()->NormalizedTime(), 0.225f, 1e-4f);
  Step(1, 0.3f);  // the rest, clipped to the time left
  EXPECT_NEAR(CameraAt().x, 5.0f, 1e-4f);
  EXPECT_NEAR(dial_->State()->NormalizedTime(), 0.25f, 1e-4f);
  EXPECT_FALSE(dial_->Blending());
  EXPECT_FALSE(dial_->Enabled());
  // Following would turn the camera towards the target as it moves; a blend keeps the rotation it
  // started with.
  EXPECT_TRUE(engine::Quaternion::Angle(before, camera_->GetTransform()->Rotation()) < 1e-3f);
}

// With no time left, the share is taken as 1 instead of being divided out, so one step both
// arrives and ends the blend.
TEST_F(OnDemandCameraTest, ABlendOfNoLengthJumpsToThePreset) {
  Build(true);
  dial_->SetBlendDuration(0.0f);
  ASSERT_TRUE(dial_->Blend(0.5f, 0.25f));
  Step();
  EXPECT_NEAR(CameraAt().x, 5.0f, 1e-5f);
  EXPECT_NEAR(dial_->State()->NormalizedTime(), 0.25f, 1e-5f);
  EXPECT_FALSE(dial_->Blending());
  EXPECT_FALSE(dial_->Enabled());
}

TEST_F(OnDemandCameraTest, SamplingFreezesTheAnimationAndAlwaysRenders) {
  Build(true);
  int renders = Renders();
  dial_->SampleAnimation(0.5f);
  EXPECT_EQ(Renders(), renders + 1);
  // Frozen means playing at speed 0, not stopped. The pose is applied within the call, so y is
  // checked before any step.
  EXPECT_TRUE(animation_->IsPlaying());
  EXPECT_FLOAT_EQ(dial_->State()->Speed(), 0.0f);
  EXPECT_NEAR(animation_->GetTransform()->LocalPosition().y, 0.5f, 1e-4f);
  Step(10);
  EXPECT_NEAR(dial_->State()->NormalizedTime(), 0.5f, 1e-4f) << "frozen";
}

// With no animation there is no state to set, and the call comes down to a single render.
TEST_F(OnDemandCameraTest, WithoutAnimationSamplingOnlyRenders) {
  Build(false);
  EXPECT_EQ(dial_->State(), nullptr);
  int renders = Renders();
  dial_->SampleAnimation(0.5f);
  EXPECT_EQ(Renders(), renders + 1);
}

TEST_F(OnDemandCameraTest, LockFreezesPositionAndTimeButStillRendersAndFinishesABlend) {
  Build(true);
  dial_->SampleAnimation(0.1f);
  ASSERT_TRUE(dial_->Blend(0.5f, 0.25f));
  dial_->Lock();
  dial_->SetPosition(0.9f);
  // The lock returns before the value is stored, so the old line position remains.
  EXPECT_FLOAT_EQ(dial_->Position(), 0.0f);
  int renders = Renders();
  dial_->SampleAnimation(0.9f);
  EXPECT_EQ(Renders(), renders + 1);
  // Still the 0.1 sampled before the lock: the locked call only rendered, and the blend has not
  // had a step yet.
  EXPECT_NEAR(dial_->State()->NormalizedTime(), 0.1f, 1e-4f);
  // The blend step does not look at the lock, so a blend accepted earlier runs to its end.
  ASSERT_TRUE(StepUntil([&] { return !dial_->Blending(); }));
  EXPECT_NEAR(CameraAt().x, 5.0f, 1e-4f);
}

TEST_F(OnDemandCameraTest, LinePositionAndLockSurviveASaveAndShowAtOnce) {
  Build(false);
  dial_->SetPosition(0.8f);
  ASSERT_TRUE(StepUntil([&] { return !dial_->Enabled(); }, 5000, 0.1f));
  dial_->Lock();
  std::string xml = CaptureSceneXml(scene_);
  // A restarted game: the same scene at its start.
  RestartWorld();
  Build(false);
  // No step follows, so the camera can be at x = 8 only because loading placed it there itself.
  // The rebuilt rig had started again at position 0.
  ApplySceneXml(scene_, xml);
  EXPECT_FLOAT_EQ(dial_->Position(), 0.8f);
  EXPECT_TRUE(dial_->Locked());
  EXPECT_NEAR(CameraAt().x, 8.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
