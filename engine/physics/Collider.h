#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the collider shapes. Colliders keep themselves in their World's PhysicsWorld from
// the moment they are attached until their destruction takes effect, so queries never walk
// the scene. Like the engine's colliders they have an enabled flag without being behaviours.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger) { is_trigger_ = trigger; }

  // Enabled, alive and on an object active in the hierarchy: only such colliders are hit.
  bool IsQueryable() const;

  // The world-space box around the shape (whether or not the collider is enabled). Cached, and
  // rebuilt when the transform or the shape has changed since.
  const engine::Bounds& Bounds() const;
  // The Rigidbody on this object or its nearest ancestor, or null.
  Rigidbody* AttachedRigidbody() const;

  // A ray cast against this collider alone, whatever its layer and trigger flag; false while
  // it is not queryable. max_distance is inclusive. A ray starting inside a box, sphere or
  // capsule misses it; meshes are hit on their front faces only.
  bool Raycast(const Ray& ray, RaycastHit& hit, float max_distance) const;
  // The same cast against the shape as it stands, queryable or not: for a scene that is read
  // and never run, whose objects are not active in the hierarchy.
  bool RaycastShape(const Ray& ray, RaycastHit& hit, float max_distance) const;
  // The point of the shape nearest to point: the point itself when it is inside (for a mesh,
  // the nearest point of its surface; the point itself when it has no mesh).
  Vector3 ClosestPoint(const Vector3& point) const;
  // The nearest point of Bounds().
  Vector3 ClosestPointOnBounds(const Vector3& point) const;

  // Whether the two shapes touch or overlap, in world space: exact for balls, capsules and
  // boxes among themselves; a mesh is taken as its bounds.
  bool Intersects(const Collider& other) const;

  // The shape as a core (a point or a segment) swept by a ball: spheres and capsules; false
  // for the others.
  virtual bool WorldCore(Vector3& start, Vector3& end, float& radius) const { return false; }
  // The shape as an oriented box: boxes; false for the others.
  virtual bool WorldBox(Vector3& center, Quaternion& rotation, Vector3& half_extents) const {
    return false;
  }

  static void RegisterType(TypeBuilder<Collider>& t);

 protected:
  // Where a shape is for one query: a rigid frame (world origin and rotation, no scale) and the
  // object's lossy scale, which each shape applies to its own dimensions, as the engine does.
  struct Frame {
    Vector3 origin;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    Vector3 PointToFrame(const Vector3& world) const;
    Vector3 PointToWorld(const Vector3& local) const { return origin + rotation * local; }
    Vector3 DirectionToFrame(const Vector3& world) const;
    Vector3 DirectionToWorld(const Vector3& local) const { return rotation * local; }
  };

  // The frame with its origin at local_point of the object (the shape's "center").
  Frame FrameAt(const Vector3& local_point) const;
  // The world box around a box of the frame.
  static engine::Bounds FrameBoxToWorld(const Frame& frame, const Vector3& center,
                                        const Vector3& extents);

  // What each shape implements, all in its own frame:
  virtual Frame ShapeFrame() const = 0;
  virtual engine::Bounds ShapeBounds(const Frame& frame) const = 0;
  // origin and the unit direction are in the frame, so distances are world distances. Sets
  // hit.distance and hit.normal (in the frame), and the mesh fields for mesh hits.
  virtual bool LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                            float max_distance, RaycastHit& hit) const = 0;
  virtual Vector3 LocalClosestPoint(const Frame& frame, const Vector3& point) const = 0;

  // Shapes call this when a dimension changes, so the cached box is rebuilt.
  void MarkShapeChanged() { ++shape_version_; }
  // What else the shape's box depends on (a mesh's geometry): the box is rebuilt when it
  // changes. Nothing by default.
  virtual uint64_t ShapeStamp() const { return 0; }

  // The first entry of a unit-direction ray into a ball; false when it misses or starts inside.
  static bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center,
                        float radius, float& distance);

  void OnAttached() override;
  void OnDetached() override;

 private:
  friend class PhysicsWorld;

  // A ray prepared once for a query over many colliders.
  struct RayQuery {
    RayQuery(const Ray& ray, float max_distance);
    Ray ray;
    float max_distance;
    bool has_direction;
    float origin[3];
    float inverse_direction[3];  // infinite on an axis the ray is parallel to
  };
  // The box a ray must cross before the shape's own test: the world box grown by a hair on
  // each axis, so that rounding never rejects a hit the exact test would find.
  struct SlabBox {
    float lo[3];
    float hi[3];
  };
  static SlabBox MakeSlabBox(const engine::Bounds& bounds);
  static bool RayMayHit(const RayQuery& query, const SlabBox& box);

  // The ray test of the queries: the cached box's rejection, then the shape's own test. hit
  // is set (without its collider) when it returns true, and is not to be read otherwise.
  bool CastRay(const RayQuery& query, RaycastHit& hit) const;
  // The shape's own test in the frame, after a box rejection.
  bool CastRayInFrame(const RayQuery& query, const Frame& frame, RaycastHit& hit) const;
  // The cached box, rebuilt first when the pose, the shape or its stamp moved on.
  void RefreshCache() const;
  void Unregister();

  bool enabled_ = true;
  bool is_trigger_ = false;
  PhysicsWorld* physics_world_ = nullptr;
  int physics_index_ = -1;
  uint64_t shape_version_ = 0;

  mutable bool cache_valid_ = false;
  mutable uint64_t cached_pose_version_ = 0;
  mutable uint64_t cached_shape_version_ = 0;
  mutable uint64_t cached_stamp_ = 0;
  mutable SlabBox cached_slab_{};
  mutable engine::Bounds cached_bounds_;
};

}  // namespace engine
