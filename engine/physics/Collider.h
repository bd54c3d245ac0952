#pragma once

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

  // The world-space box around the shape (whether or not the collider is enabled).
  engine::Bounds Bounds() const;
  // The Rigidbody on this object or its nearest ancestor, or null.
  Rigidbody* AttachedRigidbody() const;

  // A ray cast against this collider alone, whatever its layer and trigger flag; false while
  // it is not queryable. max_distance is inclusive. A ray starting inside a box, sphere or
  // capsule misses it; meshes are hit on their front faces only.
  bool Raycast(const Ray& ray, RaycastHit& hit, float max_distance) const;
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
    float origin[3];
    float inverse_direction[3];  // infinite on an axis the ray is parallel to
  };

  // The ray test of the queries: a bounds rejection, then the shape's own test. Resets hit,
  // and leaves its collider unset.
  bool CastRay(const RayQuery& query, RaycastHit& hit) const;
  void Unregister();

  bool enabled_ = true;
  bool is_trigger_ = false;
  PhysicsWorld* physics_world_ = nullptr;
  int physics_index_ = -1;
};

}  // namespace engine
