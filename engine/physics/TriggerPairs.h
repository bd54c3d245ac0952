#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"

namespace engine {

class Collider;

// The trigger contacts of one World. After each fixed step it finds the overlapping pairs in
// which one collider is a trigger and at least one has a rigid body (colliders of the same
// body never pair), and tells both objects "OnTriggerEnter" or "OnTriggerExit" with the other
// collider; an object whose rigid body sits on an ancestor tells that object as well. A pair
// ends when its colliders part, when one is disabled or its object deactivated (at the next
// step), and when one is destroyed (at once, while it can still be named).
class TriggerPairs {
 public:
  TriggerPairs() = default;
  TriggerPairs(const TriggerPairs&) = delete;
  TriggerPairs& operator=(const TriggerPairs&) = delete;

  void Update(const std::vector<Collider*>& colliders);
  // A collider leaving its World: the pairs it is in end now.
  void Remove(Collider* collider);

  // The pairs in contact (tests and tools).
  size_t Count() const { return pairs_.size(); }
  bool Touching(const Collider* a, const Collider* b) const;

 private:
  struct Pair {
    uint64_t key;
    Ref<Collider> a;
    Ref<Collider> b;
  };

  static uint64_t KeyOf(const Collider* a, const Collider* b);
  static bool Pairs(const Collider& a, const Collider& b);
  static void Tell(const char* message, Collider* to, Collider* other);

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> found_;  // reused by Update
  struct Candidate {
    Collider* collider;
    Bounds bounds;
  };
  std::vector<Candidate> candidates_;  // reused by Update
};

}  // namespace engine
