// The spring slider: its pull without a finger, and the sound of a released slider at a limit.
#include "game/puzzles/families/PuzzleItemSpringSlider.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// A spring slider of length 1 along +x from (0, 0, 5), without the slider's own damping.
class SpringSliderTest : public testing::FamilyTest {
 protected:
  PuzzleItemSpringSlider* MakeSlider(float strength, float initial = 0.0f) {
    slider_ = MakeItem<PuzzleItemSpringSlider>("Item");
    slider_->SetSlideAxis({1, 0, 0});
    slider_->SetLength(1.0f);
    slider_->SetInitialPosition(initial);
    slider_->SetDamping(0.0f);
    slider_->SetSolvedPosition(0.5f);
    slider_->SetDisableOnSolve(false);
    slider_->SetSpringStrength(strength);
    return slider_;
  }
  static Vector3 At(float x) { return Vector3(x, 0, 5); }
  float X() const { return slider_->GetTransform()->LocalPosition().x; }

  PuzzleItemSpringSlider* slider_ = nullptr;
};

TEST_F(SpringSliderTest, ReleasedItAcceleratesInProportionToItsOffsetOrAtAConstantRate) {
  struct Case {
    float initial;
    bool to_initial;  // and forced at start
    float at;
    float acceleration;  // along the axis, units per second squared
  };
  const Case cases[] = {
      {0.0f, true, 1.0f, -2.0f},   // at the upper limit: the full strength
      {0.0f, true, 0.5f, -1.0f},   // half way down
      {0.0f, true, 0.0f, 0.0f},    // at the initial position: no pull
      {0.5f, true, 0.0f, 1.0f},    // below the initial position it pulls up
      {0.0f, false, 0.5f, -2.0f},  // toward the lower limit whatever the offset
  };
  for (const Case& c : cases) {
    MakeSlider(2.0f, c.initial);
    slider_->SetSpringToInitialPosition(c.to_initial);
    slider_->SetForceSpringToInitialPosition(c.to_initial);
    Step();
    slider_->SetPosition(c.at);
    Step();
    EXPECT_NEAR(slider_->GetSpeedAlongAxis(), c.acceleration * engine::Time::DeltaTime(), 1e-5f)
        << c.initial << " " << c.at;
    engine::Destroy(slider_->GetGameObject());
    Step();
  }
}

TEST_F(SpringSliderTest, ForcedOnAtStartTheSpringPullsTowardTheInitialPosition) {
  MakeSlider(2.0f, 0.5f);
  slider_->SetSpringToInitialPosition(false);  // scene data that the start switches on again
  Step();
  slider_->SetPosition(0.5f);
  Step();
  EXPECT_FLOAT_EQ(slider_->GetSpeedAlongAxis(), 0.0f);
}

TEST_F(SpringSliderTest, AFingerHoldsItAndAReleasedSliderHitsItsLimitWithItsOwnSound) {
  MakeSlider(20.0f);
  AudioEventReference hit = MakeSound("Hit");
  AudioEventReference release = MakeSound("Release");
  slider_->SetLimitHitAudio(hit);
  slider_->SetReleaseHitAudio(release);
  Step();
  Down(At(0.2f));
  for (int i = 1; i <= 20; ++i) MoveTo(At(0.2f + 1.2f * i / 20.0f));
  Hold(30);  // held at the upper limit: the spring does not pull
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_EQ(Plays(hit), 1);
  EXPECT_EQ(Plays(release), 0);
  Up();
  StepUntil([&] { return X() == 0.0f; }, 240);
  EXPECT_FLOAT_EQ(X(), 0.0f);  // sprung back to where it started
  EXPECT_EQ(Plays(release), 1);
  EXPECT_EQ(Plays(hit), 1);
}

}  // namespace
}  // namespace cindral
