/*
 * Checks the spinner on a model that is its parent, by setting speeds or handing it touch records
 * and stepping frames. The turn is measured against the reference pose the spinner took in its
 * first step. The tests cover the angle limit, a frame of zero length, the overlay that blocks
 * swipes, and the alpha of the graphics.
 */
#include "game/core/SwipeSpinner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/CanvasGroupTween.h"

namespace cindral {
namespace {

class SwipeSpinnerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    model_ = engine::GameObject::Create("Model");
    spinner_ =
        engine::GameObject::Create("Spinner", model_->GetTransform())->AddComponent<SwipeSpinner>();
    // Runs the spinner's Start, which creates the reference that Turned reads.
    Step();
  }
  // Degrees the model has turned from where it rested.
  float Turned() {
    return engine::Quaternion::Angle(spinner_->Reference()->Rotation(),
                                     model_->GetTransform()->Rotation());
  }
  // A speed whose decay to 1 % a second adds up to the given turn over the fixture's frames.
  static float SpeedFor(float degrees) {
    const float dt = kFrameTime;
    // Each frame turns by speed * dt and then keeps k = 0.01^dt of the speed, so the turns add up
    // to speed * dt / (1 - k). Solving for the speed gives this line; it holds for the default
    // damping of 0.99.
    return degrees * (1.0f - std::pow(0.01f, dt)) / dt;
  }

  engine::GameObject* model_ = nullptr;
  SwipeSpinner* spinner_ = nullptr;
};

TEST_F(SwipeSpinnerTest, ASwipeThatWouldTurnTwentyDegreesStopsAtTheLimit) {
  struct Case {
    float max_angle;
    float yaw, pitch;
    float expected;
  };
  const Case cases[] = {
      {12.0f, SpeedFor(20.0f), 0.0f, 12.0f},
      {12.0f, 0.0f, -SpeedFor(20.0f), 12.0f},
      {12.0f, SpeedFor(8.0f), 0.0f, 8.0f},   // within the limit: the whole swipe
      {0.0f, SpeedFor(20.0f), 0.0f, 20.0f},  // no limit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_angle + c.yaw + c.pitch);
    // Each case starts from the rest pose, since the case before left the model turned.
    model_->GetTransform()->SetRotation(spinner_->Reference()->Rotation());
    spinner_->SetMaxAngle(c.max_angle);
    spinner_->SetSpeeds(c.yaw, c.pitch);
    float most = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
      Step();
      // The largest turn is kept as well, because a model that overshot and came back would pass a
      // check of the last frame alone.
      most = std::max(most, Turned());
    }
    EXPECT_NEAR(Turned(), c.expected, 0.3f);
    EXPECT_LT(most, c.expected + 0.3f);
  }
}

TEST_F(SwipeSpinnerTest, AFrameWithoutTimeChangesNothing) {
  spinner_->SetSpeeds(SpeedFor(20.0f), SpeedFor(20.0f));
  Step(3);
  engine::Quaternion before = model_->GetTransform()->Rotation();
  float yaw = spinner_->YawSpeed();
  TouchRecord touch;
  touch.SetPosition({0.6f, 0.5f});
  touch.SetPreviousPosition({0.5f, 0.5f});
  // Both the limit and OnTouchMove divide by the frame time, so without their guards the speeds
  // could become infinite or not a number.
  Step(1, 0.0f);
  spinner_->OnTouchMove(touch);  // Δt is 0 in this frame too
  EXPECT_EQ(spinner_->YawSpeed(), yaw);
  EXPECT_TRUE(std::isfinite(spinner_->PitchSpeed()));
  EXPECT_FLOAT_EQ(engine::Quaternion::Angle(before, model_->GetTransform()->Rotation()), 0.0f);
}

TEST_F(SwipeSpinnerTest, TheOverlayIgnoresSwipesButATouchStillStopsTheSpin) {
  auto* overlay = engine::GameObject::Create("Backdrops")->AddComponent<CanvasGroupTween>();
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::CanvasGroup>();
  overlay->SetLists({panel}, {});
  overlay->SetTarget(panel, nullptr, false);
  ASSERT_TRUE(overlay->IsTracking());
  spinner_->SetOverlay(overlay);
  spinner_->SetSpeeds(30.0f, 10.0f);
  TouchRecord touch;
  touch.SetPosition({0.9f, 0.5f});
  touch.SetPreviousPosition({0.1f, 0.5f});
  touch.SetVelocity({0.0f, 5.0f});
  spinner_->OnTouchMove(touch);
  EXPECT_EQ(spinner_->YawSpeed(), 30.0f);
  EXPECT_EQ(spinner_->PitchSpeed(), 10.0f);
  spinner_->OnTouchStart(touch);
  EXPECT_EQ(spinner_->YawSpeed(), 0.0f);
  EXPECT_EQ(spinner_->PitchSpeed(), 0.0f);
  // The new target is in neither list, so the overlay stops tracking and the same swipe now sets
  // both speeds.
  overlay->SetTarget(engine::GameObject::Create("Other")->AddComponent<engine::CanvasGroup>(),
                     nullptr, false);
  spinner_->OnTouchMove(touch);
  EXPECT_GT(spinner_->YawSpeed(), 0.0f);
  EXPECT_GT(spinner_->PitchSpeed(), 0.0f);
}

TEST_F(SwipeSpinnerTest, TheGraphicsFadeAsTheModelFacesAwayOnlyWithATarget) {
  auto* image = engine::GameObject::Create("Logo")->AddComponent<engine::Image>();
  image->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
  spinner_->SetTarget(nullptr, {image});
  spinner_->SetSpeeds(SpeedFor(10.0f), 0.0f);
  // The model turns first, so that the alpha is below 1 once a target that faces the rest
  // direction is set.
  Step(60);
  EXPECT_FLOAT_EQ(image->Color().a, 0.8f);
  auto* target = engine::GameObject::Create("Target")->GetTransform();
  spinner_->SetTarget(target, {image});
  Step();
  float dot = engine::Vector3::Dot(spinner_->GetTransform()->Forward(), target->Forward());
  EXPECT_NEAR(image->Color().a, std::pow(dot, 10.0f), 1e-4f);
  EXPECT_LT(image->Color().a, 1.0f);
  EXPECT_FLOAT_EQ(image->Color().g, 0.5f);
}

}  // namespace
}  // namespace cindral
