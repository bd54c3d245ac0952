/*
 * Drives the camera through whole frames against several kinds of face limits and checks that its
 * pose stays in bounds. The flick tests build a face with Enter, set its ranges, call Start and
 * then write the driver's angular velocity directly instead of sending touches. The order matters,
 * since Start records the view direction that later angles are measured from. Range and cone
 * bounds carry half a degree of slack, and a lower bound after a flick shows that the camera
 * really reached the limit. Other tests cover entry poses, moves within a face, inertia, focus,
 * exit points and zones.
 */
#include "game/camera/CameraLimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/math/Mathf.h"
#include "game/camera/CameraLimitsFixed.h"
#include "game/camera/CameraLimitsOutwardPitch.h"
#include "game/camera/CameraLimitsOutwardPitchAndYaw.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraLimitsPitchAndRadial.h"
#include "game/camera/CameraLimitsPitchAndYaw.h"
#include "game/camera/CameraLimitsRadial.h"
#include "game/camera/CameraTestSupport.h"

namespace cindral {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Measures the angle between the direction and its own level projection, positive when looking
// down: (0, -1, 1) gives 45 and (0, 1, 1) gives -45.
float PitchDownOf(const Vector3& forward) {
  Vector3 flat(forward.x, 0.0f, forward.z);
  float angle = Vector3::Angle(forward, flat);
  return forward.y < 0.0f ? angle : -angle;
}

// Both directions are flattened first, so pitch has no effect on the heading.
float HeadingOf(const Vector3& forward, const Vector3& reference) {
  return Vector3::SignedAngle(Vector3(reference.x, 0, reference.z),
                              Vector3(forward.x, 0, forward.z), Vector3::Up());
}

// The camera sits at a face whose limits are of one kind; a flick sets a large angular
// velocity and every frame after must keep the camera inside that kind's bounds.
class CameraLimitsTest : public testing::CameraTest {
 protected:
  // Builds the face without making it current, which leaves room to set ranges or turn the view
  // before Start. The cast relies on FocusSettings returning the Limits component that MakeFace
  // put on the view.
  template <class Limits>
  Limits* Enter(const Vector3& view_offset = {0, 0, -10}) {
    Face* face = MakeFace<Limits>("Face", {0, 0, 0}, view_offset);
    // One frame lets the new objects wake before their limits are used.
    Step();
    face_ = face;
    return static_cast<Limits*>(face->FocusSettings());
  }

  // Call this after any change to the view's rotation, because the reference direction is read
  // here once.
  void Start() {
    ASSERT_TRUE(controller_->SetCurrentFace(face_->GetGameObject()));
    view_forward_ = face_->ViewCamera()->GetTransform()->Forward();
  }

  // Flicks and checks the bound on every frame for two seconds.
  void FlickAndHold(Vector2 rates, const std::function<void()>& check) {
    driver_->LimitsState()->angular_velocity = rates;
    for (int i = 0; i < 120; ++i) {
      Step();
      check();
      // Stops at the first bad frame instead of repeating the failure up to 120 times. An earlier
      // failure in the same test also counts, so a later flick then ends after one frame.
      if (::testing::Test::HasFailure()) return;
    }
  }

  Vector3 Forward() const { return driver_->GetTransform()->Forward(); }

