#include "game/puzzles/families/RotationDrag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

namespace cindral {
namespace {

constexpr int kAxis = RotationDrag::kAxisPlane;
constexpr int kView = RotationDrag::kViewPlane;

struct ModeCase {
  int plane_mode;
  int previous;
  bool collider_missed;
  float ray_dot_axis;
  int expected;
};

TEST(RotationDrag, ChoosesThePlaneByModeColliderAndViewingAngle) {
  const ModeCase cases[] = {
      {0, kAxis, false, 0.9f, kAxis},   // looking along the axis
      {0, kAxis, false, -0.4f, kAxis},  // the threshold itself is the axis plane
      {0, kAxis, false, 0.39f, kView},  // looking across the axis
      {0, kAxis, true, 1.0f, kView},    // the plane collider was missed
      {1, kView, true, 0.0f, kAxis},   {2, kAxis, false, 1.0f, kView},
      {7, kView, false, 1.0f, kView},  // unknown modes keep the previous plane
      {-1, kAxis, false, 0.0f, kAxis},
  };
  for (const ModeCase& c : cases) {
    EXPECT_EQ(RotationDrag::ChooseDragMode(c.plane_mode, c.previous, c.collider_missed,
                                           c.ray_dot_axis, 0.4f),
              c.expected)
        << "mode " << c.plane_mode << " dot " << c.ray_dot_axis;
  }
}

TEST(RotationDrag, AxisPlaneCatchesUpWithTheFingerAtMostAQuarterTurnPerStep) {
  const Vector3 axis = Vector3::Forward();
  const Vector3 grabbed(1, 0, 0);
  // A quarter turn ahead, positive about the axis.
  EXPECT_NEAR(RotationDrag::AxisPlaneVelocity(Vector3(0, 2, 0), Vector3::Zero(), axis, grabbed,
                                              axis, 0.02f),
              90.0f / 0.02f, 0.5f);
  // The other way round.
  EXPECT_NEAR(RotationDrag::AxisPlaneVelocity(Vector3(0, -1, 0), Vector3::Zero(), axis, grabbed,
                                              axis, 0.5f),
              -180.0f, 1e-3f);
  // Behind the grabbed point: clamped to a quarter turn.
  EXPECT_NEAR(std::fabs(RotationDrag::AxisPlaneVelocity(Vector3(-1, 0.001f, 0), Vector3::Zero(),
                                                        axis, grabbed, axis, 1.0f)),
              90.0f, 1e-3f);
  // On the grabbed point: no turn.
  EXPECT_NEAR(
      RotationDrag::AxisPlaneVelocity(Vector3(3, 0, 0), Vector3::Zero(), axis, grabbed, axis, 1.0f),
      0.0f, 1e-2f);
}

TEST(RotationDrag, AxisPlaneReadsTheGrabbedPointAfterTheItemTurned) {
  // The item has turned 30 degrees since the grab: the catch-up is what remains.
  const Vector3 axis = Vector3::Forward();
  Vector3 grabbed = engine::Quaternion::AngleAxis(30.0f, axis) * Vector3(1, 0, 0);
  Vector3 finger = engine::Quaternion::AngleAxis(50.0f, axis) * Vector3(2, 0, 0);
  EXPECT_NEAR(RotationDrag::AxisPlaneVelocity(finger, Vector3::Zero(), axis, grabbed, axis, 1.0f),
              20.0f, 1e-2f);
}

TEST(RotationDrag, AGrabOnTheAxisOrAFrameWithoutTimeGivesNoRotation) {
  const Vector3 axis = Vector3::Up();
  const Vector3 p(0, 1, 0);
  // Grabbed on the axis (no v), finger on the axis (no u), no time: never the 90-degree jump.
  EXPECT_EQ(RotationDrag::AxisPlaneVelocity(Vector3(1, 1, 0), p, axis, p, axis, 0.02f), 0.0f);
  EXPECT_EQ(RotationDrag::AxisPlaneVelocity(p, p, axis, Vector3(1, 1, 0), axis, 0.02f), 0.0f);
  EXPECT_EQ(
      RotationDrag::AxisPlaneVelocity(Vector3(0, 1, 1), p, axis, Vector3(1, 1, 0), axis, 0.0f),
      0.0f);
  // The view plane through the pivot (radius 0) and a zero frame time.
  const Vector3 n = Vector3::Back();
  EXPECT_EQ(
      RotationDrag::ViewPlaneVelocity(Vector3(0.1f, 0, 0), Vector3::Zero(), Vector3::Forward(), n,
                                      Vector3::Zero(), Vector3::Zero(), axis, 1.0f, 0.02f),
      0.0f);
  EXPECT_EQ(
      RotationDrag::ViewPlaneVelocity(Vector3(0.1f, 0, -1), Vector3(0, 0, -1), Vector3::Forward(),
                                      n, Vector3(0, 0, -1), Vector3::Zero(), axis, 1.0f, 0.0f),
      0.0f);
}

TEST(RotationDrag, ViewPlaneReadsTheDragAcrossTheAxisAsAnArc) {
  // A vertical axis seen from the front; the plane touches the front of a circle of radius 2.
  const Vector3 axis = Vector3::Up();
  const Vector3 n = Vector3::Back();
  const Vector3 plane_point(0, 0, -2);
  auto velocity = [&](const Vector3& delta, float sensitivity) {
    return RotationDrag::ViewPlaneVelocity(plane_point + delta, plane_point, Vector3::Forward(), n,
                                           plane_point, Vector3::Zero(), axis, sensitivity, 0.5f);
  };
  // 0.2 units to the right on radius 2 is 0.1 rad; the front moving right turns negatively.
  EXPECT_NEAR(velocity(Vector3(0.2f, 0, 0), 1.0f), -0.1f * 57.29578f / 0.5f, 1e-3f);
  EXPECT_NEAR(velocity(Vector3(-0.2f, 0, 0), 2.0f), 0.2f * 57.29578f / 0.5f, 1e-3f);
  // Along the axis nothing turns.
  EXPECT_NEAR(velocity(Vector3(0, 0.5f, 0), 1.0f), 0.0f, 1e-5f);
}

TEST(RotationDrag, PointsOfTheAxisLevelWithAGrab) {
  Vector3 grabbed(3, 2, 1);
  EXPECT_EQ(RotationDrag::AxisPointLevelWith(grabbed, Vector3(0, 1, 0), Vector3::Up()),
            Vector3(0, 2, 0));
  EXPECT_FLOAT_EQ(RotationDrag::RadiusOf(grabbed, Vector3::Zero(), Vector3::Up()),
                  std::sqrt(10.0f));
}

}  // namespace
}  // namespace cindral
