/*
 * Keeps the touching trigger pairs in a vector sorted by key and sends messages for what changed.
 * Update collects the present contacts in found_, merges them with pairs_ to find exits and
 * enters, swaps the two and only then tells the objects. Remove likewise erases a collider's pairs
 * before it sends their exits. The order matters because a receiver may destroy colliders and so
 * change pairs_ while messages are going out.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The same key comes out whichever collider is named first: ids 7 and 3 give (7 << 32) | 3 both
// ways.
uint64_t TriggerPairs::KeyOf(const Collider* a, const Collider* b) {
  auto low = static_cast<uint32_t>(std::min(a->InstanceId(), b->InstanceId()));
  auto high = static_cast<uint32_t>(std::max(a->InstanceId(), b->InstanceId()));
  return (static_cast<uint64_t>(high) << 32) | low;
}

bool TriggerPairs::Pairs(const Collider& a, const Collider& b) {
  Rigidbody* body_a = a.AttachedRigidbody();
  Rigidbody* body_b = b.AttachedRigidbody();
  if (body_a == nullptr && body_b == nullptr) return false;
  if (body_a == body_b) return false;
  return a.Intersects(b);
}

bool TriggerPairs::Touching(const Collider* a, const Collider* b) const {
  if (a == nullptr || b == nullptr) return false;
  uint64_t key = KeyOf(a, b);
  // The binary search relies on pairs_ being sorted by key.
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const Pair& p, uint64_t k) { return p.key < k; });
  return it != pairs_.end() && it->key == key;
}

void TriggerPairs::Tell(const char* message, Collider* to, Collider* other) {
  if (to == nullptr || other == nullptr || to->IsDestroyed()) return;
  GameObject* object = to->GetGameObject();
  if (object == nullptr) return;
  // Collect first: the first receiver may destroy the rigid body or its object.
  Ref<GameObject> own(object);
  Ref<GameObject> body_object;
  if (Rigidbody* body = to->AttachedRigidbody()) {
    // A body on the collider's own object is left out, or that object would get the message twice.
    if (body->GetGameObject() != object) body_object = body->GetGameObject();
  }
  Variant argument(static_cast<Object*>(other));
  if (GameObject* o = own.Get())
    o->SendMessage(message, argument, SendMessageOptions::kDontRequireReceiver);
  if (GameObject* o = body_object.Get())
    o->SendMessage(message, argument, SendMessageOptions::kDontRequireReceiver);
}

void TriggerPairs::Update(const std::vector<Collider*>& colliders) {
  found_.clear();
  // Each collider's bounds once, so that most pairs cost one box test.
  candidates_.clear();
  bool any_trigger = false;
  for (Collider* c : colliders) {
    // Disabled or inactive colliders drop out here, so the pairs they were in turn up as exits in
    // the merge below.
    if (!c->IsQueryable()) continue;
    candidates_.push_back({c, c->Bounds()});
    any_trigger = any_trigger || c->IsTrigger();
  }
  if (any_trigger) {
    for (const Candidate& t : candidates_) {
      Collider* trigger = t.collider;
      if (!trigger->IsTrigger()) continue;
      for (const Candidate& o : candidates_) {
        Collider* other = o.collider;
        if (other == trigger || !t.bounds.Intersects(o.bounds)) continue;
        // Two triggers meet once, from the one with the lower id.
        if (other->IsTrigger() && other->InstanceId() < trigger->InstanceId()) continue;
        if (!Pairs(*trigger, *other)) continue;
        found_.push_back({KeyOf(trigger, other), Ref<Collider>(trigger), Ref<Collider>(other)});
      }
    }
  }
  // Both the merge below and the search in Touching need this order.
  std::sort(found_.begin(), found_.end(),
            [](const Pair& x, const Pair& y) { return x.key < y.key; });

  // Local lists, so a Remove called from a receiver can shrink pairs_ without disturbing the loops
  // that send.
  std::vector<Pair> exits;
  std::vector<Pair> enters;
  size_t i = 0, j = 0;
  // Walks both sorted lists together. Old keys 1, 3 and new keys 3, 4 give an exit for 1, silence
  // for 3 and an enter for 4.
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      exits.push_back(pairs_[i++]);
    } else if (i == pairs_.size() || found_[j].key < pairs_[i].key) {
      enters.push_back(found_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  // The new contact set stands before any message: a receiver that destroys a collider
  // ends its pairs against this set.
  pairs_.swap(found_);
  for (const Pair& p : exits) {
    Tell("OnTriggerExit", p.a.Get(), p.b.Get());
    Tell("OnTriggerExit", p.b.Get(), p.a.Get());
  }
  for (const Pair& p : enters) {
    // An earlier receiver may have ended this pair already.
    if (!Touching(p.a.Get(), p.b.Get())) continue;
    Tell("OnTriggerEnter", p.a.Get(), p.b.Get());
    // Asked again because the first receiver may have ended the pair.
    if (Touching(p.a.Get(), p.b.Get())) Tell("OnTriggerEnter", p.b.Get(), p.a.Get());
  }
}

void TriggerPairs::Remove(Collider* collider) {
  std::vector<Pair> ended;
  // The pairs are copied out before erasing, and erasing keeps the rest in order.
  std::erase_if(pairs_, [&](const Pair& p) {
    bool mine = p.a.Get() == collider || p.b.Get() == collider;
    if (mine) ended.push_back(p);
    return mine;
  });
  for (const Pair& p : ended) {
    Tell("OnTriggerExit", p.a.Get(), p.b.Get());
    Tell("OnTriggerExit", p.b.Get(), p.a.Get());
  }
}

}  // namespace engine
