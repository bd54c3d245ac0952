/*
 * Drives the pause manager frame by frame and checks the time scale, the paused flag and the event
 * counts. The tests start with one manager from the fixture and handlers that count its two
 * events; the ramp test uses fixed steps of 0.1 seconds, so its values can be worked out by hand.
 */
#include "game/frontend/PauseManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Time;

class PauseManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    pause_ = PauseManager::EnsureInstance();
    ASSERT_NE(pause_, nullptr);
    pause_->Paused.Add([this](engine::Object*, const engine::EventArgs&) { ++paused_events_; });
    pause_->Resumed.Add([this](engine::Object*, const engine::EventArgs&) { ++resumed_events_; });
  }

  PauseManager* pause_ = nullptr;
  int paused_events_ = 0;
  int resumed_events_ = 0;
};

TEST_F(PauseManagerTest, ARampRunsOnRealTimeAndKeepsHoldingItsEndValue) {
  pause_->SetPaused(true, 0.5f);
  EXPECT_TRUE(pause_->IsPaused());  // at once, while time still runs
  EXPECT_EQ(paused_events_, 1);
  // A fade of 0.5 s gives a rate of -1 / 0.5 = -2 per second, so a 0.1 s step takes off 0.2; the
  // sixth step shows the clamp at 0.
  const float down[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f};
  for (float expected : down) {
    Step(1, 0.1f);
    EXPECT_NEAR(Time::TimeScale(), expected, 1e-4f);
  }
  Time::SetTimeScale(0.7f);  // a finished ramp keeps its rate and pulls it back
  // One step takes 0.7 to 0.5; the three after it bring it back to 0, from where the resume needs
  // five steps of +0.2.
  Step(1, 0.1f);
  EXPECT_NEAR(Time::TimeScale(), 0.5f, 1e-4f);
  Step(3, 0.1f);
  pause_->SetPaused(false, 0.5f);
  EXPECT_EQ(resumed_events_, 1);
  Step(5, 0.1f);
  EXPECT_NEAR(Time::TimeScale(), 1.0f, 1e-4f);
}

TEST_F(PauseManagerTest, ARepeatedStateDoesNothingAndRaisesNothing) {
  pause_->SetPaused(false, 0.0f);
  EXPECT_EQ(resumed_events_, 0);
  pause_->SetPaused(true, 0.0f);
  pause_->SetPaused(true, 0.5f);
  EXPECT_EQ(paused_events_, 1);
  // Had the second call got through, the rate would be -2.
  EXPECT_EQ(pause_->TimeScaleRate(), 0.0f);
}

TEST_F(PauseManagerTest, ZeroNegativeAndNonFiniteFadeTimesActAtOnce) {
  // The last value is positive and finite, but 1 divided by it overflows to infinity, so it takes
  // the immediate path too.
  const float times[] = {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 1e-45f};
  for (float seconds : times) {
    pause_->SetPaused(true, seconds);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << seconds;  // in the same frame
    EXPECT_EQ(pause_->TimeScaleRate(), 0.0f) << seconds;
    Step();
    EXPECT_EQ(Time::TimeScale(), 0.0f) << seconds;
    pause_->SetPaused(false, seconds);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << seconds;
  }
}

TEST_F(PauseManagerTest, EnsureInstanceMakesOneManagerThatOutlivesTheScene) {
  EXPECT_EQ(PauseManager::Instance(), pause_);
  EXPECT_EQ(PauseManager::EnsureInstance(), pause_);
  EXPECT_EQ(pause_->GetGameObject()->Name(), PauseManager::kObjectName);
  GetWorld().Scenes().RegisterBuilder("Next", [](engine::Scene&) { return true; });
  // A single-mode load replaces the scene; the manager stays because its object was marked to
  // survive loads.
  GetWorld().Scenes().LoadSceneNow("Next", engine::LoadSceneMode::kSingle);
  Step();
  EXPECT_EQ(PauseManager::Instance(), pause_);
}

}  // namespace
}  // namespace cindral
