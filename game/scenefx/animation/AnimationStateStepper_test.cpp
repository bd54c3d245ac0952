// The line trail behind a rotation-driven animation.
#include "game/scenefx/animation/AnimationStateStepper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

TEST(AnimationStateStepperTrim, TheCountGrowsWithTheTrailThenTakesTheFactor) {
  struct Case {
    int length, fewest, most;
    float factor;
    bool plain;
    int removed;
  };
  // Length 100 is halfway, giving 27.5, then 28, then 56 after the factor. Length 900 matches 200
  // because growth stops there, and a plain count of 40 gives 14 with no factor applied.
  const Case cases[] = {
      {0, 5, 50, 2, false, 10},    // the defaults trim at least 10
      {100, 5, 50, 2, false, 56},  // 27.5 rounds to even
      {200, 5, 50, 2, false, 100},
      {900, 5, 50, 2, false, 100},
      {0, 0, 0, 2, false, 2},  // none becomes one before the factor
      {0, 0, 0, 2, true, 0},
      {40, 5, 50, 2, true, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnimationStateStepper::RemovalCount(c.length, c.fewest, c.most, c.factor, c.plain),
              c.removed)
        << c.length << " " << c.fewest << " " << c.plain;
  }
}

// A bead that slides one unit along x for every 60 degrees of the driver.
class AnimationStateStepperTest : public testing::DrivenTest {
 protected:
  void SetUp() override {
    DrivenTest::SetUp();
    bead_ = MakeDriven("Bead");
    // One second of clip is one unit along x, so positions in the tests can be read directly as
    // clip times.
    clip_.SetCurve("", "Transform", "localPosition.x",
                   engine::AnimationCurve::Linear(0, 0, 10, 10));
    auto* animation = bead_->AddComponent<engine::Animation>();
    // With automatic play off, the clip's time comes from the driver alone.
    animation->SetPlayAutomatically(false);
    animation->SetClip(&clip_);
    animation->AddClip(&clip_);
    auto* driven = bead_->AddComponent<RotationDrivenAnimation>();
    driven->SetAnimation(animation);
    driven->SetDriver(driver_);
    line_ = bead_->AddComponent<engine::LineRenderer>();
    stepper_ = bead_->AddComponent<AnimationStateStepper>();
    // The parts must be set before the first Step, because Start reads them to find the state and
    // subscribe.
    stepper_->SetParts(driven, line_, animation, "Slide");
    Step();
  }

  static std::vector<float> Xs(const std::vector<Vector3>& points) {
    std::vector<float> xs;
    for (const Vector3& p : points) xs.push_back(p.x);
    return xs;
  }

  engine::AnimationClip clip_{"Slide", 10.0f};
  engine::GameObject* bead_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  AnimationStateStepper* stepper_ = nullptr;
};

TEST_F(AnimationStateStepperTest, AMoveIsFilledInBySamplingBetweenTheClipsTimes) {
  // The plain count matters here: without it a count of zero is raised to one, and each update
  // would drop a point.
  stepper_->SetTrimming(0, 0, 1, true);  // keep every point
  Turn(60);
  std::vector<float> xs = Xs(stepper_->Trail());
  // Two default substeps and the final position make three points for one move.
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_NEAR(xs[0], 1.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(xs[1], 2.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(xs[2], 1.0f, 1e-4f);
  EXPECT_NEAR(bead_->GetTransform()->Position().x, 1.0f, 1e-4f) << "left where the clip holds";
  Turn(60);  // no move: nothing added
  EXPECT_EQ(stepper_->Trail().size(), 3u);
  // The clip goes from time 1 to 2, so the new points lie at 4/3, 5/3 and 2.
  Turn(120);
  xs = Xs(stepper_->Trail());
  ASSERT_EQ(xs.size(), 6u);
  EXPECT_NEAR(xs[3], 4.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(xs[5], 2.0f, 1e-4f);
  ASSERT_EQ(line_->PositionCount(), 6);
  EXPECT_NEAR(line_->GetPosition(5).x, 2.0f, 1e-4f);
}

// Each turn moves the bead 0.1, above the 0.05 minimum, and adds three points. For a length of 3
// the count is 5.675, rounded to 6 and doubled to 12, which the clamp cuts to 3, so the whole
// trail goes within the same update.
TEST_F(AnimationStateStepperTest, WithTheDefaultsASlowTrailNeverGrowsAndAStillOneGoes) {
  Turn(6);  // a tenth of a unit a frame
  Turn(12);
  EXPECT_TRUE(stepper_->Trail().empty());
  EXPECT_EQ(line_->PositionCount(), 0);
}

}  // namespace
}  // namespace cindral
