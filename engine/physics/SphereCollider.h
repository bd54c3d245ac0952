#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around center (in the object's local space). Its world radius is radius times the
// largest absolute component of the object's lossy scale, as the engine does.
class SphereCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
  }
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
  }

  static void RegisterType(TypeBuilder<SphereCollider>& t);

  bool WorldCore(Vector3& start, Vector3& end, float& radius) const override;

 protected:
  Frame ShapeFrame() const override;
  engine::Bounds ShapeBounds(const Frame& frame) const override;
  bool LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                    float max_distance, RaycastHit& hit) const override;
  Vector3 LocalClosestPoint(const Frame& frame, const Vector3& point) const override;

 private:
  float WorldRadius(const Frame& frame) const;

  Vector3 center_ = Vector3::Zero();
  float radius_ = 0.5f;
};

}  // namespace engine