  Face* face_ = nullptr;
  Vector3 view_forward_;
};

// At 60 frames a second, 600 degrees per second is 10 degrees a frame, so the flick would leave
// the range almost at once if nothing held it. The pivot is at the origin, which makes the
// position's magnitude the orbit radius.
TEST_F(CameraLimitsTest, PitchHoldsTheCameraOnTheLimitAndOnTheSphere) {
  auto* limits = Enter<CameraLimitsPitch>();
  limits->SetPitchRange(-10.0f, 10.0f);
  Start();
  FlickAndHold({0.0f, 600.0f}, [&] {
    EXPECT_LE(PitchDownOf(Forward()), 10.5f);
    EXPECT_NEAR(driver_->GetTransform()->Position().Magnitude(), 10.0f, 0.2f);
  });
  EXPECT_GT(PitchDownOf(Forward()), 9.0f);  // it did go up to the limit
  // This flick starts from the upper limit, so the camera has the whole 20 degree range to cross
  // before the lower one stops it.
  FlickAndHold({0.0f, -600.0f}, [&] { EXPECT_GE(PitchDownOf(Forward()), -10.5f); });
}

TEST_F(CameraLimitsTest, PitchAndYawHoldsTheHeading) {
  auto* limits = Enter<CameraLimitsPitchAndYaw>();
  limits->SetYawRange(-20.0f, 20.0f);
  Start();
  FlickAndHold({600.0f, 0.0f},
               [&] { EXPECT_LE(Mathf::Abs(HeadingOf(Forward(), view_forward_)), 20.5f); });
  // Without this lower bound a camera that never turned would pass too.
  EXPECT_GT(Mathf::Abs(HeadingOf(Forward(), view_forward_)), 19.0f);
  FlickAndHold({-600.0f, 0.0f},
               [&] { EXPECT_LE(Mathf::Abs(HeadingOf(Forward(), view_forward_)), 20.5f); });
}

TEST_F(CameraLimitsTest, PitchAndRadialHoldsTheCone) {
  auto* limits = Enter<CameraLimitsPitchAndRadial>();
  limits->SetConeAngle(25.0f);
  Start();
  // The cone is measured as the full angle between the two directions, not as a heading.
  FlickAndHold({600.0f, 0.0f}, [&] { EXPECT_LE(Vector3::Angle(Forward(), view_forward_), 25.5f); });
  EXPECT_GT(Vector3::Angle(Forward(), view_forward_), 24.0f);
}

TEST_F(CameraLimitsTest, RadialHoldsTheCone) {
  auto* limits = Enter<CameraLimitsRadial>();
  limits->SetConeAngle(30.0f);
  Start();
  // Both axes move at once, about 500 degrees per second combined, so clamping each axis to 30 on
  // its own would let the diagonal leave the cone.
  FlickAndHold({400.0f, 300.0f},
               [&] { EXPECT_LE(Vector3::Angle(Forward(), view_forward_), 30.5f); });
  EXPECT_GT(Vector3::Angle(Forward(), view_forward_), 29.0f);
}

TEST_F(CameraLimitsTest, OutwardPitchLooksAwayFromThePivotWithinItsRange) {
  // The view looks away from its parent: the camera stands on the sphere looking out.
  auto* limits = Enter<CameraLimitsOutwardPitch>({0, 0, 10});
  limits->SetPitchRange(-30.0f, 30.0f);
  // MakeFace aims the view back at the pivot. The identity rotation turns it to +z, away from the
  // pivot, and has to be set before Start reads the forward direction.
  face_->ViewCamera()->GetTransform()->SetRotation(Quaternion::Identity());
  Start();
  // The dot product bound of 0.95 allows about 18 degrees between the view direction and the line
  // out from the pivot.
  FlickAndHold({0.0f, 600.0f}, [&] {
    EXPECT_LE(Mathf::Abs(PitchDownOf(Forward())), 30.5f);
    // Looking out: the pivot is behind.
    EXPECT_GT(Vector3::Dot(Forward(), driver_->GetTransform()->Position().Normalized()), 0.95f);
  });
  EXPECT_GT(Mathf::Abs(PitchDownOf(Forward())), 29.0f);
}

TEST_F(CameraLimitsTest, OutwardPitchAndYawHoldsTheHeading) {
  auto* limits = Enter<CameraLimitsOutwardPitchAndYaw>({0, 0, 10});
  limits->SetYawRange(-30.0f, 30.0f);
  face_->ViewCamera()->GetTransform()->SetRotation(Quaternion::Identity());
  Start();
  view_forward_ = Vector3::Forward();
  FlickAndHold({600.0f, 0.0f},
               [&] { EXPECT_LE(Mathf::Abs(HeadingOf(Forward(), view_forward_)), 30.5f); });
  EXPECT_GT(Mathf::Abs(HeadingOf(Forward(), view_forward_)), 29.0f);
}

// Both outward kinds enter on the sphere facing out: toward the point ahead of the view when
// asked to and allowed, else the given way (a plain entry) or through the camera's place
// (keeping the heading).
TEST_F(CameraLimitsTest, OutwardKindsEnterFacingTheirPointTheGivenWayOrThroughTheCamera) {
  struct Case {
    bool look_at_point, use_default_look, keep_heading;
    // Index into the facings array below.
    int facing;  // 0 the point, 1 the given way, 2 through the camera
  };
  // The point wins only when both the limits' flag and the caller's flag are true. In the other
  // rows keep_heading decides between the given way and the line through the camera.
  const Case cases[] = {
      {true, true, false, 0}, {true, false, false, 1}, {false, true, false, 1},
      {true, true, true, 0},  {true, false, true, 2},  {false, true, true, 2},
  };
  auto check = [&](auto* limits) {
    // The view woke 10 out on +z looking back at the pivot: its point lies 9 out on +z.
    face_->ViewCamera()->GetTransform()->SetRotation(Quaternion::Identity());
    const Vector3 pivot = limits->Pivot()->Position();
    const Quaternion given = Quaternion::Euler(0, 20, 0);
    const Vector3 camera = pivot + Vector3(3, 0, 4);
    // The three candidates have clearly different headings of 0, 20 and about 37 degrees, so a
    // wrong choice cannot pass by chance. The last one is (0.6, 0, 0.8).
    const Vector3 facings[] = {Vector3::Forward(), given * Vector3::Forward(),
                               Vector3(3, 0, 4).Normalized()};
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.look_at_point << c.use_default_look << c.keep_heading);
      limits->SetLookAtPointOnEntry(c.look_at_point);
      // Both values are inputs and outputs of the entry call, so each case starts again from fresh
      // copies.
      Vector3 position = camera;
      Quaternion rotation = given;
      if (c.keep_heading) {
        limits->GetEntryPoseKeepingHeading(position, rotation, c.use_default_look);
      } else {
        limits->GetEntryPose(position, rotation, c.use_default_look);
      }
      const Vector3& facing = facings[c.facing];
      EXPECT_LT(Vector3::Distance(rotation * Vector3::Forward(), facing), 1e-4f);
      // The camera starts 5 from the pivot and must end at the limits' radius along its facing.
      // With a radius of 10, the third facing gives pivot + (6, 0, 8).
      EXPECT_LT(Vector3::Distance(position, pivot + facing * limits->Radius()), 1e-3f);
    }
  };
  // Enter runs before the body of check and replaces face_, so check turns the view that belongs
  // to the limits it was given.
  check(Enter<CameraLimitsOutwardPitch>({0, 0, 10}));
  check(Enter<CameraLimitsOutwardPitchAndYaw>({0, 0, 10}));
}

