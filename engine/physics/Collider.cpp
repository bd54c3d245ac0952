/*
 * Carries the shared half of each collider: caching world bounds, moving rays and points into a
 * shape's frame, and testing pairs for overlap. A ray passes a cheap test against a slightly
 * enlarged world box before the shape's own virtual test runs, and its result is then checked and
 * turned back to world space. Cached boxes are tied to the transform's pose version, the shape
 * version and the shape stamp, so a change to the geometry must move one of these. Registration
 * with the PhysicsWorld follows attaching and detaching, with the destructor as a last step.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Equals the inverse only for a unit quaternion, which the conversions into the frame rely on.
Quaternion Conjugate(const Quaternion& q) { return Quaternion(-q.x, -q.y, -q.z, q.w); }

}  // namespace

Vector3 Collider::Frame::PointToFrame(const Vector3& world) const {
  // The exact reverse of PointToWorld: the origin comes off before the rotation is undone.
  return Conjugate(rotation) * (world - origin);
}

Vector3 Collider::Frame::DirectionToFrame(const Vector3& world) const {
  return Conjugate(rotation) * world;
}

Collider::RayQuery::RayQuery(const Ray& ray, float max_distance)
    : ray(ray), max_distance(max_distance) {
  const Vector3& o = ray.Origin();
  const Vector3& d = ray.Direction();
  // A null direction would make all three axes look parallel, so both cast paths check this flag
  // before the box test.
  has_direction = d.SqrMagnitude() != 0.0f;
  origin[0] = o.x;
  origin[1] = o.y;
  origin[2] = o.z;
  // 1 / 0 is the signed infinity that marks a parallel axis.
  inverse_direction[0] = 1.0f / d.x;
  inverse_direction[1] = 1.0f / d.y;
  inverse_direction[2] = 1.0f / d.z;
}

namespace {

Vector3 NearestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float length = ab.SqrMagnitude();
  // A ball's core has equal ends; returning here avoids dividing by zero.
  if (length <= 0.0f) return a;
  return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / length);
}

// The least distance from a segment to a convex shape, by alternating projections (which
// converge for two convex sets); 0 when they meet.
float SegmentToShape(const Vector3& a, const Vector3& b, const Collider& shape) {
  Vector3 p = (a + b) * 0.5f;
  // Each round goes to the shape's nearest point and back to the segment. It ends when a step is
  // shorter than 1e-6, or after 32 rounds with the best point so far.
  for (int i = 0; i < 32; ++i) {
    Vector3 next = NearestOnSegment(a, b, shape.ClosestPoint(p));
    bool settled = (next - p).SqrMagnitude() < 1e-12f;
    p = next;
    if (settled) break;
  }
  // ClosestPoint hands back p itself when p is inside the shape, which makes the distance 0.
  return (shape.ClosestPoint(p) - p).Magnitude();
}

// Separating axes of two oriented boxes; touching counts as overlapping.
bool BoxesOverlap(const Vector3& center_a, const Quaternion& rotation_a, const Vector3& half_a,
                  const Vector3& center_b, const Quaternion& rotation_b, const Vector3& half_b) {
  const Vector3 axes_a[3] = {rotation_a * Vector3::Right(), rotation_a * Vector3::Up(),
                             rotation_a * Vector3::Forward()};
  const Vector3 axes_b[3] = {rotation_b * Vector3::Right(), rotation_b * Vector3::Up(),
                             rotation_b * Vector3::Forward()};
  Vector3 offset = center_b - center_a;
  // Half the length of a box's shadow on the axis, multiplied by the axis's own length. The offset
  // in separates is scaled the same way, so cross products need no normalizing.
  auto reach = [](const Vector3(&axes)[3], const Vector3& half, const Vector3& axis) {
    return half.x * Mathf::Abs(Vector3::Dot(axes[0], axis)) +
           half.y * Mathf::Abs(Vector3::Dot(axes[1], axis)) +
           half.z * Mathf::Abs(Vector3::Dot(axes[2], axis));
  };
  auto separates = [&](const Vector3& axis) {
    // Parallel edges give a null cross product, which separates nothing.
    if (axis.SqrMagnitude() < 1e-10f) return false;
    return Mathf::Abs(Vector3::Dot(offset, axis)) >
           reach(axes_a, half_a, axis) + reach(axes_b, half_b, axis);
  };
  // Two boxes are apart exactly when one of 15 axes separates them: three face normals of each,
  // then the nine cross products of their edges. The cheaper face axes go first, and one
  // separating axis settles it.
  for (int i = 0; i < 3; ++i) {
    if (separates(axes_a[i]) || separates(axes_b[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(Vector3::Cross(axes_a[i], axes_b[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Collider::SlabBox Collider::MakeSlabBox(const engine::Bounds& bounds) {
  const Vector3& c = bounds.Center();
  const Vector3& e = bounds.Extents();
  const float center[3] = {c.x, c.y, c.z};
  const float extents[3] = {e.x, e.y, e.z};
  SlabBox box;
  for (int axis = 0; axis < 3; ++axis) {
    // The slack grows with size and with distance from the world origin, as float rounding does.
    // Extent 10 at centre 100 gives 1e-4 + 1e-4 + 1e-4 = 3e-4 on each side.
    float slack = 1e-4f + 1e-5f * extents[axis] + 1e-6f * Mathf::Abs(center[axis]);
    box.lo[axis] = center[axis] - extents[axis] - slack;
    box.hi[axis] = center[axis] + extents[axis] + slack;
  }
  return box;
}

bool Collider::RayMayHit(const RayQuery& query, const SlabBox& box) {
  // Starting at 0 rejects boxes wholly behind the ray, whose t_far is negative, while a start
  // inside the box still passes.
  float t_near = 0.0f;
  float t_far = query.max_distance;
  for (int axis = 0; axis < 3; ++axis) {
    float lo = box.lo[axis] - query.origin[axis];
    float hi = box.hi[axis] - query.origin[axis];
    float inv = query.inverse_direction[axis];
    if (inv == Mathf::Infinity || inv == Mathf::NegativeInfinity) {
      // On a parallel axis only the origin's position matters; multiplying would risk 0 times
      // infinity, which is NaN.
      if (lo > 0.0f || hi < 0.0f) return false;
      continue;
    }
    float t0 = lo * inv;
    float t1 = hi * inv;
    // A negative direction meets the high face first.
    if (t0 > t1) std::swap(t0, t1);
    t_near = Mathf::Max(t_near, t0);
    t_far = Mathf::Min(t_far, t1);
    if (t_near > t_far) return false;
  }
  return true;
}

Collider::Collider() = default;

// Does nothing for a collider whose physics_world_ is null.
Collider::~Collider() { Unregister(); }

bool Collider::IsQueryable() const {
  const GameObject* object = GetGameObject();
  return enabled_ && !IsDestroyed() && object != nullptr && object->ActiveInHierarchy();
}

const engine::Bounds& Collider::Bounds() const {
  RefreshCache();
  return cached_bounds_;
}

void Collider::RefreshCache() const {
  const Transform* t = GetTransform();
  // Without a transform the pose counts as version 0, so only the shape version and the stamp can
  // outdate the cache.
  uint64_t pose = t != nullptr ? t->PoseVersion() : 0;
  uint64_t stamp = ShapeStamp();
  if (cache_valid_ && pose == cached_pose_version_ && shape_version_ == cached_shape_version_ &&
      stamp == cached_stamp_)
    return;
  cached_bounds_ = ShapeBounds(ShapeFrame());
  // Built from the new bounds in the same pass, so the box used by rays and the one returned by
  // Bounds() cannot drift apart.
  cached_slab_ = MakeSlabBox(cached_bounds_);
  cached_pose_version_ = pose;
  cached_shape_version_ = shape_version_;
  cached_stamp_ = stamp;
  cache_valid_ = true;
}

Rigidbody* Collider::AttachedRigidbody() const {
  const GameObject* object = GetGameObject();
  return object != nullptr ? object->GetComponentInParent<Rigidbody>(true) : nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float max_distance) const {
  if (IsQueryable()) return RaycastShape(ray, hit, max_distance);
  // A refused cast still clears hit, so no collider from an earlier query remains in it.
  hit = RaycastHit();
  return false;
}

bool Collider::RaycastShape(const Ray& ray, RaycastHit& hit, float max_distance) const {
  // Alone, the box and the frame are worked out afresh: this is the reference the cached path
  // of the queries must agree with.
  const RayQuery query(ray, max_distance);
  bool found = false;
  // A NaN distance fails this comparison too, as it does in CastRay.
  if (max_distance >= 0.0f && query.has_direction) {
    Frame frame = ShapeFrame();
    found = RayMayHit(query, MakeSlabBox(ShapeBounds(frame))) && CastRayInFrame(query, frame, hit);
  }
  if (!found) {
    hit = RaycastHit();
    return false;
  }
  // CastRayInFrame leaves the collider unset, so it is filled in here once the hit is certain.
  hit.collider = const_cast<Collider*>(this);
  return true;
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
  Frame frame = ShapeFrame();
  Vector3 local = frame.PointToFrame(point);
  // The exact comparison below depends on shapes returning inside coordinates unchanged, as the
  // box's clamp and the capsule's early return do.
  Vector3 nearest = LocalClosestPoint(frame, local);
  // Inside: the point itself, without the round trip's rounding.
  if (nearest.x == local.x && nearest.y == local.y && nearest.z == local.z) return point;
  return frame.PointToWorld(nearest);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& point) const {
  return Bounds().ClosestPoint(point);
}

// Sorts the pair by shape after the bounds test. A core on this side is measured against the other
// shape, two boxes use separating axes, and a box against a core swaps the roles.
bool Collider::Intersects(const Collider& other) const {
  if (!Bounds().Intersects(other.Bounds())) return false;
  Vector3 start, end;
  float radius = 0.0f;
  if (WorldCore(start, end, radius)) {
    // A mesh is no convex shape: its bounds stand in for it.
    Vector3 other_center, other_half;
    Quaternion other_rotation;
    float other_radius = 0.0f;
    Vector3 other_start, other_end;
    // Called only to learn the kind of shape; the values written here are not used.
    if (!other.WorldCore(other_start, other_end, other_radius) &&
        !other.WorldBox(other_center, other_rotation, other_half)) {
      return true;
    }
    // Only this side's radius is compared, as ClosestPoint already includes the other's. Two balls
    // of radius 1 with centres 3 apart measure 2, which exceeds 1, so they do not touch.
    return SegmentToShape(start, end, other) <= radius;
  }
  Vector3 center, half;
  Quaternion rotation;
  if (WorldBox(center, rotation, half)) {
    Vector3 other_center, other_half;
    Quaternion other_rotation;
    if (other.WorldBox(other_center, other_rotation, other_half))
      return BoxesOverlap(center, rotation, half, other_center, other_rotation, other_half);
    float other_radius = 0.0f;
    Vector3 other_start, other_end;
    if (other.WorldCore(other_start, other_end, other_radius))
      return SegmentToShape(other_start, other_end, *this) <= other_radius;
  }
  return true;  // a mesh on either side: the bounds met
}

Collider::Frame Collider::FrameAt(const Vector3& local_point) const {
  Frame frame;
  frame.origin = local_point;
  const Transform* t = GetTransform();
  // The local point then serves as the world origin, and the scale stays one.
  if (t == nullptr) return frame;
  // The transform caches its world pose, so this is cheap on every ray.
  frame.origin = t->TransformPoint(local_point);
  frame.rotation = t->Rotation();
  frame.scale = t->LossyScale();
  return frame;
}

engine::Bounds Collider::FrameBoxToWorld(const Frame& frame, const Vector3& center,
                                         const Vector3& extents) {
  // Each world axis reaches as far as the box's rotated axes do along it: |R| * extents.
  const Quaternion& q = frame.rotation;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // The rotation matrix of the quaternion, with row i belonging to world axis i. A quarter turn
  // about z with extents (1, 0.5, 0.5) gives a reach of (0.5, 1, 0.5).
  const float r[3][3] = {{1.0f - 2.0f * (yy + zz), 2.0f * (xy - wz), 2.0f * (xz + wy)},
                         {2.0f * (xy + wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz - wx)},
                         {2.0f * (xz - wy), 2.0f * (yz + wx), 1.0f - 2.0f * (xx + yy)}};
  Vector3 reach;
  for (int i = 0; i < 3; ++i) {
    float sum = Mathf::Abs(r[i][0]) * extents.x + Mathf::Abs(r[i][1]) * extents.y +
                Mathf::Abs(r[i][2]) * extents.z;
    if (i == 0) reach.x = sum;
    if (i == 1) reach.y = sum;
    if (i == 2) reach.z = sum;
  }
  // Bounds is built from a full size, hence the doubling.
  return engine::Bounds(frame.PointToWorld(center), reach * 2.0f);
}

bool Collider::RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& center,
                         float radius, float& distance) {
  if (!(radius > 0.0f)) return false;
  Vector3 m = origin - center;
  // With a unit direction the quadratic's leading term is 1 and b is half the linear one. From 5
  // away, heading straight at a ball of radius 1: b = -5, c = 24, the discriminant is 1 and t = 4.
  float b = Vector3::Dot(m, direction);
  float c = Vector3::Dot(m, m) - radius * radius;
  if (c > 0.0f && b > 0.0f) return false;  // outside and moving away
  float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  float t = -b - Mathf::Sqrt(discriminant);
  if (t < 0.0f) return false;  // starts inside
  distance = t;
  return true;
}

bool Collider::CastRay(const RayQuery& query, RaycastHit& hit) const {
  if (!(query.max_distance >= 0.0f) || !query.has_direction) return false;  // NaN too
  // Has to come before cached_slab_ is read. The frame is worked out only for rays that pass the
  // box, which spares most of the work on a miss.
  RefreshCache();
  if (!RayMayHit(query, cached_slab_)) return false;
  return CastRayInFrame(query, ShapeFrame(), hit);
}

bool Collider::CastRayInFrame(const RayQuery& query, const Frame& frame, RaycastHit& hit) const {
  hit = RaycastHit();
  const float max_distance = query.max_distance;
  const Ray& ray = query.ray;
  Vector3 origin = frame.PointToFrame(ray.Origin());
  Vector3 local_direction = frame.DirectionToFrame(ray.Direction());
  // The range is checked again here whatever the shape reports, and a NaN distance fails it as
  // well.
  if (!LocalRaycast(frame, origin, local_direction, max_distance, hit) ||
      !(hit.distance >= 0.0f && hit.distance <= max_distance)) {
    hit = RaycastHit();
    return false;
  }
  // The frame has no scale, so its distances hold along the world ray, and the point avoids a
  // rounding trip through the frame.
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = frame.DirectionToWorld(hit.normal).Normalized();
  return true;
}

void Collider::OnAttached() {
  // The collider joins the World current at this moment; with none it is not added.
  World* world = World::Current();
  if (world == nullptr) return;
  world->Module<PhysicsWorld>().Add(this);
}

void Collider::OnDetached() { Unregister(); }

void Collider::Unregister() {
  // Uses the stored pointer, not World::Current(), so removal does not depend on which world is
  // current by then.
  if (physics_world_ != nullptr) physics_world_->Remove(this);
}

// The property names are the keys read from scene files, so renaming one breaks existing scenes.
// Shapes inherit these two through Base<Collider>.
void Collider::RegisterType(TypeBuilder<Collider>& t) {
  t.Base<Component>()
      .Property("enabled", &Collider::Enabled, &Collider::SetEnabled)
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
}

}  // namespace engine
