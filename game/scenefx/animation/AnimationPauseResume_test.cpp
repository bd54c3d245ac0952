// The playback components of a legacy animation: finish watcher, time offset, and the two that
// keep animations right across a pause.
#include "game/scenefx/animation/AnimationPauseResume.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/PauseManager.h"
#include "game/scenefx/animation/AnimationFinishWatcher.h"
#include "game/scenefx/animation/AnimationTimeOffset.h"
#include "game/scenefx/animation/PausedAnimationDriver.h"

namespace cindral {
namespace {

// Ten steps of this length cover a one-second clip at speed 1.
constexpr float kDt = 0.1f;

// A fan with a looping one-second "Spin" and a one-second "Tilt".
class AnimationPlaybackTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    fan_ = engine::GameObject::Create("Fan");
    animation_ = fan_->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    for (const char* name : {"Spin", "Tilt"}) {
      clips_.push_back(std::make_unique<engine::AnimationClip>(name, 1.0f));
      clips_.back()->SetCurve("", "Transform", "localPosition.x",
                              engine::AnimationCurve::Linear(0, 0, 1, 1));
      animation_->AddClip(clips_.back().get());
    }
    // "Tilt" keeps the default wrap mode and ends by itself; "Spin" runs on until something stops
    // it.
    animation_->GetState("Spin")->SetWrapMode(engine::WrapMode::Loop);
  }

  engine::AnimationState* State(const char* name) { return animation_->GetState(name); }
  void Pause(bool paused) { pause_->SetPaused(paused, 0.0f); }

  // Owns the clips; the animation is given raw pointers to them.
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  engine::GameObject* fan_ = nullptr;
  engine::Animation* animation_ = nullptr;
  // Null until a test fetches the instance; Pause dereferences it, so that has to come first.
  PauseManager* pause_ = nullptr;
};

TEST_F(AnimationPlaybackTest, WatchingAClipThatDoesNotPlayCallsBackOnTheNextFrameOnce) {
  auto* watcher = fan_->AddComponent<AnimationFinishWatcher>();
  int calls = 0;
  watcher->Watch("Tilt", [&calls] { ++calls; });
  EXPECT_EQ(calls, 0);
  // The first update finds "Tilt" not playing, calls back and disables the watcher, so the
  // remaining steps add no call.
  Step(3, kDt);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(watcher->Enabled());

  animation_->Play("Tilt");
  watcher->SetEnabled(true);  // the stored callback fires again after the clip
  // Half a second into the one-second clip it still plays, so the count stays at 1; the eight
  // steps after that bring the total to 1.3 s, past its end.
  Step(5, kDt);
  EXPECT_EQ(calls, 1);
  Step(8, kDt);
  EXPECT_EQ(calls, 2);
}

TEST_F(AnimationPlaybackTest, ApplyingACapturedTimeLeavesTheStateWhereItWas) {
  auto* offset = fan_->AddComponent<AnimationTimeOffset>();
  offset->SetAnimationName("Tilt");
  State("Tilt")->SetTime(0.4f);
  fan_->SendMessage("CaptureTime");
  EXPECT_FLOAT_EQ(offset->StoredTime(), 0.4f);
  // The state has not moved since the capture, so applying must change nothing; a stored time
  // added to the current one would give 0.8.
  offset->ApplyTime();
  EXPECT_FLOAT_EQ(State("Tilt")->Time(), 0.4f);
  // Moving the state away first shows that ApplyTime really writes the stored time.
  State("Tilt")->SetTime(0.9f);
  offset->ApplyTime();
  EXPECT_FLOAT_EQ(State("Tilt")->Time(), 0.4f);
}

TEST_F(AnimationPlaybackTest, AClipPlayingAtThePauseIsPlayedAgainFromItsTimeAndSpeed) {
  // Has to exist before the component starts, because Start subscribes only to an instance it
  // finds.
  pause_ = PauseManager::EnsureInstance();
  fan_->AddComponent<AnimationPauseResume>();
  State("Spin")->SetSpeed(2.0f);
  animation_->Play("Spin");
  Step(2, kDt);
  Pause(true);
  float at_pause = State("Spin")->Time();
  // Two steps of 0.1 s at speed 2 make 0.4 s of clip time.
  EXPECT_NEAR(at_pause, 0.4f, 1e-4f);
  animation_->Stop();  // something stops everything while paused
  // A changed speed alone must not start "Tilt": its record says it was not playing, so the resume
  // skips it.
  State("Tilt")->SetSpeed(3.0f);
  Pause(false);
  EXPECT_TRUE(animation_->IsPlaying("Spin"));
  EXPECT_NEAR(State("Spin")->Time(), at_pause, 1e-4f);
  EXPECT_FLOAT_EQ(State("Spin")->Speed(), 2.0f);
  EXPECT_FALSE(animation_->IsPlaying("Tilt")) << "not playing at the pause";
}

TEST_F(AnimationPlaybackTest, UnderThePausedDriverALoopingClipRunsOnRealTimeAndStopsAtItsEnd) {
  pause_ = PauseManager::EnsureInstance();
  auto* driver = fan_->AddComponent<PausedAnimationDriver>();
  animation_->Play("Spin");
  Step(1, kDt);
  EXPECT_FALSE(driver->Enabled()) << "idle outside a pause";
  Pause(true);
  EXPECT_TRUE(driver->Enabled());
  // With the time scale at 0, scaled time stands still, so the movement checked below has to come
  // from the driver.
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  float before = fan_->GetTransform()->LocalPosition().x;
  Step(3, kDt);
  EXPECT_GT(fan_->GetTransform()->LocalPosition().x, before) << "moves while paused";
  // Together with the three steps before, this is 2.3 s of a one-second clip. A loop would have
  // wrapped round to a position partway through, while the checks expect the exact end.
  Step(20, kDt);
  EXPECT_FLOAT_EQ(State("Spin")->NormalizedTime(), 1.0f);
  EXPECT_NEAR(fan_->GetTransform()->LocalPosition().x, 1.0f, 1e-4f) << "held at the end";
  Pause(false);
  EXPECT_FALSE(driver->Enabled());
}

TEST_F(AnimationPlaybackTest, APausedDriverStartingDuringAPauseDrivesAtOnce) {
  pause_ = PauseManager::EnsureInstance();
  // The pause begins before the driver exists, so the driver cannot rely on hearing it start and
  // has to take up a pause already under way.
  Pause(true);
  animation_->Play("Tilt");
  auto* driver = fan_->AddComponent<PausedAnimationDriver>();
  Step(2, kDt);
  EXPECT_TRUE(driver->Enabled());
  // The clip was started inside the pause, so any time above 0 is progress made while paused.
  EXPECT_GT(State("Tilt")->Time(), 0.0f);
}

}  // namespace
}  // namespace cindral
