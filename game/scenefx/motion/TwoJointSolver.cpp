/*
 * Treats the limb as a triangle with sides upper, lower and the distance d from root to target. A
 * target too far or too near gives a straight or folded limb along the target line; otherwise the
 * joint is set off that line towards the hint.
 */
#include "game/scenefx/motion/TwoJointSolver.h"

#include <algorithm>
#include <cmath>

namespace cindral {

using engine::Vector3;

bool TwoJointSolver::Solve(const Vector3& root, const Vector3& hint, const Vector3& target,
                           float upper, float lower, Vector3& joint, Vector3& end) {
  joint = root;
  end = root;
  Vector3 to_target = target - root;
  float d = to_target.Magnitude();
  if (d > upper + lower) {
    Vector3 dir = to_target.Normalized();
    joint = root + dir * upper;
    end = root + dir * (upper + lower);
    return true;
  }
  if (d < std::fabs(upper - lower)) {
    Vector3 dir = to_target.Normalized();
    if (lower > upper) {
      // The joint goes away from the target so the longer lower bone can reach back: lengths 1 and
      // 3 give joint -1 and end 2 along the line.
      joint = root - dir * upper;
    } else if (lower < upper) {
      joint = root + dir * upper;
    } else {
      return false;
    }
    end = root + dir * std::fabs(upper - lower);
    return true;
  }
  Vector3 x = to_target.Normalized();
  Vector3 h = hint - root;
  Vector3 y = (h - x * Vector3::Dot(h, x)).Normalized();
  // By the law of cosines, g is how far along x the joint lies: lengths of 1.414 with d = 2 give g
  // = 1 and a bend of 1. For 0 / 0, std::min returns upper, and the check below rejects it.
  float g = std::min(upper, ((upper * upper - lower * lower) / d + d) / 2.0f);
  float bend = std::sqrt(std::max(0.0f, upper * upper - g * g));
  // Equal lengths and the target at the root come here with d = 0: no bend to find.
  if (!std::isfinite(g) || !(upper > std::fabs(g))) return false;
  joint = root + x * g + y * bend;
  end = target;
  return true;
}

}  // namespace cindral
