/*
 * Checks Rect as a corner plus a size: what each setter moves and keeps, which edges belong to the
 * area, and how points map to fractions of it. EXPECT_EQ on vectors goes through their approximate
 * ==, and Near takes over where a division may round.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"

namespace engine {
namespace {

using math_test::Near;

TEST(RectTest, EdgesCenterAndSetters) {
  Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.XMax(), 5.0f);
  EXPECT_EQ(r.YMax(), 8.0f);
  EXPECT_EQ(r.Center(), Vector2(3, 5));
  EXPECT_EQ(r.Size(), Vector2(4, 6));
  EXPECT_EQ(r.Position(), Vector2(1, 2));

  r.SetXMin(0);  // keeps the right edge
  EXPECT_EQ(r, Rect(0, 2, 5, 6));
  // The bottom edge stays at 2, so the height becomes 10 - 2 = 8.
  r.SetYMax(10);
  EXPECT_EQ(r, Rect(0, 2, 5, 8));
  // Only the position moves: half of 5 by 8 is (2.5, 4), which puts the minimum corner at (-2.5,
  // -4).
  r.SetCenter({0, 0});
  EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
}

TEST(RectTest, ContainsIncludesMinAndExcludesMax) {
  const Rect r(0, 0, 10, 5);
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},  {{5, 2.5f}, true},      {{10, 2}, false},
                        {{3, 5}, false}, {{9.99f, 4.99f}, true}, {{-0.01f, 1}, false}};
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
  EXPECT_TRUE(r.Contains(Vector3(1, 1, 99)));

  const Rect flipped(10, 5, -10, -5);  // the same area, given from the other corner
  // The plain test rejects even a point within the flipped area; passing true accepts it.
  EXPECT_FALSE(flipped.Contains(Vector2(5, 2)));
  EXPECT_TRUE(flipped.Contains(Vector2(5, 2), true));
}

TEST(RectTest, OverlapsIsStrict) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // shares an edge only
  EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(12, 5, -4, 1)));  // x from 8 to 12, given right to left
  EXPECT_TRUE(r.Overlaps(Rect(12, 5, -4, 1), true));
}

TEST(RectTest, NormalizedCoordinatesClamp) {
  const Rect r(10, 20, 100, 50);
  EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 0.2f}), Vector2(60, 30));
  // 2 clamps to 1, giving 10 + 100 = 110, and -1 clamps to 0, giving 20.
  EXPECT_EQ(Rect::NormalizedToPoint(r, {2, -1}), Vector2(110, 20));
  EXPECT_TRUE(Near(Rect::PointToNormalized(r, {35, 45}), {0.25f, 0.5f}));
  EXPECT_EQ(Rect::PointToNormalized(r, {0, 1000}), Vector2(0, 1));
}

}  // namespace
}  // namespace engine
