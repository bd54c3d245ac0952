/*
 * Runs the idle component frame by frame with a fixed interval and checks when a clip starts and
 * what happens with no clips. The fixture builds an object with two clips that do not play by
 * themselves, so an enabled state can only come from the component under test.
 */
#include "game/scenefx/animation/RandomIdleAnimation.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class RandomIdleAnimationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    // A fixed seed makes the random picks the same on each run.
    engine::Random::InitState(7);
    object_ = engine::GameObject::Create("Bird");
    animation_ = object_->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    animation_->AddClip(&peck_);
    animation_->AddClip(&preen_);
    idle_ = object_->AddComponent<RandomIdleAnimation>();
    // Equal bounds leave nothing to chance: each interval is 0.51 seconds.
    idle_->SetIntervalRange({0.51f, 0.51f});
  }

  int Playing() {
    return (animation_->GetState("Peck")->Enabled() ? 1 : 0) +
           (animation_->GetState("Preen")->Enabled() ? 1 : 0);
  }

  engine::AnimationClip peck_{"Peck", 2.0f};
  engine::AnimationClip preen_{"Preen", 2.0f};
  engine::GameObject* object_ = nullptr;
  engine::Animation* animation_ = nullptr;
  RandomIdleAnimation* idle_ = nullptr;
};

TEST_F(RandomIdleAnimationTest, StartsAClipOnceTheIntervalHasRunOut) {
  idle_->SetClips({&peck_, &preen_});
  Step(30);  // a hundredth of a second left
  EXPECT_EQ(Playing(), 0);
  // One more sixtieth of a second takes the remaining 0.01 below zero.
  Step();
  ASSERT_EQ(Playing(), 1);
  engine::AnimationState* state = animation_->GetState("Peck")->Enabled()
                                      ? animation_->GetState("Peck")
                                      : animation_->GetState("Preen");
  EXPECT_EQ(state->Speed(), 1.0f);
  EXPECT_EQ(state->Weight(), 1.0f);
  // The timer holds a full new interval; the overshoot is not carried over.
  EXPECT_NEAR(idle_->Timer(), 0.51f, 1e-4f);
}

TEST_F(RandomIdleAnimationTest, WithoutClipsNothingPlaysAndTheTimerRunsOn) {
  // Long enough for several intervals to run out, each ending in the silent return for an empty
  // list.
  Step(200);
  EXPECT_EQ(Playing(), 0);
  EXPECT_GT(idle_->Timer(), 0.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
