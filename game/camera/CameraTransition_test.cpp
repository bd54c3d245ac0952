/*
 * Tests camera moves between two faces joined by a path, driven frame by frame through the
 * controller. The fixture builds the faces and the curve and makes the first face current; most
 * tests then focus the second face and watch the driver and the transition until the move ends.
 * Others call the path or the transition directly to check distances and scaled settings.
 */
#include "game/camera/CameraTransition.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"
#include "game/camera/CameraLimits.h"
#include "game/camera/CameraPath.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/CameraTransitionSettings.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Two faces side by side; the first lists a camera path to the second that swings high above
// the straight line between them.
class CameraTransitionTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    from_ = MakeFace("From", {0, 0, 0}, {0, 0, -10});
    to_ = MakeFace("To", {20, 0, 0}, {0, 0, -6});
    GameObject* path_object = GameObject::CreateIn(scene_, "Path");
    spline_ = path_object->AddComponent<engine::Spline>();
    // The middle point at height 8 tells the curve from a straight line between its ends, which
    // would stay at or below height 1.
    spline_->SetPoints({{0, 1, -9}, {10, 8, -9}, {20, 0, -7}});
    path_ = path_object->AddComponent<CameraPath>();
    path_->SetSpline(spline_);
    PathTransition entry;
    entry.view = to_->ViewCamera();
    entry.path = path_;
    from_->FocusSettings()->PathTransitions().push_back(entry);
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(from_->GetGameObject()));
  }

  Face* from_ = nullptr;
  Face* to_ = nullptr;
  engine::Spline* spline_ = nullptr;
  CameraPath* path_ = nullptr;
};

TEST_F(CameraTransitionTest, APathFliesTheCameraToTheNextFace) {
  bool done = false;
  ASSERT_TRUE(controller_->FocusOnFace(
      to_->GetGameObject(), [&done] { done = true; }, false, nullptr, true));
  EXPECT_EQ(driver_->Mode(), CameraMode::SplineMove);
  EXPECT_EQ(transition_->State(), CameraTransition::kFollowingPath);
  float highest = 0.0f;
  bool approached = false;
  // The condition also records what happens on the way, since the state is back to idle by the
  // time the wait ends. The frame limit makes a move that never ends fail instead of hang.
  ASSERT_TRUE(StepUntil(
      [&] {
        highest = engine::Mathf::Max(highest, driver_->GetTransform()->Position().y);
        approached = approached || transition_->State() == CameraTransition::kFinalApproach;
        return driver_->IsIdle();
      },
      2000));
  EXPECT_TRUE(done);
  EXPECT_TRUE(approached);
  EXPECT_GT(highest, 5.0f);  // it followed the curve, not the straight line
  engine::Transform* view = to_->ViewCamera()->GetTransform();
  // It enters the face's sphere where the path ends, next to the view, looking at the pivot.
  Vector3 camera = driver_->GetTransform()->Position();
  Vector3 pivot = to_->FocusSettings()->Pivot()->Position();
  EXPECT_LT(Vector3::Distance(camera, view->Position()), 1.0f);
  // The distance to the pivot is checked far more tightly than the distance to the view: the
  // camera must be on the sphere, but may enter it beside the view's own position.
  EXPECT_NEAR(Vector3::Distance(camera, pivot), to_->FocusSettings()->Radius(), 1e-3f);
  EXPECT_LT(Vector3::Angle(driver_->GetTransform()->Forward(), pivot - camera), 0.5f);
  EXPECT_EQ(transition_->State(), CameraTransition::kIdle);
  EXPECT_TRUE(to_->HasCameraArrived());
}

// A camera that sits exactly on the curve's start gives the steering no direction; it must still
// set off instead of waiting there for ever.
TEST_F(CameraTransitionTest, ACameraOnThePathsStartStillSetsOff) {
  // The first point now matches the position given to the first face's view, so StepPath finds the
  // path point at zero distance and has to advance it a second time.
  spline_->SetPoints({{0, 0, -10}, {10, 8, -9}, {20, 0, -7}});
  controller_->FocusOnFaceSimple(to_->GetGameObject());
  Step(10);
  EXPECT_GT(transition_->Velocity().Magnitude(), 0.0f);
  EXPECT_TRUE(StepUntilIdle(3000));
  // RotationStep logs an error when its damped step passes the wanted rotation, and StepPath logs
  // one when the velocity turns away from the path.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0);  // no overshooting either
}

