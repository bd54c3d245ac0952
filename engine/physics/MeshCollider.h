#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Mesh.h"

namespace engine {

// A collider of a mesh's triangles, in the object's local space (its position, rotation and
// lossy scale apply). Triangles are one-sided as the engine's are: a ray hits front faces
// only, so one starting inside a closed mesh leaves it unhit. Without a mesh it is never hit.
class MeshCollider : public Collider {
 public:
  const Ref<Mesh>& SharedMesh() const { return shared_mesh_; }
  void SetSharedMesh(const Ref<Mesh>& mesh) {
    shared_mesh_ = mesh;
    MarkShapeChanged();
  }

  static void RegisterType(TypeBuilder<MeshCollider>& t);

 protected:
  Frame ShapeFrame() const override;
  engine::Bounds ShapeBounds(const Frame& frame) const override;
  bool LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                    float max_distance, RaycastHit& hit) const override;
  // The nearest point of the mesh's surface (a mesh has no inside).
  Vector3 LocalClosestPoint(const Frame& frame, const Vector3& point) const override;
  // The mesh and its geometry's version: a mesh edited, swapped or destroyed moves it on.
  uint64_t ShapeStamp() const override;

 private:
  Ref<Mesh> shared_mesh_;
};

}  // namespace engine
