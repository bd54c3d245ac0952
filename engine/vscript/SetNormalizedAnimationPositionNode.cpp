/*
 * Moves one named clip to the same relative position on a list of objects, then raises an event to
 * let the graph go on. DescribeSockets maps the sockets to In and the event to the Out socket.
 */
#include "engine/vscript/SetNormalizedAnimationPositionNode.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SetNormalizedAnimationPositionNode::In(const std::vector<GameObject*>& targets,
                                            const std::string& animation, float position) {
  float clamped = std::clamp(position, 0.0f, 1.0f);
  for (GameObject* target : targets) {
    if (target == nullptr) continue;
    auto* component = target->GetComponent<Animation>();
    // A null target, one without an Animation or one whose Animation lacks the clip is skipped
    // without a message, and the others are still set.
    AnimationState* state = component != nullptr ? component->GetState(animation) : nullptr;
    if (state != nullptr) state->SetNormalizedTime(clamped);
  }
  // Raised once per call, not per target, and also when no target had the clip.
  if (Out.HasHandlers()) Out.Invoke(this);
}

void SetNormalizedAnimationPositionNode::DescribeSockets(
    NodeAdapter<SetNormalizedAnimationPositionNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int animation = a.Socket("Animation", std::string());
  int position = a.Socket("Normalized Position", 0.0f);
  a.Needs(target, "Animation");
  a.Input("In", [=](SetNormalizedAnimationPositionNode& n, const SocketValues& s) {
     n.In(s.Objects(target), s.Text(animation), s.Float(position));
   }).Raises("Out", &SetNormalizedAnimationPositionNode::Out);
}

}  // namespace engine
