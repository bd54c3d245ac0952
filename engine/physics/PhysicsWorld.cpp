/*
 * Keeps a World's colliders in one flat list and answers ray and sphere queries by scanning it. A
 * scan drops colliders through Accepts, then leaves the geometry to the collider itself. Results
 * are ordered by distance or InstanceId, because the list's own order changes when Remove swaps
 * entries. Each listed collider holds a pointer back to this world and its index in the list,
 * which Add, Remove and the destructor must keep in step with it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// LayerName returns a reference, so the empty answer has to outlive the call.
const std::string kNoName;

// The range is checked first because shifting by 32 or more, or by a negative count, is undefined.
// The unsigned cast keeps the sign bit of masks such as -1 from spreading. With mask ~(1 << 2),
// layer 2 gives 0 and layer 3 gives 1.
bool InMask(int layer, int layer_mask) {
  return layer >= 0 && layer < PhysicsWorld::kLayerCount &&
         ((static_cast<unsigned>(layer_mask) >> layer) & 1u) != 0;
}

// Nearest first; equal distances in creation order, so results do not depend on the order of
// the collider list.
bool Before(float distance_a, const Collider* a, float distance_b, const Collider* b) {
  if (distance_a != distance_b) return distance_a < distance_b;
  return a->InstanceId() < b->InstanceId();
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // Layers 3, 6 and 7 stay unnamed, and SetLayerName refuses them since they lie below
  // kFirstUserLayer.
  layer_names_[0] = "Default";
  layer_names_[1] = "TransparentFX";
  layer_names_[2] = "Ignore Raycast";
  layer_names_[4] = "Water";
  layer_names_[5] = "UI";
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders that outlive the module must not reach back into it.
  for (Collider* c : colliders_) {
    c->physics_world_ = nullptr;
    c->physics_index_ = -1;
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<PhysicsWorld>() : nullptr;
}

const std::string& PhysicsWorld::LayerName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return kNoName;
  return layer_names_[layer];
}

int PhysicsWorld::LayerIndex(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this check an empty name would match layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    // Names may repeat, as SetLayerName does not compare them; the lowest layer wins.
    if (layer_names_[i] == name) return i;
  }
  return -1;
}

bool PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer < kFirstUserLayer || layer >= kLayerCount) {
    Log::Error(Str("Layer ", layer, " cannot be named: only user layers ", kFirstUserLayer, "..",
                   kLayerCount - 1, " can"));
    return false;
  }
  layer_names_[layer] = std::move(name);
  return true;
}

bool PhysicsWorld::Accepts(const Collider& collider, int layer_mask) const {
  // The flags and the mask first: most colliders are turned away by them.
  if (!collider.enabled_) return false;
  if (collider.is_trigger_ && !queries_hit_triggers_) return false;
  const GameObject* object = collider.GetGameObject();
  if (object == nullptr || !InMask(object->Layer(), layer_mask) || !object->ActiveInHierarchy())
    return false;
  return !collider.IsDestroyed();
}

bool PhysicsWorld::Raycast(const Ray& ray, float max_distance, int layer_mask,
                           RaycastHit* hit) const {
  const Collider* best = nullptr;
  RaycastHit best_hit;
  RaycastHit candidate;
  Collider::RayQuery query(ray, max_distance);
  for (const Collider* c : colliders_) {
    if (!Accepts(*c, layer_mask)) continue;
    // The limit shrinks to the best hit so far: farther colliders fail their bounds test.
    if (!c->CastRay(query, candidate)) continue;
    // The limit is inclusive, so a collider level with the best one still gets here and the tie
    // goes to the lower InstanceId: ids 9 and then 4, both at distance 5, end with 4.
    if (best == nullptr || Before(candidate.distance, c, best_hit.distance, best)) {
      best = c;
      best_hit = candidate;
      query.max_distance = candidate.distance;
    }
  }
  // Written on a miss as well: best_hit is then still default, which resets the caller's hit.
  if (hit != nullptr) {
    *hit = best_hit;
    if (best != nullptr) hit->collider = const_cast<Collider*>(best);
  }
  return best != nullptr;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float max_distance, int layer_mask,
                              std::vector<RaycastHit>& hits) const {
  hits.clear();
  RaycastHit candidate;
  // Const, unlike in Raycast: every hit is wanted, so the limit must not shrink.
  const Collider::RayQuery query(ray, max_distance);
  for (const Collider* c : colliders_) {
    if (!Accepts(*c, layer_mask)) continue;
    if (!c->CastRay(query, candidate)) continue;
    // The sort below breaks ties through this reference, so it has to be set before the hit is
    // stored.
    candidate.collider = const_cast<Collider*>(c);
    hits.push_back(std::move(candidate));
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return Before(a.distance, a.collider.Get(), b.distance, b.collider.Get());
  });
}

bool PhysicsWorld::Overlaps(const Collider& collider, const Vector3& position, float radius) const {
  float sqr_radius = radius * radius;
  // The distance to the bounds is the cheaper test and rules out distant colliders before the
  // closest point is computed. Both comparisons are inclusive: at radius 2, a point 2 away gives 4
  // <= 4 and touches.
  if (collider.Bounds().SqrDistance(position) > sqr_radius) return false;
  return (collider.ClosestPoint(position) - position).SqrMagnitude() <= sqr_radius;
}

void PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layer_mask,
                                 std::vector<Collider*>& colliders) const {
  colliders.clear();
  // Turns away NaN and negative radii. Overlaps squares the radius, so -2 would otherwise act as
  // 2. Zero passes and tests a single point.
  if (!(radius >= 0.0f)) return;
  for (Collider* c : colliders_) {
    if (Accepts(*c, layer_mask) && Overlaps(*c, position, radius)) colliders.push_back(c);
  }
  std::sort(colliders.begin(), colliders.end(),
            [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
}

// Stops at the first match, so unlike OverlapSphere it needs neither a vector nor a sort.
bool PhysicsWorld::CheckSphere(const Vector3& position, float radius, int layer_mask) const {
  if (!(radius >= 0.0f)) return false;
  for (const Collider* c : colliders_) {
    if (Accepts(*c, layer_mask) && Overlaps(*c, position, radius)) return true;
  }
  return false;
}

void PhysicsWorld::Add(Collider* collider) {
  if (collider->physics_world_ == this) return;
  // The index belongs to the old world's list, so the collider must leave that list before the
  // index is overwritten.
  if (collider->physics_world_ != nullptr) collider->physics_world_->Remove(collider);
  collider->physics_world_ = this;
  collider->physics_index_ = static_cast<int>(colliders_.size());
  colliders_.push_back(collider);
}

// The list is passed unfiltered; Accepts is not applied to it here.
void PhysicsWorld::AfterFixedSteps() { triggers_.Update(colliders_); }

void PhysicsWorld::Remove(Collider* collider) {
  if (collider->physics_world_ != this) return;
  int index = collider->physics_index_;
  if (index >= 0 && index < static_cast<int>(colliders_.size()) && colliders_[index] == collider) {
    // Swap with the last: removal stays O(1), order does not matter.
    Collider* last = colliders_.back();
    // Removing A from [A, B, C] puts C in slot 0 with index 0. If the collider is itself the last,
    // it is written onto itself and then popped.
    colliders_[index] = last;
    last->physics_index_ = index;
    colliders_.pop_back();
  }
  // Reset after the swap, because when the collider was the last entry the swap has just written
  // its index again.
  collider->physics_world_ = nullptr;
  collider->physics_index_ = -1;
  triggers_.Remove(collider);
}

}  // namespace engine
