// The marker moved by the drive its owner writes: how far it goes, how the drive eases off, the
// sphere it may keep to, and a drive that is not a number.
#include "game/mechanisms/scene/GizmoMarker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Vector3;

class GizmoMarkerTest : public engine::testing::EngineTest {
 protected:
  // The marker is placed at (0, 0, 1) before the first step, so every test starts with that
  // position already taken up as its Offset().
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = MakeScene();
    marker_ = engine::GameObject::CreateIn(scene_, "Ball")->AddComponent<GizmoMarker>();
    marker_->GetTransform()->SetPosition({0, 0, 1});
    Step(1, 0.125f);
  }
  engine::Scene* scene_ = nullptr;
  GizmoMarker* marker_ = nullptr;
};

TEST_F(GizmoMarkerTest, ItMovesByTheDrivePerSecondAndRemembersWhereItWas) {
  EXPECT_EQ(marker_->Offset(), Vector3(0, 0, 1)) << "no movement before the first drive";
  // With no damping the drive stays at 2, so both steps move the marker 2 * 0.125 = 0.25.
  marker_->SetDamping(0.0f);
  marker_->SetDriveVector({2, 0, 0});
  Step(1, 0.125f);
  EXPECT_NEAR(marker_->GetPosition().x, 0.25f, 1e-5f);
  // Offset() trails by one step: it still gives the place the marker held before this move.
  EXPECT_EQ(marker_->Offset(), Vector3(0, 0, 1));
  Step(1, 0.125f);
  EXPECT_NEAR(marker_->GetPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR((marker_->GetPosition() - marker_->Offset()).Magnitude(), 0.25f, 1e-5f);
}

TEST_F(GizmoMarkerTest, UnrenewedTheDriveEasesOffAndTheSpeedIsCapped) {
  marker_->SetDamping(0.75f);  // a quarter left after a second
  marker_->SetDriveVector({4, 0, 0});
  // Eight steps of 0.125 make one second, and 4 * (1 - 0.75) leaves 1.
  Step(8, 0.125f);
  EXPECT_NEAR(marker_->DriveVector().x, 1.0f, 1e-4f);
  marker_->SetMaxSpeed(1.0f);
  marker_->SetDriveVector({100, 0, 0});
  float before = marker_->GetPosition().x;
  // Capped at 1 per second, a step of 0.125 covers 0.125; a drive of 100 would otherwise carry it
  // many units.
  Step(1, 0.125f);
  EXPECT_NEAR(marker_->GetPosition().x - before, 0.125f, 1e-5f);
}

TEST_F(GizmoMarkerTest, WithAnAnchorItKeepsToItsSphere) {
  engine::Transform* globe = engine::GameObject::CreateIn(scene_, "Globe")->GetTransform();
  marker_->SetAnchor(globe, 1.0f);
  marker_->SetDamping(0.0f);
  marker_->SetDriveVector({3, 0, 0});
  // A straight path at 3 per second would leave the sphere at once, so the radius is checked after
  // every step, not just at the end.
  for (int i = 0; i < 10; ++i) {
    Step(1, 0.125f);
    ASSERT_NEAR(marker_->GetPosition().Magnitude(), 1.0f, 1e-4f);
  }
  // Staying on the sphere would also hold for a marker that never moved; this shows that it
  // travelled.
  EXPECT_GT(marker_->GetPosition().x, 0.5f);
}

TEST_F(GizmoMarkerTest, ANonFiniteDriveIsRefusedOnce) {
  marker_->SetDriveVector({1, 0, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is tried in two different components, yet only one error is logged and the earlier drive
  // survives both calls.
  marker_->SetDriveVector({nan, 0, 0});
  marker_->SetDriveVector({0, nan, 0});
  EXPECT_EQ(marker_->DriveVector(), Vector3(1, 0, 0));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
  Step(1, 0.125f);
  EXPECT_TRUE(std::isfinite(marker_->GetPosition().x));
}

}  // namespace
}  // namespace cindral
