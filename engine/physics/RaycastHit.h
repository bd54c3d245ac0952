#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider. A query that misses leaves it in its default state.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;  // unit length, facing the ray
  float distance = 0.0f;
  Ref<Collider> collider;
  // Mesh hits only: the triangle (index into the triangle list / 3), the hit's weights of its
  // three corners, and the mesh's uv there (zero when the mesh has no uvs). Otherwise -1 and
  // zeros.
  int triangle_index = -1;
  Vector3 barycentric_coordinate;
  Vector2 texture_coord;

  // The collider's rigid body (on its object or an ancestor), or null.
  engine::Rigidbody* Rigidbody() const;
  // The rigid body's transform when the collider has one, else the collider's own; null
  // without a (live) collider.
  engine::Transform* Transform() const;
};

}  // namespace engine
