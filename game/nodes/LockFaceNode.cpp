/*
 * Lets a graph lock faces: the socket callback turns the Target value into a list of objects, and
 * In locks them one at a time.
 */
#include "game/nodes/LockFaceNode.h"

#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"

namespace cindral {

void LockFaceNode::In(const std::vector<engine::GameObject*>& target) {
  for (engine::GameObject* object : target) {
    // Checked before GetComponent, so a dead entry is skipped and the rest of the list is still
    // handled.
    if (!engine::IsAlive(object)) continue;
    if (Face* face = object->GetComponent<Face>()) face->Lock();
  }
}

void LockFaceNode::RegisterType(engine::TypeBuilder<LockFaceNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void LockFaceNode::DescribeSockets(engine::NodeAdapter<LockFaceNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  a.Needs(target, "Face");
  a.Input("In", [=](LockFaceNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target));
   }).Output("Out", &LockFaceNode::Out);
}

}  // namespace cindral
