/*
 * Runs the solver from a root at the origin through a table of distances and bone lengths, and
 * compares the result, the joint and the end for each.
 */
#include "game/scenefx/motion/TwoJointSolver.h"

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace cindral {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& got, const Vector3& want, const char* what) {
  EXPECT_NEAR((got - want).Magnitude(), 0.0f, 1e-4f) << what;
}

TEST(TwoJointSolverTest, ReachesBendsOrFailsAsTheDistanceAllows) {
  struct Case {
    const char* name;
    Vector3 target;
    float upper, lower;
    bool ok;
    Vector3 joint, end;
  };
  // Lies on +y, at right angles to the targets on x, so the bent case must put its joint at
  // positive y.
  const Vector3 hint(0, 5, 0);
  const Case cases[] = {
      {"out of reach", {10, 0, 0}, 2, 2, true, {2, 0, 0}, {4, 0, 0}},
      {"bent towards the hint", {2, 0, 0}, 1.4142136f, 1.4142136f, true, {1, 1, 0}, {2, 0, 0}},
      {"too close, longer lower", {1, 0, 0}, 1, 3, true, {-1, 0, 0}, {2, 0, 0}},
      {"too close, longer upper", {1, 0, 0}, 3, 1, true, {3, 0, 0}, {2, 0, 0}},
      {"equal lengths at the root", {0, 0, 0}, 2, 2, false, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starts from values no case expects, so the failing case shows that the solver itself puts
    // both outputs at the root.
    Vector3 joint(9, 9, 9);
    Vector3 end(9, 9, 9);
    EXPECT_EQ(TwoJointSolver::Solve({0, 0, 0}, hint, c.target, c.upper, c.lower, joint, end), c.ok)
        << c.name;
    ExpectNear(joint, c.joint, c.name);
    ExpectNear(end, c.end, c.name);
  }
}

}  // namespace
}  // namespace cindral
