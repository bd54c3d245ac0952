#pragma once

#include "engine/math/Vector3.h"

namespace cindral {

// Places the middle joint of a two-bone limb (upper and lower lengths) that reaches from a
// root towards a target, bending towards a hint.
class TwoJointSolver {
 public:
  TwoJointSolver() = delete;

  // False when no bend exists (equal lengths and the target at the root, or no room to bend);
  // both outputs then stay at the root. Out of reach, the limb points straight at the target.
  static bool Solve(const engine::Vector3& root, const engine::Vector3& hint,
                    const engine::Vector3& target, float upper, float lower, engine::Vector3& joint,
                    engine::Vector3& end);
};

}  // namespace cindral
