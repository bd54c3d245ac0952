// Following another object, exactly or at a kept offset.
#include "game/scenefx/motion/TransformFollower.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The target starts at (1, 0, 0) and the follower two units above it, so a captured offset is (0,
// 2, 0).
class TransformFollowerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    target_ = engine::GameObject::Create("Boat")->GetTransform();
    target_->SetPosition(Vector3(1, 0, 0));
    follower_object_ = engine::GameObject::Create("Flag");
    follower_object_->GetTransform()->SetPosition(Vector3(1, 2, 0));
    follower_ = follower_object_->AddComponent<TransformFollower>();
    follower_->SetTarget(target_);
  }
  Vector3 Position() const { return follower_object_->GetTransform()->Position(); }

  engine::Transform* target_ = nullptr;
  engine::GameObject* follower_object_ = nullptr;
  TransformFollower* follower_ = nullptr;
};

TEST_F(TransformFollowerTest, AKeptOffsetStaysInWorldSpaceWhileTheRotationFollows) {
  follower_->SetKeepOffset(true);
  // This first frame captures the offset, so it has to run before the target moves.
  Step();
  target_->SetPosition(Vector3(5, 0, 0));
  target_->SetRotation(Quaternion::Euler(0, 0, 90));
  Step();
  // (5, 0, 0) + (0, 2, 0) = (5, 2, 0). An offset that turned with the target would point along -x
  // after the 90 degrees and put the follower at (3, 0, 0).
  EXPECT_NEAR(Vector3::Distance(Position(), Vector3(5, 2, 0)), 0.0f, 1e-5f) << "no orbit";
  Quaternion rotation = follower_object_->GetTransform()->Rotation();
  EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 0, 90)), 0.0f, 1e-3f);
}

TEST_F(TransformFollowerTest, WithoutAKeptOffsetItSitsOnTheTarget) {
  // With rotation following off, the target's 45 degree turn below must leave the follower
  // unrotated.
  follower_->SetFollowRotation(false);
  Step();
  target_->SetRotation(Quaternion::Euler(0, 45, 0));
  Step();
  EXPECT_NEAR(Vector3::Distance(Position(), Vector3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(follower_object_->GetTransform()->Rotation(), Quaternion()), 0.0f,
              1e-3f);
}

TEST_F(TransformFollowerTest, ALostTargetStopsItAndANewOneGetsAFreshOffset) {
  follower_->SetKeepOffset(true);
  Step();
  ASSERT_TRUE(follower_->OffsetCaptured());
  // The destroyed target reads as null in the next Follow, which clears the captured flag and
  // leaves the follower where it was.
  engine::DestroyImmediate(target_->GetGameObject());
  Step();
  EXPECT_FALSE(follower_->OffsetCaptured());
  EXPECT_NEAR(Vector3::Distance(Position(), Vector3(1, 2, 0)), 0.0f, 1e-5f);
  engine::Transform* other = engine::GameObject::Create("Buoy")->GetTransform();
  other->SetPosition(Vector3(0, 0, 10));
  follower_->SetTarget(other);
  // Captures (1, 2, 0) - (0, 0, 10) = (1, 2, -10), so the follower does not jump. With the target
  // at z = 20 it then lands on (1, 2, 10).
  Step();
  other->SetPosition(Vector3(0, 0, 20));
  Step();
  EXPECT_NEAR(Vector3::Distance(Position(), Vector3(1, 2, 10)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace cindral
