/*
 * Moves a list of objects under one parent, or to the root when there is none, by way of their
 * transforms.
 */
#include "engine/vscript/SetParentNode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void SetParentNode::In(const std::vector<GameObject*>& targets, GameObject* parent) {
  Transform* to = parent != nullptr ? parent->GetTransform() : nullptr;
  for (GameObject* target : targets) {
    // An object can't be its own parent, so a parent that is also listed as a target is left where
    // it is.
    if (target == nullptr || target == parent) continue;
    target->GetTransform()->SetParent(to, true);
  }
}

void SetParentNode::DescribeSockets(NodeAdapter<SetParentNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int parent = a.Socket("Parent");
  a.Input("In", [=](SetParentNode& n, const SocketValues& s) {
     n.In(s.Objects(target), s.Object(parent));
   }).Output("Out", &SetParentNode::Out);
}

}  // namespace engine
