/*
 * Destroys a set of objects once a delay has run out. In only arms the countdown; the driven
 * Update counts it down, destroys the targets and raises destroyed_ until the next Update or In.
 */
#include "engine/vscript/DestroyNode.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

// Calling this during a countdown replaces the targets and starts the delay afresh.
void DestroyNode::In(const std::vector<GameObject*>& targets, float delay) {
  targets_.assign(targets.begin(), targets.end());
  remaining_ = delay;
  pending_ = true;
  destroyed_ = false;
  immediate_ = true;
}

void DestroyNode::Retarget(const std::vector<GameObject*>& targets) {
  if (pending_) targets_.assign(targets.begin(), targets.end());
}

bool DestroyNode::Update() {
  immediate_ = false;
  if (destroyed_) {
    destroyed_ = false;
    return false;
  }
  if (!pending_) return false;
  remaining_ -= Time::DeltaTime();
  // With a delay of 0.5 and frames of 0.2 the rest is 0.3, 0.1, then -0.1, so the third Update
  // destroys. A zero delay still waits for the first Update.
  if (remaining_ > 0.0f) return true;
  // Targets already gone by now are skipped.
  for (const Ref<GameObject>& target : targets_)
    if (GameObject* object = target.Get()) ::engine::Destroy(object);
  targets_.clear();
  pending_ = false;
  destroyed_ = true;
  return true;
}

void DestroyNode::DescribeSockets(NodeAdapter<DestroyNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int delay = a.Socket("Delay", 0.0f);
  a.Input("In",
          [=](DestroyNode& n, const SocketValues& s) { n.In(s.Objects(target), s.Float(delay)); })
      .Output("Out", &DestroyNode::Out)
      .Output("Destroyed", &DestroyNode::Destroyed)
      .Driven([](DestroyNode& n) { return n.Update(); })
      .RefreshedWhenDriven(
          [=](DestroyNode& n, const SocketValues& s) { n.Retarget(s.Objects(target)); });
}

}  // namespace engine
