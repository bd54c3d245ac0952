// The post-effect transition: each type's motion, its finishing rule and what a new transition
// takes over from a running one.
#include "game/mechanisms/scene/PostEffectTransition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/rendering/PostFXController.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

class PostEffectTransitionTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    MakeSaveScene("Game", /*game_scene=*/false);
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    first_ = rig->AddComponent<TransitionBlurFX>();
    second_ = rig->AddComponent<ScreenOverlayFX>();
    rig->AddComponent<PostFXController>();
    transition_ = engine::GameObject::Create("Transition")->AddComponent<PostEffectTransition>();
    Step();
    ASSERT_TRUE(transition_->HasEffects());
    transition_->ResetEffects();
  }

  static TransitionSettings Settings(TransitionType type, float first, float second, float speed) {
    TransitionSettings s;
    s.type = static_cast<int>(type);
    s.first_amount = first;
    s.second_amount = second;
    s.speed = speed;
    return s;
  }
  // A started transition takes its first step at once: n steps are the start and n - 1 frames.
  void Steps(int n) { Step(n - 1); }
  // Frames until the running transition ends (-1 when it does not within the limit).
  int FramesToFinish(int limit = 600) {
    for (int i = 0; i <= limit; ++i) {
      if (!transition_->IsRunning()) return i;
      Step();
    }
    return -1;
  }

  TransitionBlurFX* first_ = nullptr;
  ScreenOverlayFX* second_ = nullptr;
  PostEffectTransition* transition_ = nullptr;
};

