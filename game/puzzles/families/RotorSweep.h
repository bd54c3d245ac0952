#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}  // namespace engine

namespace cindral {

// Geometry shared by the rotating items that are stopped by colliders: points turned about the
// item's axis and short rays cast from them along their path.
struct RotorSweep {
  // p turned by degrees about axis through centre.
  static engine::Vector3 Turned(const engine::Vector3& p, const engine::Vector3& centre,
                                const engine::Vector3& axis, float degrees);
  // Casts from origin along direction (normalised here) for length against collider. A hit
  // nearer than nearest updates nearest and hit_point and returns true.
  static bool CastNearer(const engine::Collider& collider, const engine::Vector3& origin,
                         const engine::Vector3& direction, float length, float& nearest,
                         engine::Vector3& hit_point);
};

}  // namespace cindral
