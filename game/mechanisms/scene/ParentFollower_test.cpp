// The follower that swings behind its parent: it lags and settles, stops after its duration,
// restarts, snaps, stretches with its scale, and stops without a parent.
#include "game/mechanisms/scene/ParentFollower.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Vector3;

class ParentFollowerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = MakeScene();
    parent_ = engine::GameObject::CreateIn(scene_, "Cage")->GetTransform();
    engine::GameObject* weight = engine::GameObject::Create("Weight", parent_);
    // The offset has to be set before the first step, because the follower records it once as its
    // rest.
    weight->GetTransform()->SetLocalPosition({0, -1, 0});
    follower_ = weight->AddComponent<ParentFollower>();
    Step();
  }
  // This includes the rest offset, so a settled follower gives (0, -1, 0) and not zero.
  Vector3 Lag() const { return follower_->GetTransform()->Position() - parent_->Position(); }

  engine::Scene* scene_ = nullptr;
  engine::Transform* parent_ = nullptr;
  ParentFollower* follower_ = nullptr;
};

TEST_F(ParentFollowerTest, ItLagsBehindAMoveAndSettlesAtItsRestOffset) {
  parent_->SetPosition({1, 0, 0});
  Step();
  EXPECT_LT(follower_->GetTransform()->Position().x, 0.5f) << "it swings behind";
  // The spring is still being simulated here, hence the tolerance; the exact comparison further
  // down holds because the end of the duration puts the follower on its target.
  Step(200);
  EXPECT_LT((Lag() - Vector3(0, -1, 0)).Magnitude(), 0.02f) << "nearly still";
  Step(200);
  EXPECT_EQ(Lag(), Vector3(0, -1, 0)) << "settled exactly once its duration passed";
}

TEST_F(ParentFollowerTest, AfterItsDurationItRestsDisabledUntilRestarted) {
  follower_->SetDuration(1.0f);
  ASSERT_TRUE(StepUntil([this] { return !follower_->Enabled(); }, 120));
  // While disabled, the follower is carried along as an ordinary child, but its simulated position
  // stays where it came to rest, at x = 0.
  parent_->SetPosition({2, 0, 0});
  Step();
  EXPECT_NEAR(Lag().x, 0.0f, 1e-5f) << "asleep, it moves rigidly with its parent";
  follower_->ResetAndEnable();
  EXPECT_FLOAT_EQ(follower_->Elapsed(), 0.0f);
  parent_->SetPosition({3, 0, 0});
  Step();
  // With the parent now at x = 3 and the simulated position starting from 0, the lag begins near
  // -3.
  EXPECT_LT(Lag().x, -0.5f) << "awake, it swings again";
  EXPECT_TRUE(follower_->Enabled());
}

TEST_F(ParentFollowerTest, ScaleStretchesTheLagAndSnapPlacesItAtRest) {
  float lags[2] = {0, 0};
  const float scales[2] = {1.0f, 0.5f};
  for (int i = 0; i < 2; ++i) {
    // Snapping clears the velocity and the lag of the previous pass, so both scales are measured
    // from the same start.
    follower_->SnapToParent({0, -1, 0});
    follower_->SetScale(scales[i]);
    parent_->SetPosition(parent_->Position() + Vector3(1, 0, 0));
    Step();
    lags[i] = Lag().x;
  }
  EXPECT_NEAR(lags[1], lags[0] * 0.5f, 0.05f);
  // The scale is still 0.5, but snapping writes the position directly and the offset arrives
  // unscaled.
  follower_->SnapToParent({0.5f, 0, 0});
  EXPECT_EQ(Lag(), Vector3(0.5f, 0, 0));
}

TEST_F(ParentFollowerTest, WithoutAParentItLogsOnceAndStops) {
  follower_->GetTransform()->SetParent(nullptr);
  follower_->ResetAndEnable();
  Step();
  // The second restart meets the missing parent again; the follower stops again without a second
  // error.
  follower_->ResetAndEnable();
  Step();
  EXPECT_FALSE(follower_->Enabled());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