TEST_F(CameraLimitsTest, FixedHoldsTheViewPose) {
  Enter<CameraLimitsFixed>();
  Start();
  // A drag zeroes the velocity; a flick set from outside still cannot turn the camera.
  Vector3 view = face_->ViewCamera()->GetTransform()->Position();
  FlickAndHold({600.0f, 600.0f}, [&] {
    EXPECT_LT(Vector3::Distance(driver_->GetTransform()->Position(), view), 1e-3f);
    EXPECT_LT(Vector3::Angle(Forward(), view_forward_), 0.1f);
  });
}

// Falling from 100 to 1 in 60 frames at an even rate means keeping about 0.926 of the velocity
// each frame.
TEST_F(CameraLimitsTest, InertiaFallsToOnePercentWithinASecond) {
  Enter<CameraLimitsPitch>();
  Start();
  driver_->LimitsState()->angular_velocity = Vector2(100.0f, 0.0f);
  Step(60);
  EXPECT_NEAR(driver_->LimitsState()->angular_velocity.x, 1.0f, 0.05f);
}

TEST_F(CameraLimitsTest, WithinFaceMoveOfPitchArrivesOnceBothAnglesAreClose) {
  auto* limits = Enter<CameraLimitsPitch>();
  Start();
  // Seen from above and to the side of the pivot.
  Vector3 target(5, 5, -5);
  bool arrived = false;
  controller_->MoveCameraWithinFace(nullptr, nullptr);  // no target: nothing happens
  EXPECT_TRUE(driver_->IsIdle());
  engine::GameObject* point = engine::GameObject::CreateIn(scene_, "Point");
  point->GetTransform()->SetPosition(target);
  controller_->MoveCameraWithinFace(point->GetTransform(), [&arrived] { arrived = true; });
  EXPECT_TRUE(driver_->IsMovingWithinFace());
  // A single frame must not finish the move, which shows that it is eased and not a jump.
  Step();
  EXPECT_FALSE(arrived);
  ASSERT_TRUE(StepUntil([&] { return arrived; }, 600));
  Vector3 wanted = (Vector3::Zero() - target).Normalized();
  EXPECT_LT(Vector3::Angle(Forward(), wanted), 2.0f);
  // The target is about 8.7 from the pivot, yet the camera ends at the orbit radius: the point
  // sets the direction, not the distance.
  EXPECT_NEAR(driver_->GetTransform()->Position().Magnitude(), limits->Radius(), 1e-3f);
}

