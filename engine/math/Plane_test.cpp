/*
 * Covers plane construction, side and distance queries, translation, ray hits, and the ray's own
 * normalisation. Most cases use axis-aligned planes, so the expected numbers can be worked out by
 * hand.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;

TEST(PlaneTest, ConstructorsNormaliseAndPlaceThePlane) {
  Plane through_point({0, 2, 0}, Vector3(5, 3, -1));
  EXPECT_EQ(through_point.Normal(), Vector3::Up());
  // The distance comes from the unit normal: -(0, 1, 0) . (5, 3, -1) = -3. The unnormalised (0, 2,
  // 0) would give -6.
  EXPECT_FLOAT_EQ(through_point.Distance(), -3.0f);

  Plane by_distance({0, 0, 4}, 2.0f);
  EXPECT_EQ(by_distance.Normal(), Vector3::Forward());
  // The given distance is not rescaled along with the normal, so the origin stays at exactly 2.
  EXPECT_FLOAT_EQ(by_distance.GetDistanceToPoint(Vector3::Zero()), 2.0f);

  // Clockwise seen from above: the normal points up.
  Plane three({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
  EXPECT_TRUE(Near(three.Normal(), Vector3::Up()));
  EXPECT_FLOAT_EQ(three.Distance(), -1.0f);
}

TEST(PlaneTest, SidesDistancesAndClosestPoint) {
  Plane p(Vector3::Up(), Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 4, 5}), 3.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, -1, 5}), -2.0f);
  EXPECT_TRUE(p.GetSide({0, 2, 0}));
  EXPECT_FALSE(p.GetSide({0, 1, 0}));
  EXPECT_TRUE(p.SameSide({0, 5, 0}, {9, 2, 9}));
  // One point is below and the other on the plane; both count as not positive.
  EXPECT_TRUE(p.SameSide({0, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(p.SameSide({0, 5, 0}, {0, 0, 0}));
  EXPECT_EQ(p.ClosestPointOnPlane({3, 7, -2}), Vector3(3, 1, -2));

  Plane flipped = p.Flipped();
  EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({3, 4, 5}), -3.0f);
  // Flip changes p itself, whereas Flipped above returned a new plane and left p as it was.
  p.Flip();
  EXPECT_EQ(p.Normal(), Vector3::Down());
}

TEST(PlaneTest, TranslateMovesThePlaneByTheOffset) {
  Plane p(Vector3::Up(), Vector3::Zero());
  p.Translate({7, 2, -3});
  // Only the 2 along the normal matters; moving by 7 and -3 within the plane has no effect.
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({0, 2, 0}), 0.0f);
  Plane moved = Plane::Translate(Plane(Vector3::Right(), Vector3::Zero()), {-4, 0, 0});
  EXPECT_FLOAT_EQ(moved.GetDistanceToPoint({-4, 9, 9}), 0.0f);
}

TEST(PlaneTest, Raycast) {
  const Plane ground(Vector3::Up(), Vector3::Zero());
  struct Case {
    Ray ray;
    bool hit;
    float enter;
  };
  const Case cases[] = {
      {Ray({0, 5, 0}, Vector3::Down()), true, 5.0f},
      {Ray({0, 5, 0}, {3, -4, 0}), true, 6.25f},          // slanted
      {Ray({0, -5, 0}, Vector3::Up()), true, 5.0f},       // from below
      {Ray({0, 5, 0}, Vector3::Up()), false, -5.0f},      // plane behind
      {Ray({0, -2, 0}, Vector3::Down()), false, -2.0f},   // behind, from below
      {Ray({0, 5, 0}, Vector3::Right()), false, 0.0f},    // parallel
      {Ray({0, 0, 0}, Vector3::Forward()), false, 0.0f},  // in the plane
  };
  for (const Case& c : cases) {
    // A start value that no case expects, which shows that Raycast sets enter on a miss too.
    float enter = 123.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.ray;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.ray;
  }
}

TEST(RayTest, DirectionIsNormalisedAndGetPointWalksIt) {
  Ray ray({1, 2, 3}, {0, 0, 10});
  EXPECT_EQ(ray.Direction(), Vector3::Forward());
  EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f));
  // The setter has to normalise as the constructor does.
  ray.SetDirection({-3, 0, 0});
  EXPECT_EQ(ray.Direction(), Vector3::Left());
  EXPECT_EQ(Ray().Direction(), Vector3::Forward());
}

}  // namespace
}  // namespace engine
