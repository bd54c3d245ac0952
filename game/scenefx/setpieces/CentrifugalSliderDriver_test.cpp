// The centrifugal slider pushed out by a spinning item, and the driver that locks the spinner
// once the slider is far enough out.
#include "game/scenefx/setpieces/CentrifugalSliderDriver.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"

namespace cindral {
namespace {

// Pairs a free-rotating spinner with a slider that takes its push from the spin, and later adds a
// spring, a gate and the driver. Both items have zero damping, so a speed measured after one frame
// comes from the push alone. The tests place the slider, set the spin, step and then read the
// slider or the driver; SetUp's own Step lets the items start first.
class CentrifugalTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Spinner", "Slider", "Gate", "Item"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
    spinner_ = MakeItem<PuzzleItemFreeRotate>("Spinner", {0, 0, 5});
    spinner_->SetDamping(0.0f);
    slider_ = MakeItem<PuzzleItemCentrifugalSlider>("Slider", {3, 0, 5});
    slider_->SetSlideAxis({1, 0, 0});
    slider_->SetLength(1.0f);
    slider_->SetDamping(0.0f);
    slider_->SetRotatingPuzzle(spinner_);
    Step();
  }

  void Spin(float degrees_per_second) {
    spinner_->SetAngularVelocity(degrees_per_second);
    spinner_->Wake();
  }

  PuzzleItemFreeRotate* spinner_ = nullptr;
  PuzzleItemCentrifugalSlider* slider_ = nullptr;
};

TEST_F(CentrifugalTest, ThePushGrowsWithTheSpinUpToFullSpeed) {
  struct Case {
    float spin, share;
  };
  // The share is the size of the spin over 360, capped at 1: 180 gives 0.5, -360 gives 1 whatever
  // its direction, and 720 gives 1, not 2.
  const Case cases[] = {{0.0f, 0.0f}, {180.0f, 0.5f}, {-360.0f, 1.0f}, {720.0f, 1.0f}};
  for (const Case& c : cases) {
    // Each case starts again from 0.2, clear of both ends, so no limit interferes with the speed.
    slider_->SetPosition(0.2f);
    Spin(c.spin);
    Step();
    EXPECT_NEAR(slider_->GetSpeedAlongAxis(), c.share * kFrameTime, 0.2f * kFrameTime + 1e-6f)
        << c.spin;
  }
}

TEST_F(CentrifugalTest, AtRestTheSpringBringsItBackAndAGateBelowItsThresholdHoldsThePushOff) {
  slider_->SetSpringStrength(20.0f);
  // Spring strength is taken at start: a fresh slider with its own spring.
  auto* sprung = MakeItem<PuzzleItemCentrifugalSlider>("Gate", {3, 3, 5});
  sprung->SetSlideAxis({1, 0, 0});
  sprung->SetLength(1.0f);
  sprung->SetSpringStrength(20.0f);
  sprung->SetRotatingPuzzle(spinner_);
  Step();
  sprung->SetPosition(0.5f);
  // The spinner has not been spun in this test, so only the spring acts during these frames.
  Step(120);
  EXPECT_LT(sprung->NormalisedPosition(), 0.1f);

  // Gated by a slider standing exactly at the threshold: no push however fast the spin.
  auto* gate = MakeItem<PuzzleItemSlider>("Item", {-3, 0, 5});
  gate->SetSlideAxis({1, 0, 0});
  gate->SetLength(1.0f);
  Step();
  slider_->SetGateSlider(gate);
  for (float at : {0.9f, 1.0f}) {
    gate->SetPosition(at);
    slider_->SetPosition(0.2f);
    Spin(360.0f);
    Step();
    // The spin of 360 gives the full push, one frame's worth of speed, when the gate is at 1.0 and
    // none when it is at 0.9. The 0.95 only tells the two cases apart.
    EXPECT_NEAR(slider_->GetSpeedAlongAxis(), at > 0.95f ? kFrameTime : 0.0f, 1e-6f) << at;
  }
}

TEST_F(CentrifugalTest, TheDriverLocksTheSpinnerOnceTheSliderPassesTheLockPosition) {
  engine::AudioClip start("Lock", 2.0f);
  auto* driver = spinner_->GetGameObject()->AddComponent<CentrifugalSliderDriver>();
  driver->SetItems(spinner_, slider_);
  driver->SetClips(&start, nullptr, nullptr, nullptr);
  // The driver makes its one-shot source when it starts, so it needs a frame before the checks.
  Step();
  Spin(200.0f);
  // The three positions bracket the driver's marks: 0.7 is under the default lock position of
  // 0.75, 0.8 is past it but short of 0.9, and 0.95 is past both.
  slider_->SetPosition(0.7f);
  Step();
  EXPECT_FALSE(slider_->ForcedOut());
  slider_->SetPosition(0.8f);
  Step();
  EXPECT_TRUE(slider_->ForcedOut());
  EXPECT_EQ(spinner_->GetState(), PuzzleItem::kDisabled);
  ASSERT_NE(driver->OneShotSource(), nullptr);
  EXPECT_TRUE(driver->OneShotSource()->IsPlaying());
  // Locking removes the damping and raises the spin by 1 percent, so 200 must have grown.
  EXPECT_GT(spinner_->AngularVelocity(), 200.0f);
  EXPECT_FALSE(driver->Done());
  slider_->SetPosition(0.95f);
  Step();
  EXPECT_TRUE(driver->Done());
  float velocity = spinner_->AngularVelocity();
  Step(10);
  EXPECT_LT(spinner_->AngularVelocity(), velocity);  // coasting with damping now
}

}  // namespace
}  // namespace cindral
