#include "engine/math/GeometryUtility.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;

enum { kLeft, kRight, kBottom, kTop, kNear, kFar };

TEST(GeometryUtilityTest, FrustumPlanesOfAPerspectiveCamera) {
  // 90 degrees vertical, aspect 2: at depth d the frustum spans |y| <= d and |x| <= 2d.
  Matrix4x4 proj = Matrix4x4::Perspective(90, 2, 1, 100);
  std::array<Plane, 6> planes = GeometryUtility::CalculateFrustumPlanes(proj);

  EXPECT_TRUE(Near(planes[kNear].Normal(), Vector3::Back()));
  EXPECT_NEAR(planes[kNear].Distance(), -1.0f, 1e-5f);
  EXPECT_TRUE(Near(planes[kFar].Normal(), Vector3::Forward()));
  EXPECT_NEAR(planes[kFar].Distance(), 100.0f, 1e-3f);
  EXPECT_TRUE(Near(planes[kTop].Normal(), Vector3(0, -1, -1).Normalized()));
  EXPECT_TRUE(Near(planes[kBottom].Normal(), Vector3(0, 1, -1).Normalized()));
  EXPECT_TRUE(Near(planes[kLeft].Normal(), Vector3(1, 0, -2).Normalized()));
  EXPECT_TRUE(Near(planes[kRight].Normal(), Vector3(-1, 0, -2).Normalized()));
  for (const Plane& p : planes) {
    EXPECT_NEAR(p.Normal().Magnitude(), 1.0f, 1e-5f);
    // Inward: the middle of the view is on every plane's positive side.
    EXPECT_GT(p.GetDistanceToPoint({0, 0, -10}), 0.0f);
  }
  // Points just outside one side are on that plane's negative side only.
  const Vector3 outside[] = {{-20.1f, 0, -10}, {20.1f, 0, -10}, {0, -10.1f, -10},
                             {0, 10.1f, -10},  {0, 0, -0.9f},   {0, 0, -100.1f}};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(planes[j].GetDistanceToPoint(outside[i]) < 0.0f, i == j) << i << " " << j;
    }
  }
}

TEST(GeometryUtilityTest, FrustumPlanesFollowTheViewMatrix) {
  // A camera at (5, 0, 0) looking down -z: world-to-view is a translation by -5 in x.
  Matrix4x4 view_proj = Matrix4x4::Perspective(60, 1, 0.3f, 50) * Matrix4x4::Translate({-5, 0, 0});
  Plane planes[6];
  GeometryUtility::CalculateFrustumPlanes(view_proj, planes);
  for (const Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint({5, 0, -10}), 0.0f);
  EXPECT_LT(planes[kLeft].GetDistanceToPoint({-5, 0, -10}), 0.0f);
}

TEST(GeometryUtilityTest, TestPlanesAABB) {
  std::array<Plane, 6> planes =
      GeometryUtility::CalculateFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100));
  struct Case {
    Bounds box;
    bool visible;
  };
  const Case cases[] = {
      {Bounds({0, 0, -10}, {1, 1, 1}), true},       // inside
      {Bounds({0, 0, 10}, {1, 1, 1}), false},       // behind the camera
      {Bounds({0, 0, -200}, {1, 1, 1}), false},     // beyond the far plane
      {Bounds({0, 0, -1}, {1, 1, 1}), true},        // across the near plane
      {Bounds({-30, 0, -10}, {2, 2, 2}), false},    // off to the left
      {Bounds({-10.5f, 0, -10}, {2, 2, 2}), true},  // across the left plane
      {Bounds({0, 0, -50}, {500, 500, 500}), true}  // around the whole frustum
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.visible) << c.box;
  }
}

}  // namespace
}  // namespace engine
