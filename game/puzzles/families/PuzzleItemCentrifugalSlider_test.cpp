// The centrifugal slider driven by a rotor spun by a real finger and held out by a hold slider
// dragged by another; forcing out, the glow on the shared material and a missing rotor.
#include "game/puzzles/families/PuzzleItemCentrifugalSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

const Vector3 kRotorFront(0, 0, 4.5f);
const Vector3 kHoldFront(-3, 0, 4.5f);

class CentrifugalSliderTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Rotor", "Slider", "Hold", "Lonely"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    rotor_ = MakeItem<PuzzleItemFreeRotate>("Rotor", {0, 0, 5});
    rotor_->SetDamping(0.0f);
    slider_ = MakeSlider("Slider", {3, 0, 5});
    slider_->SetRotatingPuzzle(rotor_);
    hold_ = MakeItem<PuzzleItemSlider>("Hold", {-3, 0, 5});
    hold_->SetSlideAxis({1, 0, 0});
    hold_->SetLength(1.0f);
    Step();
  }

  PuzzleItemCentrifugalSlider* MakeSlider(const std::string& name, const Vector3& at) {
    auto* slider = MakeItem<PuzzleItemCentrifugalSlider>(name, at);
    slider->SetSlideAxis({1, 0, 0});
    slider->SetLength(1.0f);
    slider->SetSpringStrength(5.0f);
    slider->SetOutwardForce(20.0f);
    slider->SetDisableOnSolve(false);
    return slider;
  }

  PuzzleItemFreeRotate* rotor_ = nullptr;
  PuzzleItemCentrifugalSlider* slider_ = nullptr;
  PuzzleItemSlider* hold_ = nullptr;
};

TEST_F(CentrifugalSliderTest, ASpunRotorFlingsTheSliderOutAndTheHoldSliderKeepsItThere) {
  slider_->SetHoldSlider(hold_);
  // A quick turn by a finger, let go: the rotor keeps spinning.
  DragArc(kRotorFront, 0.4f, 0.0f, 300.0f, 10);
  Up();
  ASSERT_GT(std::fabs(rotor_->AngularVelocity()), 360.0f);
  ASSERT_TRUE(StepUntil([&] { return slider_->NormalisedPosition() > 0.99f; }, 300));

  // The hold slider pulled half way by a second finger switches the spring off.
  DragLine(kHoldFront, kHoldFront + Vector3(0.5f, 0, 0), 15);
  Up();
  ASSERT_GT(hold_->NormalisedPosition(), 0.05f);
  rotor_->SetAngularVelocity(0.0f);
  Step(120);
  EXPECT_GT(slider_->NormalisedPosition(), 0.99f);

  // Pushed back in, the hold lets the spring work again.
  hold_->SetPosition(0.0f);
  ASSERT_TRUE(StepUntil([&] { return slider_->NormalisedPosition() < 0.05f; }, 600));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CentrifugalSliderTest, ThePushGrowsWithTheSpinUpToFullSpeedAndWorksOnlyPastTheGate) {
  // The speed one frame of push gives a slider standing still at its rest position, where
  // the spring has nothing to pull back.
  auto gain = [&](float spin) {
    slider_->SetPosition(0.0f);
    rotor_->SetAngularVelocity(spin);
    Step();
    return slider_->GetSpeedAlongAxis();
  };
  const float full = gain(360.0f);
  ASSERT_GT(full, 0.0f);
  struct Case {
    float spin;
    float share;
  };
  const Case cases[] = {
      {0.0f, 0.0f}, {180.0f, 0.5f}, {-180.0f, 0.5f}, {-360.0f, 1.0f}, {1000.0f, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(gain(c.spin), full * c.share, full * 0.01f) << "spin " << c.spin;

  // The gate must be strictly beyond its threshold.
  slider_->SetGateSlider(hold_);
  hold_->SetPosition(0.5f);
  Step();
  slider_->SetGateThreshold(hold_->NormalisedPosition());
  EXPECT_FLOAT_EQ(gain(360.0f), 0.0f);
  slider_->SetGateThreshold(hold_->NormalisedPosition() - 0.01f);
  EXPECT_NEAR(gain(360.0f), full, full * 0.01f);
}

TEST_F(CentrifugalSliderTest, ItsGravityPullsAlongTheSlideOnlyWhileThePushWorks) {
  // A slider sliding straight down, without spring or spin.
  auto* falling = MakeItem<PuzzleItemCentrifugalSlider>("Lonely", {3, 3, 5});
  falling->SetSlideAxis({0, -1, 0});
  falling->SetLength(1.0f);
  falling->SetDisableOnSolve(false);
  falling->SetRotatingPuzzle(rotor_);
  falling->SetUseGravity(true, 2.0f);
  falling->SetGateSlider(hold_);
  rotor_->SetAngularVelocity(0.0f);
  Step();
  struct Case {
    float gate_at;
    float gain;  // per second
  };
  const Case cases[] = {
      {1.0f, 9.81f * 2.0f},  // gate open
      {0.5f, 0.0f},          // gate shut: no gravity either
  };
  for (const Case& c : cases) {
    hold_->SetPosition(c.gate_at);
    falling->SetPosition(0.0f);
    const float dt = 1.0f / 60.0f;
    Step(1, dt);
    EXPECT_NEAR(falling->GetSpeedAlongAxis(), c.gain * dt, 0.05f * 9.81f * 2.0f * dt)
        << "gate at " << c.gate_at;
  }
}

TEST_F(CentrifugalSliderTest, TheSpringStrengthFollowsForcingOutAndTheHoldSlider) {
  struct Case {
    bool forced;
    float hold_at;
    float spring;
  };
  const Case cases[] = {
      {false, 0.0f, 5.0f},   // the authored spring
      {false, 0.04f, 5.0f},  // the hold must be beyond 0.05
      {false, 0.3f, 0.0f},   // held: no spring
      {true, 0.0f, -1.0f},   // forced out: a push of ForceOutStrength
      {true, 0.3f, -1.0f},   // forcing out wins over the hold
  };
  slider_->SetHoldSlider(hold_);
  for (const Case& c : cases) {
    slider_->SetForcedOut(c.forced);
    hold_->SetPosition(c.hold_at);
    Step();
    EXPECT_FLOAT_EQ(slider_->SpringStrength(), c.spring) << c.forced << " " << c.hold_at;
  }
  // Forced out without any spin, the slider travels out.
  slider_->SetPosition(0.2f);
  slider_->SetForcedOut(true);
  Step(5);
  EXPECT_GT(slider_->GetSpeedAlongAxis(), 0.0f);
}

TEST_F(CentrifugalSliderTest, TheSharedMaterialGlowsWithTheSliderPosition) {
  engine::Shader shader("Glow");
  engine::Material material(&shader);
  auto* renderer = slider_->GetGameObject()->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&material);
  slider_->SetSpringStrength(0.0f);
  for (float at : {0.0f, 0.5f, 1.0f}) {
    slider_->SetPosition(at);
    Step();
    EXPECT_NEAR(material.GetFloat(PuzzleItemCentrifugalSlider::kGlowProperty), 0.4f + 0.6f * at,
                0.01f);
  }
}

TEST_F(CentrifugalSliderTest, WithoutARotorItIsReportedOnceAndOnlyTheSpringActs) {
  auto* lonely = MakeSlider("Lonely", {3, 3, 5});
  Step();
  lonely->SetPosition(0.5f);
  Step(300);
  EXPECT_LT(lonely->NormalisedPosition(), 0.05f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "RotatingPuzzle"));
}

}  // namespace
}  // namespace cindral
