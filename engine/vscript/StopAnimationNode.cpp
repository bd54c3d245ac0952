/*
 * Stops clips on the Animation components of a list of objects. The socket description reads both
 * inputs from the graph and passes them to In.
 */
#include "engine/vscript/StopAnimationNode.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

namespace engine {

void StopAnimationNode::In(const std::vector<GameObject*>& targets,
                           const std::string& animation_name) {
  for (GameObject* target : targets) {
    // Null places in the target list and objects without an Animation are passed over, so the
    // remaining targets are still stopped.
    if (target == nullptr) continue;
    auto* animation = target->GetComponent<Animation>();
    if (animation == nullptr) continue;
    if (animation_name.empty()) {
      animation->Stop();
    } else {
      animation->Stop(animation_name);
    }
  }
}

void StopAnimationNode::DescribeSockets(NodeAdapter<StopAnimationNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int name = a.Socket("Animation Name", std::string());
  a.Needs(target, "Animation");
  // The lambda keeps the socket indexes by value, as the locals are gone when it runs.
  a.Input("In", [=](StopAnimationNode& n, const SocketValues& s) {
     n.In(s.Objects(target), s.Text(name));
   }).Output("Out", &StopAnimationNode::Out);
}

}  // namespace engine
