/*
 * Checks the sky quad in two situations: with no main camera it must stay put, and with one it
 * must take its place, scale and facing from the camera in a single frame.
 */
#include "game/scenefx/views/SkyboxFollow.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Vector3;

class SkyboxFollowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    sky_ = engine::GameObject::Create("Sky")->AddComponent<SkyboxFollow>();
    sky_->SetDistance(10.0f);
    sky_->SetSizeScale(0.01f);
    sky_->SetSize({200.0f, 100.0f});
    sky_->SetRotation({0, 90, 0});
    // Away from the origin, so that a quad left alone differs from one placed around a zero
    // position.
    sky_->GetTransform()->SetPosition({5, 5, 5});
  }

  static float Gap(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

  SkyboxFollow* sky_ = nullptr;
};

TEST_F(SkyboxFollowTest, WithoutAMainCameraTheQuadWaitsWhereItIs) {
  Step(3);
  EXPECT_EQ(sky_->GetTransform()->Position(), Vector3(5, 5, 5));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SkyboxFollowTest, TheQuadKeepsItsDirectionDistanceAndApparentSize) {
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  // The tag is what makes this camera the main one.
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  eye->GetTransform()->SetPosition({1, 2, 3});
  sky_->SetFaceBack(true);
  Step();
  engine::Transform* t = sky_->GetTransform();
  // A yaw of 90 degrees turns +z into +x, so 10 units from (1, 2, 3) is (11, 2, 3).
  EXPECT_LT(Gap(t->Position(), Vector3(11, 2, 3)), 1e-4f);
  // Width 200 * 0.01 * 10 = 20.
  EXPECT_LT(Gap(t->LocalScale(), Vector3(20, 10, 0.1f)), 1e-4f);
  EXPECT_LT(Gap(t->Forward(), Vector3(-1, 0, 0)), 1e-4f);  // turned to face the camera
}

}  // namespace
}  // namespace cindral
