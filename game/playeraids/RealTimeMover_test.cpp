// A move over real time that ignores the game's time scale.
#include "game/playeraids/RealTimeMover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class RealTimeMoverTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    target_ = engine::GameObject::Create("Target")->GetTransform();
    target_->SetPosition({10, 0, 0});
    mover_ = engine::GameObject::Create("Mover")->AddComponent<RealTimeMover>();
    mover_->SetTarget(target_);
  }

  engine::Transform* target_ = nullptr;
  RealTimeMover* mover_ = nullptr;
};

// Checks the frame of arrival with the game's time scale at 0, where a move driven by game time
// would never progress.
TEST_F(RealTimeMoverTest, ArrivesAfterDurationTimesTimeScaleWhilePaused) {
  struct Case {
    float duration;
    float time_scale;
    int frames_to_arrive;
  };
  // 60 frames a second.
  const Case cases[] = {{0.5f, 1.0f, 30}, {0.5f, 2.0f, 60}, {0.0f, 1.0f, 1}, {0.5f, 0.0f, 1}};
  // A span of 0.5 x 1 s is 30 frames and 0.5 x 2 s is 60; a zero duration or a zero scale leaves
  // no span, so the first update arrives.
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(0.0f);
    mover_->SetDuration(c.duration);
    mover_->set_TimeScale(c.time_scale);
    mover_->GetTransform()->SetPosition({0, 0, 0});
    Step();
    // Follows a full step so that start has already run, and the frames are counted from here.
    mover_->ResetProgress();
    // Stops one frame short: after 29 of 30 frames progress is about 0.97.
    Step(c.frames_to_arrive - 1);
    if (c.frames_to_arrive > 1) {
      EXPECT_LT(mover_->Progress(), 1.0f) << c.duration << " x " << c.time_scale;
      EXPECT_GT(mover_->GetTransform()->Position().x, 0.0f);
    }
    Step();
    EXPECT_FLOAT_EQ(mover_->Progress(), 1.0f) << c.duration << " x " << c.time_scale;
    EXPECT_NEAR(mover_->GetTransform()->Position().x, 10.0f, 1e-4f);
  }
}

TEST_F(RealTimeMoverTest, ABrokenTimeScaleIsRefused) {
  mover_->set_TimeScale(std::numeric_limits<float>::quiet_NaN());
  mover_->set_TimeScale(-1.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "time scale"));
  // With the scale still 1, ten frames are about 0.17 s of a 0.5 s span, roughly a third of the
  // way. Had either value been kept, the span would be unusable and progress would jump to 1.
  Step(10);
  EXPECT_TRUE(std::isfinite(mover_->Progress()));
  EXPECT_GT(mover_->Progress(), 0.0f);
  EXPECT_LT(mover_->Progress(), 1.0f);
}

}  // namespace
}  // namespace cindral
