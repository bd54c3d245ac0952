/*
 * Checks that the look-at turns gradually, arrives, and rests when it has nothing to face. The
 * head stays at the origin with no rotation, looking along +z, and the tests move or remove the
 * target.
 */
#include "game/scenefx/motion/SmoothLookAt.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Vector3;

class SmoothLookAtTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    target_ = engine::GameObject::Create("Target")->GetTransform();
    look_ = engine::GameObject::Create("Head")->AddComponent<SmoothLookAt>();
    look_->SetTarget(target_);
    // This sets the look-at's up direction; it is not the fixture method of the same name.
    look_->SetUp(Vector3(0, 1, 0));
  }

  engine::Transform* target_ = nullptr;
  SmoothLookAt* look_ = nullptr;
};

TEST_F(SmoothLookAtTest, TurnsSmoothlyUntilItFacesItsTarget) {
  target_->SetPosition({5, 0, 0});
  Step();
  Vector3 forward = look_->GetTransform()->Forward();
  // The full turn is 90 degrees, from +z to +x. Parts along both axes show that one frame covers
  // some of it but not all.
  EXPECT_GT(forward.x, 0.05f);  // on its way
  EXPECT_GT(forward.z, 0.5f);
  Step(120);
  EXPECT_NEAR(look_->GetTransform()->Forward().x, 1.0f, 1e-3f);
}

TEST_F(SmoothLookAtTest, ATargetInItsOwnPlaceOrNoneLeavesItAlone) {
  // Half of the 0.001 distance below which the look-at does not turn.
  target_->SetPosition({0.0005f, 0, 0});
  Step(10);
  EXPECT_EQ(look_->GetTransform()->Rotation(), engine::Quaternion::Identity());
  look_->SetTarget(nullptr);
  Step();
  EXPECT_EQ(look_->GetTransform()->Rotation(), engine::Quaternion::Identity());
}

}  // namespace
}  // namespace cindral
