#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around center along one local axis (direction 0 = X, 1 = Y, 2 = Z); height is the
// whole length, caps included. Its world radius takes the larger scale of the two other axes
// and its height the scale of its own axis, as the engine does. A height below twice the
// radius makes a ball.
class CapsuleCollider : public Collider {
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
  float Height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
  }
  int Direction() const { return direction_; }
  // A value outside 0..2 is refused with a warning (Y is kept).
  void SetDirection(int direction);

  static void RegisterType(TypeBuilder<CapsuleCollider>& t);

  bool WorldCore(Vector3& start, Vector3& end, float& radius) const override;

 protected:
  Frame ShapeFrame() const override;
  engine::Bounds ShapeBounds(const Frame& frame) const override;
  bool LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                    float max_distance, RaycastHit& hit) const override;
  Vector3 LocalClosestPoint(const Frame& frame, const Vector3& point) const override;

 private:
  // The world radius, and half the length of the core segment along the axis.
  struct Extent {
    float radius;
    float half_segment;
  };
  Extent WorldExtent(const Frame& frame) const;
  // The point of the core segment nearest to point, in the frame.
  Vector3 SegmentPoint(const Vector3& point, float half_segment) const;

  Vector3 center_ = Vector3::Zero();
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