// With its single zone far from the camera, the path entry does not apply and the focus falls back
// to a plain move.
TEST_F(CameraTransitionTest, AZoneKeepsThePathToItsPlace) {
  GameObject* zone = GameObject::CreateIn(scene_, "Zone");
  zone->GetTransform()->SetPosition({50, 50, 50});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  from_->FocusSettings()->PathTransitions()[0].zones.push_back(box);
  controller_->FocusOnFaceSimple(to_->GetGameObject());
  EXPECT_EQ(driver_->Mode(), CameraMode::FocusMove);
}

TEST_F(CameraTransitionTest, TryFinishMoveEndsALooselyArrivedPathMove) {
  controller_->FocusOnFaceSimple(to_->GetGameObject());
  EXPECT_FALSE(driver_->TryFinishMove());  // far away still
  // Waits for a loose arrival: within 0.5 units, and with a dot product above 0.999, which means
  // less than about 2.6 degrees off.
  ASSERT_TRUE(StepUntil(
      [&] {
        return engine::Vector3::Distance(driver_->GetTransform()->Position(),
                                         transition_->TargetPosition()) < 0.5f &&
               Vector3::Dot(driver_->GetTransform()->Forward(),
                            transition_->TargetRotation() * Vector3::Forward()) > 0.999f;
      },
      2000));
  // The move may complete in the very frame that first meets the loose condition, and then nothing
  // is left to finish.
  if (!driver_->IsIdle()) {
    EXPECT_TRUE(driver_->TryFinishMove());
    EXPECT_TRUE(driver_->IsIdle());
  }
}

// Distance is measured from the curve's start and DistanceToEnd along the direction of travel, so
// a reversed path begins with both equal to the full length.
TEST_F(CameraTransitionTest, AReversedPathStartsAtItsEnd) {
  path_->StartReversed(false);
  EXPECT_TRUE(path_->IsReversed());
  EXPECT_FLOAT_EQ(path_->Distance(), spline_->Length());
  EXPECT_FLOAT_EQ(path_->DistanceToEnd(), spline_->Length());
  path_->StartForward(true);
  EXPECT_FLOAT_EQ(path_->DistanceToEnd(), spline_->Length());
  EXPECT_TRUE(path_->LookBack());
}

// Remap by 10 turns the default speed of 30 into 300 and the acceleration of 20 into 200, while
// the turn rate, an angle per second, stays at 360.
TEST_F(CameraTransitionTest, SettingsScaleWithTheSpaceAndASettingsAssetOverridesThem) {
  transition_->Begin(path_, to_->ViewCamera(), 1.0f);
  transition_->Remap([](const Vector3& p) { return p * 10.0f; },
                     [](const engine::Quaternion& q) { return q; }, 10.0f);
  EXPECT_FLOAT_EQ(transition_->MaxSpeed(), 300.0f);
  EXPECT_FLOAT_EQ(transition_->Acceleration(), 200.0f);
  EXPECT_FLOAT_EQ(transition_->VelocityTurnRate(), 360.0f);
  // Without this reset the factor of 10 would carry over into the values checked below.
  transition_->ResetSpaceScale();

  CameraTransitionSettings settings;
  settings.max_speed = 5.0f;
  settings.angular_ramp_time = 8.0f;
  path_->SetSettings(&settings);
  transition_->SetSpeedFactor(2.0f);
  // The asset's speed of 5 is doubled, while its ramp time of 8 seconds is halved because it is a
  // duration.
  EXPECT_FLOAT_EQ(transition_->MaxSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(transition_->AngularRampTime(), 4.0f);
  EXPECT_FLOAT_EQ(transition_->Acceleration(), 40.0f);  // the asset's default, doubled
  // The asset lives on this test's stack, so the path lets go of it before it is destroyed.
  path_->SetSettings(nullptr);
}

}  // namespace
}  // namespace cindral
