#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerPairs.h"
#include "engine/scene/World.h"

namespace engine {

class Collider;
struct RaycastHit;

// The physics state of one World: its colliders, its layer names and its query settings. The
// Physics and LayerMask facades reach it through the current World.
class PhysicsWorld : public WorldModule {
 public:
  static constexpr int kLayerCount = 32;
  // Layers below this are the engine's own; the game names the rest.
  static constexpr int kFirstUserLayer = 8;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The module of the current World (made on first use), or null when there is no World.
  static PhysicsWorld* Current();

  // Every collider attached to an object of this World, in no particular order.
  const std::vector<Collider*>& Colliders() const { return colliders_; }

  bool QueriesHitTriggers() const { return queries_hit_triggers_; }
  void SetQueriesHitTriggers(bool hit) { queries_hit_triggers_ = hit; }

  // Layer names: "" for an unnamed layer or one out of range; -1 for an unknown name.
  const std::string& LayerName(int layer) const;
  int LayerIndex(std::string_view name) const;
  // Names a user layer (8..31); an empty name clears it. False, with an error logged, for a
  // built-in layer or one out of range.
  bool SetLayerName(int layer, std::string name);

  // Whether a query with this mask may hit the collider: enabled, active, on a layer of the
  // mask, and not a trigger unless queries hit triggers.
  bool Accepts(const Collider& collider, int layer_mask) const;

  // The queries behind the Physics facade. The ray's direction is unit length or zero (which
  // hits nothing); max_distance is inclusive.
  bool Raycast(const Ray& ray, float max_distance, int layer_mask, RaycastHit* hit) const;
  // Clears hits and fills it with every hit, nearest first (equal distances in the order the
  // colliders were made). Reusing the vector avoids allocation.
  void RaycastAll(const Ray& ray, float max_distance, int layer_mask,
                  std::vector<RaycastHit>& hits) const;
  // Colliders touching or inside the sphere; results are valid for the current call only.
  void OverlapSphere(const Vector3& position, float radius, int layer_mask,
                     std::vector<Collider*>& colliders) const;
  bool CheckSphere(const Vector3& position, float radius, int layer_mask) const;

  const TriggerPairs& Triggers() const { return triggers_; }

  // Trigger contacts after each fixed step.
  void AfterFixedSteps() override;

 private:
  friend class Collider;

  void Add(Collider* collider);
  void Remove(Collider* collider);
  bool Overlaps(const Collider& collider, const Vector3& position, float radius) const;

  std::vector<Collider*> colliders_;
  std::array<std::string, kLayerCount> layer_names_;
  bool queries_hit_triggers_ = true;
  TriggerPairs triggers_;
};

}  // namespace engine