TEST_F(CameraLimitsTest, AKindWithoutItsOwnWithinFaceStepArrivesAtOnce) {
  Enter<CameraLimitsFixed>();
  Start();
  engine::GameObject* point = engine::GameObject::CreateIn(scene_, "Point");
  bool arrived = false;
  // The callback must still run for such a kind, or a caller waiting on it would hang.
  controller_->MoveCameraWithinFace(point->GetTransform(), [&arrived] { arrived = true; });
  Step();
  EXPECT_TRUE(arrived);
}

TEST_F(CameraLimitsTest, FocusDistanceAndFocusPermission) {
  auto* limits = Enter<CameraLimitsPitch>();
  // With no distance set, the result is the view's 10 units from the pivot.
  EXPECT_FLOAT_EQ(limits->GetFocusDistance(), 10.0f);
  limits->SetFocusDistance(2.5f);
  EXPECT_FLOAT_EQ(limits->GetFocusDistance(), 2.5f);

  EXPECT_TRUE(limits->IsFocusEnabled());
  limits->SetFocusAmount(0.0f);
  EXPECT_FALSE(limits->IsFocusEnabled());
  // Restoring the amount leaves the depth of field level as the only reason for the refusals
  // below.
  limits->SetFocusAmount(1.0f);
  limits->SetNoFocusAtLowDepthOfField(true);
  GraphicsQualitySettings::Current().depth_of_field_level = DepthOfFieldLevel::kLow;
  EXPECT_FALSE(limits->IsFocusEnabled());
  GraphicsQualitySettings::Current().depth_of_field_level = DepthOfFieldLevel::kOff;
  EXPECT_FALSE(limits->IsFocusEnabled());
}

TEST_F(CameraLimitsTest, ExitPointIsUsedOnlyWhenNearerAndOnTheTargetsSide) {
  auto* limits = Enter<CameraLimitsPitch>();
  engine::GameObject* exit = engine::GameObject::CreateIn(scene_, "Exit");
  limits->SetExitPoint(exit->GetTransform());
  engine::GameObject* camera = engine::GameObject::CreateIn(scene_, "Probe");
  camera->GetTransform()->SetPosition({0, 0, -10});
  Vector3 target(0, 0, 10);
  Vector3 point;

  // The point is about 10.2 from the camera, against 20 for the target.
  exit->GetTransform()->SetPosition({0, 2, 0});  // nearer, on the target's side
  EXPECT_TRUE(limits->GetExitPoint(camera->GetTransform(), point, target, Quaternion::Identity()));
  EXPECT_EQ(point, Vector3(0, 2, 0));

  // At about 11.2 from the camera this is still less than the 20 to the target, so being near is
  // not enough.
  exit->GetTransform()->SetPosition({0, 5, -20});  // behind the camera
  EXPECT_FALSE(limits->GetExitPoint(camera->GetTransform(), point, target, Quaternion::Identity()));
  limits->SetAlwaysUseExitPoint(true);
  EXPECT_TRUE(limits->GetExitPoint(camera->GetTransform(), point, target, Quaternion::Identity()));
  // The exit angle still applies when the point is set to be used always.
  limits->SetExitAngle(90.0f);
  EXPECT_FALSE(limits->GetExitPoint(camera->GetTransform(), point, target, Quaternion::Identity()));
}

// The box spans -2 to 2 on each axis around the origin, so (1, 1, 1) is inside and (5, 0, 0) is 3
// units past a side.
TEST_F(CameraLimitsTest, ZonesContainByTheRayTest) {
  engine::GameObject* zone = engine::GameObject::CreateIn(scene_, "Zone");
  auto* box = zone->AddComponent<engine::BoxCollider>();
  box->SetSize({4, 4, 4});
  EXPECT_TRUE(CameraLimits::ZoneContains(box, {1, 1, 1}));
  EXPECT_FALSE(CameraLimits::ZoneContains(box, {5, 0, 0}));
}

}  // namespace
}  // namespace cindral
