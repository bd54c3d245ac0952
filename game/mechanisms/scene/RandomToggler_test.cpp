// Randomly timed runs of a two-target motion, frame by frame on a stepped clock.
#include "game/mechanisms/scene/RandomToggler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

// An eighth of a second: the sums of the table are exact.
constexpr float kDt = 0.125f;

class RandomTogglerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Scene* scene = MakeScene();
    motion_ = engine::GameObject::CreateIn(scene, "Lamp")->AddComponent<ThreeStateMotion>();
    motion_->SetScale(1.0f);
    motion_->SetFactor(0.01f);  // barely moves: every move is still under way a frame later
    toggler_ = engine::GameObject::CreateIn(scene, "Flicker")->AddComponent<RandomToggler>();
    toggler_->SetMotion(motion_);
    toggler_->RunStarted.Add([this](engine::Object*, const engine::EventArgs&) { ++runs_; });
    Step(1, kDt);
  }

  ThreeStateMotion* motion_ = nullptr;
  RandomToggler* toggler_ = nullptr;
  int runs_ = 0;
};

TEST_F(RandomTogglerTest, ARunStartsAtAAlternatesBAndAAndEndsAtB) {
  toggler_->SetStartDelayRange(0.25f, 0.25f);
  toggler_->SetToggleIntervalRange(0.375f, 0.375f);
  toggler_->SetRunLengthRange(1.0f, 1.0f);
  EXPECT_FALSE(toggler_->IsRunning());  // stopped at creation
  toggler_->Begin();

  constexpr int A = ThreeStateMotion::kToA;
  constexpr int B = ThreeStateMotion::kToB;
  struct Row {
    int state;
    int phase;
    int move;
    int runs;
  };
  const std::vector<Row> rows = {
      {RandomToggler::kWaiting, 1, ThreeStateMotion::kIdle, 0},  // 0.125 of the 0.25 delay
      {RandomToggler::kRunning, 0, A, 1},                        // the run starts at A
      {RandomToggler::kRunning, 0, A, 1},
      {RandomToggler::kRunning, 0, A, 1},
      {RandomToggler::kRunning, 1, B, 1},  // 0.375: to B
      {RandomToggler::kRunning, 1, B, 1},
      {RandomToggler::kRunning, 1, B, 1},
      {RandomToggler::kRunning, 0, A, 1},  // to A again
      {RandomToggler::kRunning, 0, A, 1},
      {RandomToggler::kWaiting, 1, B, 1},  // 1 s: the run ends with a toggle to B
      {RandomToggler::kWaiting, 1, B, 1},
      {RandomToggler::kRunning, 0, A, 2},  // the next run
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "frame " << i + 1);
    Step(1, kDt);
    EXPECT_EQ(toggler_->State(), rows[i].state);
    EXPECT_EQ(toggler_->Phase(), rows[i].phase);
    EXPECT_EQ(motion_->Mode(), rows[i].move);
    EXPECT_EQ(runs_, rows[i].runs);
  }

  motion_->SetValue(0.5f);
  toggler_->End();
  EXPECT_EQ(motion_->Mode(), B);
  EXPECT_TRUE(toggler_->IsRunning());  // the next frame switches it off
  Step(1, kDt);
  EXPECT_EQ(toggler_->State(), RandomToggler::kStopped);
  EXPECT_FALSE(toggler_->IsRunning());
}

TEST_F(RandomTogglerTest, ARunOfLengthZeroStartsAtAAndEndsAtBInTheNextFrame) {
  toggler_->SetToggleIntervalRange(10.0f, 10.0f);
  toggler_->Begin();
  Step(1, kDt);
  EXPECT_EQ(toggler_->State(), RandomToggler::kRunning);
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kToA);
  Step(1, kDt);
  EXPECT_EQ(toggler_->State(), RandomToggler::kWaiting);
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kToB);
}

// With a seeded random the draws repeat: each new A takes a fresh factor of its range.
TEST_F(RandomTogglerTest, TheDrawsComeFromTheirRangesAndRepeatWithTheSeed) {
  toggler_->SetStartDelayRange(0.0f, 0.5f);
  toggler_->SetToggleIntervalRange(0.125f, 0.25f);
  toggler_->SetRunLengthRange(1.0f, 2.0f);
  toggler_->SetTargetAFactorRange(0.5f, 2.0f);
  auto record = [&] {
    std::vector<float> values;
    engine::Random::InitState(42);
    motion_->SetTargetA(1.0f);
    toggler_->End();
    Step(2, kDt);
    toggler_->Begin();
    EXPECT_GE(toggler_->StartDelay(), 0.0f);
    EXPECT_LE(toggler_->StartDelay(), 0.5f);
    for (int i = 0; i < 60; ++i) {
      Step(1, kDt);
      if (toggler_->State() == RandomToggler::kRunning) {
        EXPECT_GE(toggler_->RunLength(), 1.0f);
        EXPECT_LE(toggler_->RunLength(), 2.0f);
        EXPECT_GE(toggler_->ToggleInterval(), 0.125f);
        EXPECT_LE(toggler_->ToggleInterval(), 0.25f);
      }
      values.push_back(motion_->ValueA());
    }
    return values;
  };
  std::vector<float> first = record();
  std::vector<float> second = record();
  EXPECT_EQ(first, second);
  bool varied = false;
  for (float v : first) {
    EXPECT_GE(v, 0.5f);
    EXPECT_LE(v, 2.0f);
    varied = varied || v != first.front();
  }
  EXPECT_TRUE(varied);
}

TEST_F(RandomTogglerTest, WithoutAMotionTheRunIsLoggedAndGoesOn) {
  toggler_->SetMotion(nullptr);
  toggler_->Begin();
  Step(3, kDt);
  EXPECT_EQ(toggler_->State(), RandomToggler::kRunning);
  EXPECT_TRUE(Logged().Contains("no motion"));
}

}  // namespace
}  // namespace cindral