TEST_F(PostEffectTransitionTest, EachTypeEndsWhereItsRuleSays) {
  engine::AnimationCurve doubling = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
  struct Case {
    TransitionType type;
    float first, second;  // amounts at the end
    bool on;              // both effects left on
  };
  const Case cases[] = {
      {TransitionType::kEaseIn, 1.0f, 0.5f, true},
      // Its progress starts at 0, which is already the end of a falling type: the effects go
      // off at once at the full amounts the start gave them.
      {TransitionType::kEaseOut, 1.0f, 0.5f, false},
      {TransitionType::kQuadraticIn, 1.0f, 0.5f, true},
      {TransitionType::kQuadraticOut, 0.0f, 0.0f, false},
      {TransitionType::kLinearIn, 1.0f, 0.5f, true},
      {TransitionType::kLinearOut, 0.0f, 0.0f, false},
      {TransitionType::kCurveIn, 2.0f, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TransitionSettings settings = Settings(c.type, 1.0f, 0.5f, 4.0f);
    settings.curve = doubling;
    transition_->StartTransition(settings);
    ASSERT_GE(FramesToFinish(), 0);
    EXPECT_NEAR(first_->AmountX(), c.first, 1e-5f);
    EXPECT_EQ(first_->AmountY(), first_->AmountX());
    EXPECT_NEAR(second_->Amount(), c.second, 1e-5f);
    EXPECT_EQ(first_->Enabled(), c.on);
    EXPECT_EQ(second_->Enabled(), c.on);
  }
}

TEST_F(PostEffectTransitionTest, LinearAndQuadraticStepsFollowTheProgress) {
  struct Case {
    TransitionType type;
    int steps;
    float first;  // the first effect after that many steps of a frame at 2 per second
  };
  const Case cases[] = {
      {TransitionType::kLinearIn, 15, 0.5f},    {TransitionType::kQuadraticIn, 15, 0.25f},
      {TransitionType::kLinearOut, 15, 0.5f},   {TransitionType::kQuadraticOut, 15, 0.25f},
      {TransitionType::kLinearOut, 30, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    transition_->StartTransition(Settings(c.type, 1.0f, 2.0f, 2.0f));
    Steps(c.steps);
    EXPECT_NEAR(first_->AmountX(), c.first, 1e-4f);
    EXPECT_NEAR(second_->Amount(), 2.0f * c.first, 2e-4f);
    transition_->ResetEffects();
  }
}

TEST_F(PostEffectTransitionTest, LinearOutFromTheFullAmountsEndsWithBothOffAtZero) {
  transition_->StartTransition(Settings(TransitionType::kLinearOut, 0.8f, 0.4f, 2.0f));
  EXPECT_TRUE(first_->Enabled());
  // From 1 (the full amounts), lowered by the speed each step.
  EXPECT_NEAR(transition_->FirstProgress(), 1.0f - 2.0f / 60.0f, 1e-5f);
  EXPECT_NEAR(first_->AmountX(), 0.8f * (1.0f - 2.0f / 60.0f), 1e-5f);
  Step();
  EXPECT_NEAR(transition_->SecondProgress(), 1.0f - 4.0f / 60.0f, 1e-5f);
  EXPECT_NEAR(FramesToFinish(), 29, 1);
  EXPECT_FALSE(first_->Enabled());
  EXPECT_FALSE(second_->Enabled());
  EXPECT_EQ(first_->AmountX(), 0.0f);
}

TEST_F(PostEffectTransitionTest, PlayingLinearOutOverEffectsAtZeroEndsAtOnce) {
  transition_->PlayTransition(Settings(TransitionType::kLinearOut, 1.0f, 1.0f, 1.0f));
  EXPECT_FALSE(transition_->IsRunning());
  EXPECT_FALSE(first_->Enabled());
  EXPECT_FALSE(second_->Enabled());
}

TEST_F(PostEffectTransitionTest, EaseInEndsTheStepAfterEitherEffectIsWithinOnePercent) {
  // The second effect is nearly there already; the first has only begun.
  second_->SetAmount(0.995f);
  transition_->PlayTransition(Settings(TransitionType::kEaseIn, 1.0f, 1.0f, 6.0f));
  EXPECT_TRUE(transition_->IsRunning());
  EXPECT_FLOAT_EQ(second_->Amount(), 1.0f);  // set exactly once within 1 %
  float first = first_->AmountX();
  EXPECT_NEAR(first, 0.1f, 1e-5f);  // lerp by speed x dt
  Step();
  EXPECT_FALSE(transition_->IsRunning());
  EXPECT_EQ(first_->AmountX(), first);  // kept where it had got to
  EXPECT_TRUE(first_->Enabled());
  EXPECT_TRUE(second_->Enabled());
}

TEST_F(PostEffectTransitionTest, ATargetOfZeroLeavesTheOtherEffectToDecide) {
  transition_->StartTransition(Settings(TransitionType::kEaseIn, 0.0f, 1.0f, 30.0f));
  ASSERT_GE(FramesToFinish(), 1);
  EXPECT_EQ(first_->AmountX(), 0.0f);
  EXPECT_FALSE(first_->Enabled());  // its progress stayed 0
  EXPECT_TRUE(second_->Enabled());
  EXPECT_FLOAT_EQ(second_->Amount(), 1.0f);
}

TEST_F(PostEffectTransitionTest, CurveInIsShapedByItsCurve) {
  TransitionSettings settings = Settings(TransitionType::kCurveIn, 1.0f, 1.0f, 2.0f);
  settings.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  transition_->StartTransition(settings);
  Steps(15);  // progress 0.5
  EXPECT_NEAR(first_->AmountX(), settings.curve.Evaluate(0.5f), 1e-4f);
  Step(3);
  EXPECT_NEAR(first_->AmountX(), settings.curve.Evaluate(0.6f), 1e-4f);
  EXPECT_NEAR(FramesToFinish(), 12, 1);
  EXPECT_FLOAT_EQ(first_->AmountX(), 1.0f);
  EXPECT_TRUE(first_->Enabled());
}

TEST_F(PostEffectTransitionTest, ANewTransitionTakesOverFromWhereTheRunningOneStands) {
  transition_->StartTransition(Settings(TransitionType::kLinearIn, 1.0f, 1.0f, 2.0f));
  Steps(15);
  ASSERT_NEAR(first_->AmountX(), 0.5f, 1e-4f);
  transition_->PlayTransition(Settings(TransitionType::kLinearOut, 1.0f, 1.0f, 2.0f));
  // Measured from the present amount, then its first step down.
  EXPECT_NEAR(transition_->FirstProgress(), 0.5f - 1.0f / 30.0f, 1e-4f);
  // 14 more steps to 0 (one more while float rounding leaves a trace), then the finishing one.
  EXPECT_NEAR(FramesToFinish(), 15, 1);
  EXPECT_FALSE(first_->Enabled());
}

// A negative speed runs a fade-in back to where it started, running or already ended with the
// effects on; it then ends with both effects off.
TEST_F(PostEffectTransitionTest, ANegativeSpeedRunsAFadeInBackAndEndsWithTheEffectsOff) {
  struct Case {
    TransitionType type;
    int steps;  // before the speed is turned round
  };
  const Case cases[] = {
      {TransitionType::kLinearIn, 15}, {TransitionType::kQuadraticIn, 15},
      {TransitionType::kCurveIn, 15},  {TransitionType::kEaseIn, 5},
      {TransitionType::kLinearIn, 60},  // ended, the effects left on at their amounts
      {TransitionType::kEaseIn, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " after " << c.steps);
    TransitionSettings settings = Settings(c.type, 1.0f, 0.5f, 2.0f);
    settings.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    transition_->StartTransition(settings);
    Steps(c.steps);
    float reached = first_->AmountX();
    ASSERT_GT(reached, 0.1f);
    transition_->SetSpeed(-4.0f);
    EXPECT_FLOAT_EQ(transition_->Speed(), -4.0f);
    EXPECT_TRUE(transition_->IsRunning());
    Step();
    EXPECT_LT(first_->AmountX(), reached) << "stepping back";
    ASSERT_GE(FramesToFinish(120), 0);
    EXPECT_FALSE(first_->Enabled());
    EXPECT_FALSE(second_->Enabled());
    EXPECT_NEAR(first_->AmountX(), 0.0f, 1e-5f);
    EXPECT_NEAR(second_->Amount(), 0.0f, 1e-5f);
  }
  // With nothing left to run back, a new speed starts nothing.
  transition_->SetSpeed(-1.0f);
  EXPECT_FALSE(transition_->IsRunning());
  transition_->StartTransition(Settings(TransitionType::kLinearIn, 1.0f, 1.0f, 30.0f));
  ASSERT_GE(FramesToFinish(), 0);
  transition_->SetSpeed(5.0f);  // already at its end
  EXPECT_FALSE(transition_->IsRunning());
  EXPECT_TRUE(first_->Enabled());
}

TEST_F(PostEffectTransitionTest, AResetLeavesTheRunningTransitionGoing) {
  transition_->StartTransition(Settings(TransitionType::kLinearIn, 1.0f, 1.0f, 2.0f));
  Step(10);
  transition_->ResetEffects();
  EXPECT_FALSE(first_->Enabled());
  EXPECT_TRUE(transition_->IsRunning());
  Step();
  EXPECT_GT(first_->AmountX(), 0.3f);  // the next step writes its own progress again
}

TEST_F(PostEffectTransitionTest, WithoutItsEffectsNothingHappensAndAnUnknownTypeIsLogged) {
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<PostEffectTransition>();
  engine::DestroyImmediate(first_->GetGameObject());
  Step();
  EXPECT_FALSE(lone->HasEffects());
  lone->StartTransition(Settings(TransitionType::kLinearOut, 1.0f, 1.0f, 1.0f));
  lone->ResetEffects();
  EXPECT_FALSE(lone->IsRunning());

  TransitionSettings odd = Settings(TransitionType::kLinearIn, 1.0f, 1.0f, 1.0f);
  odd.type = 9;
  lone->RunTransition(odd.type, odd.curve, 1.0f, 1.0f, 1.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "transition type 9"));
}

}  // namespace
}  // namespace cindral
