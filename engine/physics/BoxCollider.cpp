/*
 * Tests an oriented box in a rigid frame set at its centre, where the box is simply the range [-e,
 * e] on each axis. The frame undoes position and rotation but not scale, so the tests work from
 * half extents that fold the scale into the size. Ray normals and nearest points stay in frame
 * coordinates for the base class to convert.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

// Abs keeps the extents non-negative under a mirrored scale or a negative size, which the clamps
// and face tests need: size 2 at scale -3 gives 3.
Vector3 BoxCollider::HalfExtents(const Frame& frame) const {
  Vector3 size = Vector3::Scale(size_, frame.scale);
  return {Mathf::Abs(size.x) * 0.5f, Mathf::Abs(size.y) * 0.5f, Mathf::Abs(size.z) * 0.5f};
}

Collider::Frame BoxCollider::ShapeFrame() const { return FrameAt(center_); }

engine::Bounds BoxCollider::ShapeBounds(const Frame& frame) const {
  return FrameBoxToWorld(frame, Vector3::Zero(), HalfExtents(frame));
}

bool BoxCollider::LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                               float max_distance, RaycastHit& hit) const {
  Vector3 e = HalfExtents(frame);
  float t_near = Mathf::NegativeInfinity;
  float t_far = Mathf::Infinity;
  int entry_axis = -1;
  float entry_sign = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis];
    float d = direction[axis];
    if (d == 0.0f) {
      // Parallel to these faces: between them or never.
      if (o < -e[axis] || o > e[axis]) return false;
      continue;
    }
    // Entering through the face the ray points at.
    float sign = d > 0.0f ? -1.0f : 1.0f;
    // With o = -5, d = 1 and e = 1 the sign is -1, so the ray enters at t0 = 4 and leaves at t1 =
    // 6.
    float t0 = (sign * e[axis] - o) / d;
    float t1 = (-sign * e[axis] - o) / d;
    // The ray is inside only once it has passed the entry face of each axis, so the largest t0
    // counts; on a tie the lower axis keeps the normal.
    if (t0 > t_near) {
      t_near = t0;
      entry_axis = axis;
      entry_sign = sign;
    }
    t_far = Mathf::Min(t_far, t1);
  }
  // No entry face (parallel to all, so inside), already inside, missed or too far.
  if (entry_axis < 0 || t_near < 0.0f || t_near > t_far || t_near > max_distance) return false;
  hit.distance = t_near;
  hit.normal = Vector3::Zero();
  hit.normal[entry_axis] = entry_sign;
  return true;
}

Vector3 BoxCollider::LocalClosestPoint(const Frame& frame, const Vector3& point) const {
  Vector3 e = HalfExtents(frame);
  return {Mathf::Clamp(point.x, -e.x, e.x), Mathf::Clamp(point.y, -e.y, e.y),
          Mathf::Clamp(point.z, -e.z, e.z)};
}

void BoxCollider::RegisterType(TypeBuilder<BoxCollider>& t) {
  t.Base<Collider>()
      .Property("center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

}  // namespace engine

namespace engine {

bool BoxCollider::WorldBox(Vector3& center, Quaternion& rotation, Vector3& half_extents) const {
  Frame frame = ShapeFrame();
  center = frame.origin;
  rotation = frame.rotation;
  half_extents = HalfExtents(frame);
  return true;
}

}  // namespace engine
