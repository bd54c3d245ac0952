#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around center, both in the object's local space. The object's
// rotation and (lossy) scale apply.
class BoxCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
  }
  const Vector3& Size() const { return size_; }
  void SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeChanged();
  }

  static void RegisterType(TypeBuilder<BoxCollider>& t);

  bool WorldBox(Vector3& center, Quaternion& rotation, Vector3& half_extents) const override;

 protected:
  Frame ShapeFrame() const override;
  engine::Bounds ShapeBounds(const Frame& frame) const override;
  bool LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                    float max_distance, RaycastHit& hit) const override;
  Vector3 LocalClosestPoint(const Frame& frame, const Vector3& point) const override;

 private:
  // Half the world size, along the frame's axes.
  Vector3 HalfExtents(const Frame& frame) const;

  Vector3 center_ = Vector3::Zero();
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
