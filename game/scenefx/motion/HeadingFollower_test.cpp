// The heading follower's target heading, spring and damping, frame by frame.
#include "game/scenefx/motion/HeadingFollower.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// The reference is left unturned, so a target's position reads directly as a direction in the
// reference's space. Damping and stiffness keep their defaults unless a test sets them.
class HeadingFollowerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    reference_ = GameObject::Create("Reference")->GetTransform();
    target_ = GameObject::Create("Target")->GetTransform();
    follower_ = GameObject::Create("Needle")->AddComponent<HeadingFollower>();
    follower_->SetTarget(target_);
    follower_->SetReference(reference_);
  }

  engine::Transform* reference_ = nullptr;
  engine::Transform* target_ = nullptr;
  HeadingFollower* follower_ = nullptr;
};

TEST_F(HeadingFollowerTest, TheTargetHeadingIsMeasuredFromTheReferencesForward) {
  struct Case {
    Vector3 target;
    float heading;
  };
  const Case cases[] = {
      {{0, 0, 2}, 0.0f},
      {{3, 0, 0}, 90.0f},
      {{0, 0, -1}, 180.0f},
      {{-1, 0, 0}, 180.0f + 90.0f},
      // Straight above: no direction, and atan2(0, 0) = 0 reads as 90.
      {{0, 5, 0}, 90.0f},
  };
  for (const Case& c : cases) {
    target_->SetPosition(c.target);
    Step();
    float got = follower_->TargetHeading();
    // A target on the left comes out as 90 - 180 = -90, which is the same direction as the 270 in
    // the table.
    if (got < 0.0f) got += 360.0f;
    EXPECT_NEAR(got, c.heading, 1e-3f) << c.target.x << "," << c.target.y << "," << c.target.z;
  }
}

TEST_F(HeadingFollowerTest, TheNeedleSwingsTowardsTheTargetAndTurnsAboutItsZ) {
  target_->SetPosition({3, 0, 0});
  // Ten seconds at 60 frames each, enough for the default spring to come within a degree of 90.
  Step(600);
  EXPECT_NEAR(follower_->Heading(), 90.0f, 1.0f);
  Vector3 up = follower_->GetTransform()->LocalRotation() * Vector3::Up();
  // A quarter turn about z lays the up vector along x; any turn about another axis would give it a
  // z part.
  EXPECT_NEAR(std::fabs(up.x), 1.0f, 0.02f);
  EXPECT_NEAR(up.z, 0.0f, 1e-4f);
}

TEST_F(HeadingFollowerTest, DampingIsTheFractionOfTheSpeedLostPerSecond) {
  follower_->SetStiffness(0.0f);  // no pull: only the damping acts
  target_->SetPosition({0, 0, 1});
  follower_->SetAngularVelocity(50.0f);
  Step(60);
  // One second at the default damping of 0.9 keeps a tenth of the speed: 50 x 0.1 = 5.
  EXPECT_NEAR(follower_->AngularVelocity(), 5.0f, 0.01f);
  follower_->SetDamping(1.0f);
  follower_->SetAngularVelocity(50.0f);
  float heading = follower_->Heading();
  Step(10);
  // With damping 1 the factor is 0, and it is applied before the speed is added to the heading, so
  // the needle does not move at all.
  EXPECT_EQ(follower_->AngularVelocity(), 0.0f);
  EXPECT_FLOAT_EQ(follower_->Heading(), heading);
}

// Update returns before the spring step when the target is missing, so the heading keeps its
// initial 0.
TEST_F(HeadingFollowerTest, WithoutATargetItLogsOnceAndStays) {
  follower_->SetTarget(nullptr);
  Step(3);
  EXPECT_EQ(follower_->Heading(), 0.0f);
  EXPECT_TRUE(Logged().Contains("no target or reference"));
}

}  // namespace
}  // namespace cindral
