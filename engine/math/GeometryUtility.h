#pragma once

#include <array>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"

namespace engine {

// Frustum culling helpers.
class GeometryUtility {
 public:
  GeometryUtility() = delete;

  // The six planes of the frustum of an OpenGL-style world-to-clip matrix (projection * view),
  // in the order left, right, bottom, top, near, far, with normals pointing into the frustum.
  static void CalculateFrustumPlanes(const Matrix4x4& world_to_projection,
                                     std::span<Plane, 6> planes);
  static std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& world_to_projection);

  // False only when the box lies entirely on the negative side of some plane, so boxes that
  // merely straddle a frustum corner may pass (conservative, as culling wants).
  static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace engine
