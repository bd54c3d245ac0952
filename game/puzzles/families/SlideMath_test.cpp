/*
 * Checks the slide rules on plain vectors and numbers, without a camera or scene. Plane tests look
 * at geometric properties of the result, while the window, limit and notch tests walk through
 * values on and just beside each threshold. The limit table runs every transition through Classify
 * twice, once for each setting of jump_is_hit.
 */
#include "game/puzzles/families/SlideMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace cindral {
namespace {

using Change = SlideMath::Change;
using Window = SlideMath::Window;

TEST(SlideMath, TheDragPlaneContainsTheAxisAndFacesTheCamera) {
  engine::Plane plane;
  // A horizontal slide seen from the front and from above at an angle.
  ASSERT_TRUE(SlideMath::DragPlane(Vector3::Right(), Vector3::Forward(), Vector3(0, 0, 5), plane));
  // fabs accepts a normal on either side, since both describe the same plane.
  EXPECT_NEAR(std::fabs(Vector3::Dot(plane.Normal(), Vector3::Forward())), 1.0f, 1e-5f);
  // The point is the plane's position moved 3 along the axis, so zero distance shows that the axis
  // lies in the plane.
  EXPECT_NEAR(plane.GetDistanceToPoint(Vector3(3, 0, 5)), 0.0f, 1e-5f);
  // A view tilted 45 degrees down is still perpendicular to the slide axis, so the plane can face
  // it fully and the dot product stays 1.
  Vector3 oblique = Vector3(0, -1, 1).Normalized();
  ASSERT_TRUE(SlideMath::DragPlane(Vector3::Right(), oblique, Vector3::Zero(), plane));
  EXPECT_NEAR(Vector3::Dot(plane.Normal(), Vector3::Right()), 0.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(Vector3::Dot(plane.Normal(), oblique)), 1.0f, 1e-5f);
}

TEST(SlideMath, NoDragPlaneForAZeroAxisOrOneAlongTheView) {
  // Starts from a recognisable plane, so that a failed call writing to its output would show.
  engine::Plane plane(Vector3::Up(), 2.0f);
  EXPECT_FALSE(SlideMath::DragPlane(Vector3::Zero(), Vector3::Forward(), Vector3::Zero(), plane));
  EXPECT_FALSE(
      SlideMath::DragPlane(Vector3::Forward(), Vector3::Forward(), Vector3::Zero(), plane));
  EXPECT_EQ(plane.Normal(), Vector3::Up());  // unchanged
}

TEST(SlideMath, AFrameWithoutTimeGivesNoSpeed) {
  EXPECT_FLOAT_EQ(SlideMath::SpeedFor(0.5f, 0.25f), 2.0f);
  EXPECT_EQ(SlideMath::SpeedFor(0.5f, 0.0f), 0.0f);
}

TEST(SlideMath, WindowsAreOnePercentOfTheLengthAtEachEnd) {
  EXPECT_EQ(SlideMath::WindowOf(0.0f, 2.0f), (Window{true, false}));
  EXPECT_EQ(SlideMath::WindowOf(0.02f, 2.0f), (Window{true, false}));
  // The band is 0.01 * 2 = 0.02 and its edges count as inside, so 0.021 is the first value here
  // that lies between the windows.
  EXPECT_EQ(SlideMath::WindowOf(0.021f, 2.0f), (Window{false, false}));
  EXPECT_EQ(SlideMath::WindowOf(1.98f, 2.0f), (Window{false, true}));
  EXPECT_EQ(SlideMath::WindowOf(1.979f, 2.0f), (Window{false, false}));
}

TEST(SlideMath, LimitChangesBetweenFrames) {
  const Window none{false, false};
  const Window lower{true, false};
  const Window upper{false, true};
  struct Case {
    Window before, now;
    // Expected results with jump_is_hit true and false; they differ only where one window follows
    // the other directly.
    Change jump_hits, jump_silent;
  };
  const Case cases[] = {
      {none, lower, Change::kHit, Change::kHit},
      {none, upper, Change::kHit, Change::kHit},
      {lower, none, Change::kRelease, Change::kRelease},
      {upper, none, Change::kRelease, Change::kRelease},
      {lower, upper, Change::kHit, Change::kNone},  // across the whole travel in one frame
      {upper, lower, Change::kHit, Change::kNone},
      {lower, lower, Change::kNone, Change::kNone},
      {none, none, Change::kNone, Change::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SlideMath::Classify(c.before, c.now, true), c.jump_hits);
    EXPECT_EQ(SlideMath::Classify(c.before, c.now, false), c.jump_silent);
  }
}

TEST(SlideMath, NearestNotchRoundsHalfUpAndClamps) {
  struct Case {
    float steps;  // offset in spacings
    int notch;
  };
  const Case cases[] = {{-0.3f, 0}, {0.49f, 0}, {0.5f, 1}, {2.6f, 3}, {9.6f, 9}, {40, 9}};
  for (const Case& c : cases) {
    // Scaling by 0.25, a power of two, is exact in binary, so the 0.5 row really tests the half
    // step: 0.5 + 0.5 = 1 gives notch 1. Offsets of 9.6 and 40 steps stop at 9, the last of ten.
    EXPECT_EQ(SlideMath::NearestNotch(c.steps * 0.25f, 0.25f, 10), c.notch) << c.steps;
  }
  EXPECT_EQ(SlideMath::NearestNotch(0.3f, 0.0f, 10), 0);
  // NaN passes the spacing check and is caught by the negated comparison on the step count.
  EXPECT_EQ(SlideMath::NearestNotch(std::numeric_limits<float>::quiet_NaN(), 0.1f, 10), 0);
}

}  // namespace
}  // namespace cindral
