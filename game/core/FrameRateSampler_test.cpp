/*
 * Steps the engine with fixed frame times and checks on which frame a rate is reported and what it
 * is. The fixture's subscriber stores each rate together with its frame number, so a test can
 * check both.
 */
#include "game/core/FrameRateSampler.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class FrameRateSamplerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    sampler_ = engine::GameObject::Create("Sampler")->AddComponent<FrameRateSampler>();
    sampler_->Sampled.Add([this](engine::Object*, const float& fps) {
      reports_.push_back(fps);
      report_frames_.push_back(engine::Time::FrameCount());
    });
  }

  FrameRateSampler* sampler_ = nullptr;
  std::vector<float> reports_;
  std::vector<int> report_frames_;
};

TEST_F(FrameRateSamplerTest, ReportsOnTheFrameTheIntervalIsFirstExceeded) {
  const float dt = 1.0f / 30.0f;
  // Where the sampler's own sum first passes 1 s.
  float sum = 0.0f;
  int frames = 0;
  // Adds up in float as the sampler does, so rounding falls the same way and the expected frame
  // count matches.
  while (!(sum > 1.0f)) {
    sum += dt;
    ++frames;
  }
  int start = engine::Time::FrameCount();
  Step(frames - 1, dt);
  EXPECT_TRUE(reports_.empty());
  Step(1, dt);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(report_frames_[0], start + frames);
  EXPECT_NEAR(reports_[0], 30.0f, 0.5f);
}

TEST_F(FrameRateSamplerTest, PausedTimeIsNotSampled) {
  sampler_->SetInterval(0.5f);
  Step(1, 0.25f);  // starts and samples one frame
  engine::Time::SetTimeScale(0.0f);
  Step(10, 0.25f);
  EXPECT_TRUE(reports_.empty());
  engine::Time::SetTimeScale(2.0f);  // real time, whatever the scale
  // The first of these brings the sum to exactly 0.5, which does not exceed the interval; the
  // second makes it 0.75, so the rate is 3 / 0.75 = 4.
  Step(2, 0.25f);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NEAR(reports_[0], 4.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
