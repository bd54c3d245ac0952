/*
 * Checks the box operations against small hand-computed boxes. Growth and corner edits are
 * verified through the derived corners and sizes, while the containment, overlap and ray tests
 * concentrate on faces, edges and starting positions. Ray cases run through both overloads, which
 * must agree on hit or miss.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;

TEST(BoundsTest, ConstructedFromCenterAndSize) {
  Bounds b({1, 2, 3}, {2, 4, 6});
  EXPECT_EQ(b.Extents(), Vector3(1, 2, 3));
  EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
  EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 4, 6));

  b.SetMinMax({-1, -1, -1}, {3, 1, 1});
  EXPECT_EQ(b.Center(), Vector3(1, 0, 0));
  EXPECT_EQ(b.Extents(), Vector3(2, 1, 1));
  // Moving only the low corner shifts the center and extents, yet the high corner must stay at (3,
  // 1, 1).
  b.SetMin({-3, -1, -1});
  EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
}

TEST(BoundsTest, EncapsulateAndExpandGrow) {
  // A zero-size box still contains its center, so the origin remains included as points are added.
  Bounds b(Vector3::Zero(), Vector3::Zero());
  b.Encapsulate(Vector3(2, -1, 0));
  b.Encapsulate(Vector3(-1, 3, 4));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 3, 4));

  // This box spans 9 to 11 in x and -1 to 1 in y and z, so it raises the high x to 11 and lowers
  // the low z from 0 to -1.
  b.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
  EXPECT_EQ(b.Max(), Vector3(11, 3, 4));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));

  Bounds c(Vector3::Zero(), {2, 2, 2});
  c.Expand(1.0f);
  EXPECT_EQ(c.Size(), Vector3(3, 3, 3));
  c.Expand({1, 0, 0});
  EXPECT_EQ(c.Size(), Vector3(4, 3, 3));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeTheFaces) {
  const Bounds b(Vector3::Zero(), {2, 2, 2});
  struct Case {
    Vector3 p;
    bool inside;
  };
  const Case cases[] = {{{0, 0, 0}, true},
                        {{1, 1, 1}, true},
                        {{-1, 0.5f, 0}, true},
                        {{1.001f, 0, 0}, false},
                        {{0, -2, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(b.Contains(c.p), c.inside) << c.p;

  EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
  EXPECT_TRUE(b.Intersects(Bounds({0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f})));
  // Its low x face is at 1.1, just past the face at 1.
  EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
  EXPECT_FALSE(b.Intersects(Bounds({0, 0, 5}, {2, 2, 2})));
}

TEST(BoundsTest, IntersectRay) {
  const Bounds b({0, 0, 10}, {2, 2, 2});  // z from 9 to 11
  struct Case {
    Ray ray;
    bool hit;
    float distance;
  };
  // The diagonal case travels 4 units in both x and z, so its distance is 4 * sqrt(2), measured
  // along a unit direction.
  const Case cases[] = {
      {Ray(Vector3::Zero(), Vector3::Forward()), true, 9.0f},
      {Ray({0, 0, 10}, Vector3::Forward()), true, 0.0f},     // starts inside
      {Ray({0.5f, 0, 10}, Vector3::Left()), true, 0.0f},     // inside, other way
      {Ray(Vector3::Zero(), Vector3::Back()), false, 0.0f},  // pointing away
      {Ray({0, 0, 20}, Vector3::Forward()), false, 0.0f},    // box behind
      {Ray({5, 0, 0}, Vector3::Forward()), false, 0.0f},     // parallel, outside the slab
      {Ray({1, 1, 0}, Vector3::Forward()), true, 9.0f},      // along an edge
      {Ray({-5, 0, 5}, {1, 0, 1}), true, 5.6568542f},        // diagonal, into an edge
      {Ray({0, 5, 10}, {0, -1, 0.01f}), true, 4.00020f},
  };
  for (const Case& c : cases) {
    float distance = -1.0f;
    EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit) << c.ray;
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray;
    }
    EXPECT_EQ(b.IntersectRay(c.ray), c.hit);
  }
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
  const Bounds b(Vector3::Zero(), {2, 2, 2});
  EXPECT_EQ(b.ClosestPoint({0.5f, 0, 0}), Vector3(0.5f, 0, 0));
  EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
  EXPECT_FLOAT_EQ(b.SqrDistance({0.5f, 0, 0}), 0.0f);
  // The closest point is (1, 1, 0), leaving offsets of 3 and 4.
  EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
}

}  // namespace
}  // namespace engine
